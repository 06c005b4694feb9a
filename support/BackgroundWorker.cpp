// The background worker's run: its thread, its hidden window's messages and the
// handshake that lets a waiting report block the work until the main thread has
// handled it. See BackgroundWorker.h for who may call what.
//
// Lock: Channel::mutex protects the channel's shared fields only; nothing else is
// locked while it is held, and no handler runs under it.
#include "support/BackgroundWorker.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace lumora {
namespace {

constexpr unsigned kFeedback = platform::kUserMessageBase + 1;
constexpr unsigned kFeedbackWait = platform::kUserMessageBase + 2;
constexpr unsigned kProgress = platform::kUserMessageBase + 3;
constexpr unsigned kProgressWait = platform::kUserMessageBase + 4;
constexpr unsigned kComplete = platform::kUserMessageBase + 6;

// The main thread's waits wake for every message of the run; they also wake this
// often to pump anyway, because on Windows pumping is also what delivers the
// messages other threads send to the main thread's windows (libVLC's video output
// may wait on those while the work waits on libVLC).
constexpr auto kPumpInterval = std::chrono::milliseconds(10);

// How long the run's thread waits before offering its completion again when the
// system refuses it (a full message queue on Windows).
constexpr auto kRepostInterval = std::chrono::milliseconds(10);

// The worker whose run this thread is, if any.
thread_local const TBackgroundWorker* currentWorker = nullptr;

std::uintptr_t ToWParam(std::int32_t value) { return static_cast<std::uint32_t>(value); }
std::int32_t FromWParam(std::uintptr_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
std::int32_t FromLParam(std::intptr_t value) { return static_cast<std::int32_t>(value); }

template <class Handler, class... Args>
void InvokeQuietly(const Handler& handler, Args&&... args) {
  if (!handler) return;
  try {
    handler(std::forward<Args>(args)...);
  } catch (...) {
    // Dropped: a handler's exception must not reach the host, and there is nothing to show it in.
  }
}

}  // namespace

struct TBackgroundWorker::Channel {
  std::mutex mutex;
  std::condition_variable posted;    // the main thread waits here for the run's messages
  std::condition_variable answered;  // the work waits here for its report's handler
  std::uint64_t postCount = 0;       // messages the runs posted, and their ends
  bool threadDone = false;           // the current run's thread has posted its completion
  std::uint64_t lastRequest = 0;     // the last waiting report posted
  std::uint64_t lastAnswer = 0;      // the last waiting report whose handler has run
  bool released = false;             // the worker is being destroyed: reports wait no more
  std::condition_variable cancelling;  // the work's sleeps wait here for a cancellation

  // Main thread only.
  int handling = 0;        // waiting reports whose handler is running now
  bool destroyed = false;  // the worker is gone; only this channel is left

  void NotePosted(bool threadEnds) {
    {
      std::lock_guard lock(mutex);
      ++postCount;
      if (threadEnds) threadDone = true;
    }
    posted.notify_all();
  }

  std::uint64_t PostCount() {
    std::lock_guard lock(mutex);
    return postCount;
  }

  bool ThreadDone() {
    std::lock_guard lock(mutex);
    return threadDone;
  }

  void StartRun() {
    std::lock_guard lock(mutex);
    threadDone = false;
  }

  void WaitForPostAfter(std::uint64_t seen) {
    std::unique_lock lock(mutex);
    posted.wait_for(lock, kPumpInterval, [&] { return postCount != seen; });
  }

  std::uint64_t Request() {
    std::lock_guard lock(mutex);
    return ++lastRequest;
  }

  void WaitForAnswer(std::uint64_t request) {
    std::unique_lock lock(mutex);
    answered.wait(lock, [&] { return lastAnswer >= request || released; });
  }

  void Answer(std::uint64_t request) {
    {
      std::lock_guard lock(mutex);
      lastAnswer = std::max(lastAnswer, request);
    }
    answered.notify_all();
  }

  // The report being handled is the one the work waits for: the work is blocked
  // until it is answered, so it cannot have made another.
  std::uint64_t BeginHandling() {
    ++handling;
    std::lock_guard lock(mutex);
    return lastRequest;
  }

  void AnswerHandledReport() {
    if (handling == 0) return;
    std::uint64_t request;
    {
      std::lock_guard lock(mutex);
      request = lastRequest;
    }
    Answer(request);
  }

  void Release() {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    answered.notify_all();
  }

  // Sets the flag under the lock, so that a sleep that has just found it clear
  // cannot miss the wake-up.
  void Cancel(std::atomic<bool>& pending) {
    {
      std::lock_guard lock(mutex);
      pending = true;
    }
    cancelling.notify_all();
  }

  void SleepUnlessCancelled(std::chrono::milliseconds duration, const std::atomic<bool>& pending) {
    std::unique_lock lock(mutex);
    cancelling.wait_for(lock, duration, [&] { return pending.load(); });
  }

  // Answers the waiting report whose handler is running when the handler ends,
  // however it ends. Holds the channel: the handler may destroy the worker.
  class Answering {
   public:
    explicit Answering(std::shared_ptr<Channel> channel)
        : channel_(std::move(channel)), request_(channel_->BeginHandling()) {}
    ~Answering() {
      --channel_->handling;
      channel_->Answer(request_);
    }
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

   private:
    std::shared_ptr<Channel> channel_;
    std::uint64_t request_;
  };
};

TBackgroundWorker::TBackgroundWorker() : channel_(std::make_shared<Channel>()) {}

TBackgroundWorker::~TBackgroundWorker() {
  if (window_ != nullptr) {
    destroying_ = true;
    channel_->Cancel(cancellationPending_);
    channel_->Release();
    PumpUntil([this] { return channel_->ThreadDone(); });
    ReleaseRun();
  }
  channel_->destroyed = true;
}

void TBackgroundWorker::RunWorkerAsync() {
  if (window_ != nullptr) return;
  cancelled_ = false;
  cancellationPending_ = false;
  channel_->StartRun();
  window_ = std::make_unique<platform::MessageWindow>(
      [this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
        return HandleMessage(message, wParam, lParam);
      });
  windowId_ = window_->Id();
  try {
    thread_ = std::thread([this] { RunThread(); });
  } catch (...) {
    window_.reset();
    windowId_ = 0;
    throw;
  }
}

void TBackgroundWorker::CancelWork() {
  if (window_ != nullptr) channel_->Cancel(cancellationPending_);
}

void TBackgroundWorker::WaitForWork() {
  channel_->AnswerHandledReport();
  PumpUntil([this] { return window_ == nullptr; });
}

// `done` is asked only while the worker exists: a handler run by the pump may destroy it.
void TBackgroundWorker::PumpUntil(const std::function<bool()>& done) {
  const std::shared_ptr<Channel> channel = channel_;
  while (!channel->destroyed && !done()) {
    const std::uint64_t seen = channel->PostCount();
    platform::PumpWindowMessages(windowId_);
    if (channel->destroyed || done()) return;
    channel->WaitForPostAfter(seen);
  }
}

void TBackgroundWorker::ReleaseRun() {
  thread_.join();
  window_.reset();  // drops whatever is still queued for it
  windowId_ = 0;
}

void TBackgroundWorker::RunThread() {
  currentWorker = this;
  try {
    if (OnWork) OnWork(*this);
  } catch (...) {
    AcceptCancellation();  // the exception itself is dropped: a plug-in has nowhere to show it
  }
  // The completion must arrive, or the worker would stay busy for ever; the window
  // exists until this thread is joined, so only a full queue can refuse it.
  while (!platform::PostMessageTo(windowId_, kComplete, cancelled_ ? 1 : 0, 0)) {
    std::this_thread::sleep_for(kRepostInterval);
  }
  channel_->NotePosted(true);
  currentWorker = nullptr;
}

bool TBackgroundWorker::OnRunThread() const { return currentWorker == this; }

void TBackgroundWorker::Report(unsigned message, std::int32_t first, std::int32_t second) {
  if (!OnRunThread()) return;
  if (platform::PostMessageTo(windowId_, message, ToWParam(first), second)) channel_->NotePosted(false);
}

void TBackgroundWorker::ReportAndWait(unsigned message, std::int32_t first, std::int32_t second) {
  if (!OnRunThread()) return;
  const std::uint64_t request = channel_->Request();
  if (!platform::PostMessageTo(windowId_, message, ToWParam(first), second)) return;
  channel_->NotePosted(false);
  channel_->WaitForAnswer(request);
}

void TBackgroundWorker::ReportFeedback(std::int32_t feedbackId, std::int32_t feedbackValue) {
  Report(kFeedback, feedbackId, feedbackValue);
}

void TBackgroundWorker::ReportFeedbackWait(std::int32_t feedbackId, std::int32_t feedbackValue) {
  ReportAndWait(kFeedbackWait, feedbackId, feedbackValue);
}

void TBackgroundWorker::ReportProgress(std::int32_t percentDone) { Report(kProgress, percentDone, 0); }

void TBackgroundWorker::ReportProgressWait(std::int32_t percentDone) { ReportAndWait(kProgressWait, percentDone, 0); }

bool TBackgroundWorker::SleepUnlessCancelled(std::chrono::milliseconds duration) {
  if (OnRunThread()) channel_->SleepUnlessCancelled(duration, cancellationPending_);
  return cancellationPending_;
}

void TBackgroundWorker::AcceptCancellation() {
  if (!OnRunThread()) return;
  cancelled_ = true;
  cancellationPending_ = false;
}

// A handler may destroy this worker (its owner may go away in an event it raises):
// each user handler is called through a copy, and nothing of the worker is touched
// after it returns.
std::intptr_t TBackgroundWorker::HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case kFeedback:
    case kFeedbackWait: {
      std::optional<Channel::Answering> answering;
      if (message == kFeedbackWait) answering.emplace(channel_);
      if (destroying_) return 0;
      const WorkFeedbackEvent handler = OnWorkFeedback;
      InvokeQuietly(handler, *this, FromWParam(wParam), FromLParam(lParam));
      return 0;
    }
    case kProgress:
    case kProgressWait: {
      std::optional<Channel::Answering> answering;
      if (message == kProgressWait) answering.emplace(channel_);
      if (destroying_) return 0;
      const WorkProgressEvent handler = OnWorkProgress;
      InvokeQuietly(handler, *this, FromWParam(wParam));
      return 0;
    }
    case kComplete: {
      if (destroying_) return 0;  // the destructor ends the run itself, silently
      ReleaseRun();
      const WorkCompleteEvent handler = OnWorkComplete;
      InvokeQuietly(handler, *this, wParam != 0);
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace lumora
