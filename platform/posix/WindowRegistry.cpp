// The posix window registry (see WindowRegistry.h for its lock).
#include "platform/posix/WindowRegistry.h"

#include <algorithm>

#include "platform/WindowTimer.h"

namespace lumora::platform::posix {

WindowRegistry& Registry() {
  // Constructed on first use, which every window's constructor makes, so it is
  // destroyed after any window that outlives main().
  static WindowRegistry registry;
  return registry;
}

WindowId WindowRegistry::AddLocked(WindowRecord record) {
  const WindowId id = ++lastId;  // never reused: a stale id can only miss
  windows.emplace(id, std::move(record));
  return id;
}

WindowRecord* WindowRegistry::FindLocked(WindowId window) {
  if (window == 0) return nullptr;
  const auto found = windows.find(window);
  return found == windows.end() ? nullptr : &found->second;
}

std::vector<WindowRecord> WindowRegistry::RemoveLocked(WindowId window) {
  std::vector<WindowId> doomed;
  if (FindLocked(window) != nullptr) doomed.push_back(window);
  // Breadth first: each pass adds the children of windows already doomed.
  for (std::size_t next = 0; next < doomed.size(); ++next) {
    for (const auto& [id, record] : windows) {
      if (record.parent == doomed[next]) doomed.push_back(id);
    }
  }
  const auto isDoomed = [&doomed](WindowId id) { return std::find(doomed.begin(), doomed.end(), id) != doomed.end(); };
  queue.erase(std::remove_if(queue.begin(), queue.end(), [&](const PostedMessage& m) { return isDoomed(m.window); }),
              queue.end());
  timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const TimerRecord& t) { return isDoomed(t.window); }),
               timers.end());
  std::vector<WindowRecord> removed;
  removed.reserve(doomed.size());
  for (const WindowId id : doomed) {
    const auto found = windows.find(id);
    removed.push_back(std::move(found->second));
    windows.erase(found);
  }
  return removed;
}

bool WindowRegistry::TakeDueTimerLocked(WindowId window, PostedMessage& message) {
  const auto now = std::chrono::steady_clock::now();
  TimerRecord* earliest = nullptr;
  for (TimerRecord& timer : timers) {
    if (window != 0 && timer.window != window) continue;
    if (timer.due <= now && (earliest == nullptr || timer.due < earliest->due)) earliest = &timer;
  }
  if (earliest == nullptr) return false;
  // Counted from now: a late loop gets one message, not a burst that catches up.
  earliest->due = now + earliest->interval;
  message = PostedMessage{earliest->window, kTimerMessage, earliest->id, 0};
  return true;
}

std::chrono::steady_clock::time_point WindowRegistry::NextTimerDueLocked() const {
  auto next = std::chrono::steady_clock::time_point::max();
  for (const TimerRecord& timer : timers) next = std::min(next, timer.due);
  return next;
}

}  // namespace lumora::platform::posix
