// Message windows: the way work comes back to the main thread.
//
// A MessageWindow is a hidden window with a handler (a message-only window on
// Windows; an in-process object on Linux). Any thread may post to it through its
// WindowId; the main thread runs the handler when it pumps messages. A message
// posted to a window that no longer exists is dropped, as on Windows.
//
// Threads: create, destroy, Send and the Pump functions on the main thread only;
// PostMessageTo from any thread. Handlers run on the main thread, never inside
// PostMessageTo. A handler may post, send, create and destroy windows (its own
// included) and pump again. It sees the messages posted and sent to its window
// (on Windows also what the system sends after creation, WM_TIMER among them,
// but not the creation and destruction messages). A handler must not let an
// exception out: one that does is swallowed where the message is dispatched, and
// that message answers 0 (an exception cannot cross the system's window procedure).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace lumora::platform {

// Message numbers of the plug-in start at the Windows user base.
constexpr unsigned kUserMessageBase = 1024;

// A window's identity: the HWND on Windows, a never-reused number on Linux.
// 0 is no window.
using WindowId = std::uintptr_t;

class MessageWindow {
 public:
  using Handler = std::function<std::intptr_t(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)>;

  // Throws std::runtime_error when the system refuses to create the window.
  explicit MessageWindow(Handler handler);
  ~MessageWindow();
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  WindowId Id() const { return id_; }

 private:
  struct State;
  WindowId id_ = 0;
  std::unique_ptr<State> state_;
};

// Queues a message for `window`. Any thread. False when the window does not exist.
bool PostMessageTo(WindowId window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

// Runs `window`'s handler now and returns its answer (0 when the window does not
// exist). Main thread.
std::intptr_t SendMessageTo(WindowId window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

// Dispatches the messages queued for `window` only, until none is left for it
// (messages posted meanwhile included), then returns; the other windows' messages
// stay queued in their order. Main thread; used to wait for a background worker
// without running the rest of the host.
void PumpWindowMessages(WindowId window);

// The host's message loop: dispatches every window's messages (timers included)
// as they arrive until `milliseconds` have passed, then returns even if more are
// queued. Main thread.
void RunMessageLoop(int milliseconds);

// Dispatches what is queued for any window, until nothing is left, and returns
// without waiting. Main thread.
void PumpPendingMessages();

// Sleeps until a message is queued or a timer falls due, for at most
// `milliseconds`, and dispatches nothing: a loop that must look at its own state
// after every message waits here, then runs RunMessageLoop(0), which dispatches
// at most one message. Returns at once when something is waiting. Main thread.
void WaitForMessages(int milliseconds);

}  // namespace lumora::platform
