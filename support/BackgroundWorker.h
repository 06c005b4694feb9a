// TBackgroundWorker: runs one piece of work (OnWork) on a thread of its own and
// brings everything else back to the main thread: the feedback and progress the
// work reports while it runs, and the completion, with whether the work was
// cancelled. Each player has two: the URL worker and the settings worker.
//
// Threads. Everything is for the main thread except what is marked "worker
// thread" (the run's own thread; called from any other thread those calls do
// nothing) and the two atomic flags, which any thread may read. Assign the
// handlers while the worker is idle.
//
// How a run talks to the main thread. RunWorkerAsync makes a hidden message window
// and a std::thread; the worker is busy exactly while that window exists. The
// work posts to the window, and the main thread runs the handlers when it pumps
// messages (the host's loop, or WaitForWork). Messages, from the user base:
//   +1 feedback        OnWorkFeedback(id, value)
//   +2 feedback, wait   OnWorkFeedback(id, value), then release the waiting work
//   +3 progress        OnWorkProgress(percent)
//   +4 progress, wait   OnWorkProgress(percent), then release the waiting work
//   +6 completion      join the thread, destroy the window, then OnWorkComplete
// (+5 is left free: the work reaches the main thread only through feedback.)
// The waiting forms are released even if the handler throws. Because the thread is
// joined and the window gone before OnWorkComplete runs, the worker is idle there
// and OnWorkComplete may start the next run.
//
// Cancellation is cooperative: CancelWork only sets CancellationPending. The work
// must poll it, and when it stops early because of it, call AcceptCancellation so
// that the run counts as cancelled. A work that never polls cannot be stopped.
//
// Failures. An exception out of OnWork ends the run as cancelled; the completion
// still arrives and the exception is dropped (a plug-in has nowhere to show it).
// An exception out of a main-thread handler is dropped where the message is
// handled; it never reaches the host.
//
// Destroying a busy worker does not kill its thread (that could leave the host's
// heap or a libVLC lock held for ever). It sets CancellationPending, releases any
// waiting report at once and for the rest of the run, and waits for the work to
// end while pumping this worker's window, then joins. No handler runs any more
// from then on: OnWorkComplete is not called and outstanding feedback is dropped.
// A worker may be destroyed from inside one of its own handlers run by the host's
// loop.
//
// There is no thread priority: std::thread has no portable one and the work needs
// none.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "platform/MessageWindow.h"

namespace lumora {

class TBackgroundWorker {
 public:
  using WorkEvent = std::function<void(TBackgroundWorker& worker)>;
  using WorkCompleteEvent = std::function<void(TBackgroundWorker& worker, bool cancelled)>;
  using WorkProgressEvent = std::function<void(TBackgroundWorker& worker, std::int32_t percentDone)>;
  using WorkFeedbackEvent =
      std::function<void(TBackgroundWorker& worker, std::int32_t feedbackId, std::int32_t feedbackValue)>;

  WorkEvent OnWork;                  // worker thread; a run without it completes at once, not cancelled
  WorkCompleteEvent OnWorkComplete;  // main thread, once per run
  WorkProgressEvent OnWorkProgress;  // main thread
  WorkFeedbackEvent OnWorkFeedback;  // main thread

  TBackgroundWorker();
  ~TBackgroundWorker();
  TBackgroundWorker(const TBackgroundWorker&) = delete;
  TBackgroundWorker& operator=(const TBackgroundWorker&) = delete;

  // Starts a run; does nothing while busy. Throws when the window or the thread
  // cannot be made, and the worker stays idle.
  void RunWorkerAsync();
  bool IsWorking() const { return window_ != nullptr; }
  // Sets CancellationPending when busy; nothing when idle.
  void CancelWork();
  // Pumps this worker's window only (the rest of the host does not run) until the
  // worker is idle, so the handlers of the run, OnWorkComplete included, have run
  // when it returns. A run that OnWorkComplete starts is waited for too. Called
  // from inside a waiting report's handler it first releases that report, which
  // would otherwise wait for the handler while the handler waits for the run.
  void WaitForWork();
  // The current run's thread; std::thread::id() when idle.
  std::thread::id ThreadID() const { return thread_.get_id(); }

  // Worker thread. The Wait forms return once the main thread has run the handler
  // (at once while the worker is being destroyed). A report the system refuses
  // (a full message queue on Windows) is dropped and is not waited for.
  void ReportFeedback(std::int32_t feedbackId, std::int32_t feedbackValue);
  void ReportFeedbackWait(std::int32_t feedbackId, std::int32_t feedbackValue);
  void ReportProgress(std::int32_t percentDone);
  void ReportProgressWait(std::int32_t percentDone);
  // The work stops early because of CancellationPending: Cancelled := true,
  // CancellationPending := false.
  void AcceptCancellation();
  // Waits `duration`, or less once CancellationPending is set (by CancelWork or
  // the worker's destruction), and answers CancellationPending: a work that polls
  // waits here, so that whoever stops it is not held up by a whole interval.
  // Called from another thread it returns at once.
  bool SleepUnlessCancelled(std::chrono::milliseconds duration);

  // Any thread. Both keep their values after a run until the next one starts.
  bool CancellationPending() const { return cancellationPending_; }
  bool Cancelled() const { return cancelled_; }

 private:
  struct Channel;

  std::intptr_t HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  void RunThread();
  bool OnRunThread() const;
  void Report(unsigned message, std::int32_t first, std::int32_t second);
  void ReportAndWait(unsigned message, std::int32_t first, std::int32_t second);
  void PumpUntil(const std::function<bool()>& done);
  void ReleaseRun();

  // Shared with the run's thread, and kept alive by a handler that destroys the worker.
  std::shared_ptr<Channel> channel_;
  std::unique_ptr<platform::MessageWindow> window_;  // exists exactly while busy
  // Set before the run's thread starts and read by it; changes only once it is joined.
  platform::WindowId windowId_ = 0;
  std::thread thread_;
  std::atomic<bool> cancellationPending_{false};
  std::atomic<bool> cancelled_{false};
  bool destroying_ = false;  // main thread: the destructor has begun, handlers stay silent
};

}  // namespace lumora
