// THiResTimer: a timer that ticks from a periodic multimedia timer instead of the
// window-timer queue, and runs OnTimer on the main thread.
//
// Threads. Three take part: the timer's own thread only makes, waits for and
// drops the periodic timer; the periodic timer's thread posts each tick to the
// timer's hidden window and waits until the main thread has run it; OnTimer runs
// on the main thread, from the message loop. Everything public is for the main
// thread.
//
// Why it cannot deadlock. A tick waits for the main thread, so the main thread
// never waits for a tick: disabling releases the waiting tick at once, and the
// destructor releases it before it joins the timer's thread, which then only has
// to drop the periodic timer (which never waits for a tick that waits for the
// main thread, see platform/PeriodicTimer.h). A released tick whose message is
// still queued does nothing when it arrives, and no tick arrives after the
// destructor, which destroys the hidden window.
//
// Disabled is a state the timer's thread waits in, not a suspended thread: while
// disabled, or enabled with interval 0, there is no periodic timer at all. When
// the system refuses an interval (above its maximum), the thread waits until the
// interval or the enabled state changes instead of asking again at once.
//
// An exception out of OnTimer is dropped. There is no thread priority: std::thread
// has no portable one and the thread only waits.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "platform/MessageWindow.h"

namespace lumora {

class THiResTimer {
 public:
  using Handler = std::function<void(THiResTimer& sender)>;

  THiResTimer();  // disabled, interval 1000
  ~THiResTimer();
  THiResTimer(const THiResTimer&) = delete;
  THiResTimer& operator=(const THiResTimer&) = delete;

  bool Enabled() const;
  void SetEnabled(bool enabled);
  unsigned Interval() const;
  void SetInterval(unsigned interval);
  Handler OnTimer;

 private:
  struct Shared;
  void RunTick(std::uintptr_t tick);

  std::shared_ptr<Shared> shared_;  // also owned by the periodic timer's ticks
  platform::MessageWindow window_;
  std::thread thread_;
};

}  // namespace lumora
