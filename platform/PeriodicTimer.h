// PeriodicTimer: a multimedia-style periodic timer that calls `tick` every
// `interval` milliseconds on a thread of the system's (Windows: timeSetEvent with
// the finest resolution; Linux: a thread of its own), until it is destroyed.
//
// Threads: create and destroy on any one thread; `tick` runs on the timer's thread
// and must not let an exception out (one that does is dropped).
//
// Destruction stops further ticks. On Windows it does not wait for a tick that is
// running: all multimedia callbacks of a process share one thread, and waiting
// for it while one timer's tick waits for another thread could deadlock two
// timers. On Linux it waits for that tick. So whatever `tick` uses must be owned
// by `tick` itself (shared ownership), and a tick must never wait for the thread
// that destroys its timer.
#pragma once

#include <functional>
#include <memory>

namespace lumora::platform {

class PeriodicTimer {
 public:
  using Tick = std::function<void()>;

  // The longest interval the system accepts (Windows' multimedia timer maximum).
  static constexpr unsigned kMaximumInterval = 1000000;

  // Starts ticking; Running() tells whether the system accepted the interval
  // (intervals of 0 and above kMaximumInterval are refused).
  PeriodicTimer(unsigned interval, Tick tick);
  ~PeriodicTimer();
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;

  bool Running() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lumora::platform
