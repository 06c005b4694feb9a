// The posix window registry: every window of the process, message windows and
// visible windows alike, in one id space, and the one queue of posted messages.
// Internal to the posix platform; MessageWindow.cpp and Window.cpp share it.
//
// Lock: `mutex` protects everything in WindowRegistry. It is the only lock of the
// posix platform and nothing else is locked while it is held. It is never held
// while a handler runs, nor while a removed window's handler is destroyed (its
// captures may own other windows), so handlers may post, send, create, destroy
// and pump freely.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/MessageWindow.h"
#include "platform/Window.h"

namespace lumora::platform::posix {

struct WindowRecord {
  std::shared_ptr<const MessageWindow::Handler> handler;  // for visible windows only when one is set
  std::shared_ptr<const Window::InputHandler> input;     // visible windows' input, when set
  WindowId parent = 0;
  Bounds bounds;
  bool visible = false;
  bool enabled = true;
  std::string title;
};

struct PostedMessage {
  WindowId window = 0;
  unsigned message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
};

// A window timer: its message is due at `due`, then every `interval`.
struct TimerRecord {
  WindowId window = 0;
  std::uintptr_t id = 0;
  std::chrono::milliseconds interval{0};
  std::chrono::steady_clock::time_point due;
};

struct WindowRegistry {
  std::mutex mutex;
  std::condition_variable posted;  // notified whenever a message is queued or a timer set
  std::unordered_map<WindowId, WindowRecord> windows;
  std::deque<PostedMessage> queue;  // only ever holds messages of existing windows
  std::vector<TimerRecord> timers;  // only ever of existing windows
  WindowId lastId = 0;

  // The following expect `mutex` to be held.
  WindowId AddLocked(WindowRecord record);
  WindowRecord* FindLocked(WindowId window);
  // Removes the window, its descendants and their queued messages, and hands the
  // removed records back so that the caller destroys them after unlocking.
  std::vector<WindowRecord> RemoveLocked(WindowId window);
  // The timer message of the earliest due timer of `window` (of any window when
  // 0), which is then due again one interval later; false when none is due.
  bool TakeDueTimerLocked(WindowId window, PostedMessage& message);
  // When the next timer falls due; time_point::max() without timers.
  std::chrono::steady_clock::time_point NextTimerDueLocked() const;
};

// The process's registry. Any thread.
WindowRegistry& Registry();

}  // namespace lumora::platform::posix
