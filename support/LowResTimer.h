// TLowResTimer: a window timer whose ticks arrive through the host's message loop
// at one hidden window that all low-resolution timers of the process share
// (TLowResTimerHandler, made with the first timer and destroyed with the last).
//
// Threads: main thread only; the handler runs on it, from the message loop.
//
// Each timer is known to the shared window by a number that is never reused (not
// by its address), so a timer message that was already on its way when its timer
// died reaches nothing instead of freed memory or a newer timer at that address.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/MessageWindow.h"

namespace lumora {

class TLowResTimer {
 public:
  using Handler = std::function<void(TLowResTimer& sender)>;

  TLowResTimer();  // disabled, interval 1000, no handler
  ~TLowResTimer();
  TLowResTimer(const TLowResTimer&) = delete;
  TLowResTimer& operator=(const TLowResTimer&) = delete;

  // Whether ticks are wanted. With interval 0 the timer stays enabled but quiet
  // until a non-zero interval arrives.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }
  // Restarts a running timer with the new interval.
  void SetInterval(unsigned interval);
  // Removing the handler of an enabled timer pauses it; giving one back resumes it.
  void SetHandler(Handler handler);

  // Starts (or restarts) the window timer; false for interval 0 or when the
  // system refuses, which leaves the timer stopped.
  bool Start();
  // Stops the window timer; with `clearEnabled` the timer is also disabled, else
  // it resumes when the interval or the handler next changes. False when no
  // window timer was running.
  bool Stop(bool clearEnabled);

  std::uintptr_t Id() const { return id_; }

 private:
  friend class TLowResTimerHandler;
  void Fire();

  std::uintptr_t id_;
  bool enabled_ = false;
  bool running_ = false;  // a window timer is set
  unsigned interval_ = 1000;
  Handler handler_;
};

// The hidden window shared by the low-resolution timers of the process.
class TLowResTimerHandler {
 public:
  // The shared window while any timer exists; 0 otherwise (tests look at it).
  static platform::WindowId Window();

 private:
  friend class TLowResTimer;
  // Acquire makes the shared handler on first use and registers the timer;
  // Release forgets it and destroys the handler with the last timer.
  static std::uintptr_t Acquire(TLowResTimer& timer);
  static void Release(std::uintptr_t id);
};

}  // namespace lumora
