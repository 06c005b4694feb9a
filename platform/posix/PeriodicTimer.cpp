// Periodic timers on Linux: a thread per timer that sleeps until the next tick is
// due. The destructor joins it; a tick that is running is let finish first (the
// thread is the timer's own, so no other timer waits meanwhile).
#include "platform/PeriodicTimer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace lumora::platform {

struct PeriodicTimer::State {
  std::mutex mutex;
  std::condition_variable stopped;
  bool stop = false;
  std::thread thread;
};

PeriodicTimer::PeriodicTimer(unsigned interval, Tick tick) : state_(std::make_unique<State>()) {
  if (interval == 0 || interval > kMaximumInterval) return;
  State& state = *state_;
  state.thread = std::thread([&state, interval, tick = std::move(tick)] {
    const std::chrono::milliseconds period(interval);
    auto due = std::chrono::steady_clock::now() + period;
    std::unique_lock lock(state.mutex);
    for (;;) {
      if (state.stopped.wait_until(lock, due, [&state] { return state.stop; })) return;
      lock.unlock();
      try {
        tick();
      } catch (...) {  // as on Windows, nothing unwinds out of a tick
      }
      // A tick that ran long is not made up for with a burst.
      due = std::max(due + period, std::chrono::steady_clock::now());
      lock.lock();
    }
  });
}

PeriodicTimer::~PeriodicTimer() {
  if (!state_->thread.joinable()) return;
  {
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
  }
  state_->stopped.notify_all();
  state_->thread.join();
}

bool PeriodicTimer::Running() const { return state_->thread.joinable(); }

}  // namespace lumora::platform
