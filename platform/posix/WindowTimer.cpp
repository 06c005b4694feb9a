// Window timers on Linux: records in the window registry (see WindowRegistry.h
// for the lock); the message loop makes their messages when they fall due.
#include "platform/WindowTimer.h"

#include <algorithm>
#include <chrono>

#include "platform/posix/WindowRegistry.h"

namespace lumora::platform {

namespace {
constexpr unsigned kMinimumInterval = 10;           // USER_TIMER_MINIMUM
constexpr unsigned kMaximumInterval = 0x7FFFFFFF;   // USER_TIMER_MAXIMUM
}  // namespace

bool SetWindowTimer(WindowId window, std::uintptr_t timerId, unsigned interval) {
  auto& registry = posix::Registry();
  {
    std::lock_guard lock(registry.mutex);
    if (registry.FindLocked(window) == nullptr) return false;
    const std::chrono::milliseconds period(std::clamp(interval, kMinimumInterval, kMaximumInterval));
    const auto due = std::chrono::steady_clock::now() + period;
    auto& timers = registry.timers;
    const auto found = std::find_if(timers.begin(), timers.end(), [&](const posix::TimerRecord& t) {
      return t.window == window && t.id == timerId;
    });
    if (found != timers.end()) {
      found->interval = period;
      found->due = due;
    } else {
      timers.push_back(posix::TimerRecord{window, timerId, period, due});
    }
  }
  registry.posted.notify_all();  // a loop waiting for something else learns of the new due time
  return true;
}

bool KillWindowTimer(WindowId window, std::uintptr_t timerId) {
  auto& registry = posix::Registry();
  std::lock_guard lock(registry.mutex);
  auto& timers = registry.timers;
  const auto found = std::find_if(timers.begin(), timers.end(), [&](const posix::TimerRecord& t) {
    return t.window == window && t.id == timerId;
  });
  if (found == timers.end()) return false;
  timers.erase(found);
  return true;
}

}  // namespace lumora::platform
