// TBassTimer: calls OnTimer on the main thread every Interval milliseconds while
// Enabled, through one of two back ends: a window timer on the hidden window the
// process's low-resolution timers share (TLowResTimer, the default), or a
// periodic multimedia timer with a thread of its own (THiResTimer, with HiRes).
//
// Ownership is plain RAII: the TBassTimer owns the one back end it has, and
// destroying it destroys the back end, after which no tick arrives. There is no
// design mode: a timer always has a back end.
//
// Threads: main thread only; OnTimer runs on it, from the host's message loop,
// and may destroy the timer. In the low-resolution mode an exception out of
// OnTimer goes to whoever pumps the message (the platform drops it); in the
// high-resolution mode it is dropped.
#pragma once

#include <functional>
#include <memory>

#include "support/HiResTimer.h"
#include "support/LowResTimer.h"

namespace lumora {

class TBassTimer {
 public:
  using NotifyEvent = std::function<void(TBassTimer& sender)>;

  TBassTimer();  // disabled, interval 1000, low resolution
  ~TBassTimer();
  TBassTimer(const TBassTimer&) = delete;
  TBassTimer& operator=(const TBassTimer&) = delete;

  // With interval 0 an enabled timer stays enabled but quiet until a non-zero
  // interval arrives.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Interval() const;
  void SetInterval(unsigned interval);
  // Switching keeps Enabled and Interval.
  bool HiRes() const { return hiRes_; }
  void SetHiRes(bool hiRes);
  NotifyEvent OnTimer;

 private:
  void Tick();

  bool enabled_ = false;
  unsigned interval_ = 1000;
  bool hiRes_ = false;
  std::unique_ptr<TLowResTimer> lowResTimer_;
  std::unique_ptr<THiResTimer> hiResTimer_;
};

}  // namespace lumora
