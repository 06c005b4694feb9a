#include "support/HiResTimer.h"

#include <condition_variable>
#include <mutex>

#include "platform/PeriodicTimer.h"

namespace lumora {
namespace {

constexpr unsigned kTickMessage = platform::kUserMessageBase + 1;  // the tick's number in the first word

}  // namespace

// What the main thread, the timer's thread and the ticks share. `mutex` guards
// all of it and is never held while OnTimer runs or a periodic timer is dropped.
struct THiResTimer::Shared {
  std::mutex mutex;
  std::condition_variable changed;   // the timer's thread: enabled, interval or terminate changed
  std::condition_variable released;  // waiting ticks: `finished` moved or terminate
  bool enabled = false;
  unsigned interval = 1000;
  bool terminate = false;
  std::uint64_t changes = 0;     // moves on every change that needs a new periodic timer
  std::uintptr_t posted = 0;     // the last tick posted to the main thread (the message carries it)
  std::uintptr_t finished = 0;   // every tick up to this one has run or was released
  platform::WindowId window = 0;

  // Whether `tick` has run or was released; right across the counters' wrap.
  bool Finished(std::uintptr_t tick) const { return static_cast<std::intptr_t>(finished - tick) >= 0; }

  // On the periodic timer's thread: hands the tick to the main thread and waits
  // until it has run there or was released.
  static void Tick(const std::shared_ptr<Shared>& shared) {
    Shared& s = *shared;
    std::unique_lock lock(s.mutex);
    if (!s.enabled || s.terminate) return;
    const std::uintptr_t tick = ++s.posted;
    // Posted under the lock: the destructor sets `terminate` under it before the window goes.
    if (!platform::PostMessageTo(s.window, kTickMessage, tick, 0)) return;
    s.released.wait(lock, [&s, tick] { return s.Finished(tick) || s.terminate; });
  }

  // The timer's thread: one periodic timer at a time, made anew after each change.
  static void Run(const std::shared_ptr<Shared>& shared) {
    Shared& s = *shared;
    std::unique_lock lock(s.mutex);
    while (!s.terminate) {
      if (!s.enabled || s.interval == 0) {
        s.changed.wait(lock);
        continue;
      }
      const std::uint64_t seen = s.changes;
      const unsigned interval = s.interval;
      lock.unlock();
      {
        platform::PeriodicTimer periodic(interval, [shared] { Tick(shared); });
        // Also when the system refused the interval: waiting for the next change
        // instead of asking again at once keeps the thread from spinning.
        lock.lock();
        s.changed.wait(lock, [&s, seen] { return s.terminate || s.changes != seen; });
        lock.unlock();
      }  // dropped without the lock: on Linux this waits for a running tick, which takes it
      lock.lock();
    }
  }
};

THiResTimer::THiResTimer()
    : shared_(std::make_shared<Shared>()),
      window_([this](unsigned message, std::uintptr_t wParam, std::intptr_t) -> std::intptr_t {
        if (message == kTickMessage) RunTick(wParam);
        return 0;
      }) {
  shared_->window = window_.Id();
  thread_ = std::thread([shared = shared_] { Shared::Run(shared); });
}

THiResTimer::~THiResTimer() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->enabled = false;
    shared_->terminate = true;
  }
  shared_->changed.notify_all();
  shared_->released.notify_all();
  thread_.join();
}

bool THiResTimer::Enabled() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->enabled;
}

void THiResTimer::SetEnabled(bool enabled) {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->enabled == enabled) return;
    shared_->enabled = enabled;
    ++shared_->changes;
    // A tick waiting for the main thread is let go: it will not run.
    if (!enabled) shared_->finished = shared_->posted;
  }
  shared_->changed.notify_all();
  shared_->released.notify_all();
}

unsigned THiResTimer::Interval() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->interval;
}

void THiResTimer::SetInterval(unsigned interval) {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->interval == interval) return;
    shared_->interval = interval;
    ++shared_->changes;
  }
  shared_->changed.notify_all();
}

void THiResTimer::RunTick(std::uintptr_t tick) {
  // Kept in a local: OnTimer may destroy this timer.
  const std::shared_ptr<Shared> shared = shared_;
  bool run;
  {
    std::lock_guard lock(shared->mutex);
    run = shared->enabled && !shared->terminate && !shared->Finished(tick);
  }
  if (run && OnTimer) {
    const Handler handler = OnTimer;
    try {
      handler(*this);
    } catch (...) {  // a timer has nowhere to report it
    }
  }
  {
    std::lock_guard lock(shared->mutex);
    if (!shared->Finished(tick)) shared->finished = tick;
  }
  shared->released.notify_all();
}

}  // namespace lumora
