// Visible windows: the host's main window and Rectangle objects in lumora-host,
// and later the plug-in's child panels. On Windows these are real windows; on
// Linux in-process objects that keep parent, bounds, visibility and enabled state
// so that the plug-in's window logic runs the same way under test.
//
// Threads: main thread only. A Window owns its native window and destroys it
// (and, as on Windows, its child windows stop existing with it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/CursorFile.h"
#include "platform/MessageWindow.h"

namespace lumora::platform {

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct WindowAccess;

// Input a window receives, as the player panels need it.
enum class WindowInput {
  DoubleClick,      // left button, twice
  Click,            // left button released
  RightButtonUp,
  MiddleButtonUp,
  MouseEnter,
  MouseLeave,
  Resize,
  MouseMove,        // the mouse moved inside the window (after MouseEnter)
};

class Window {
 public:
  // A top-level window when parent is 0, else a child of parent. Throws
  // std::runtime_error when the system refuses to create it.
  Window(WindowId parent, const Bounds& bounds, const std::string& title, bool visible);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowId Id() const { return id_; }

  // Messages sent to this window (SendMessageTo, or the host's SendMessage on
  // Windows) reach `handler` first; nullopt lets the system handle them as it
  // would without one. The handler may destroy this window.
  using MessageHandler = std::function<std::optional<std::intptr_t>(unsigned message, std::uintptr_t wParam,
                                                                     std::intptr_t lParam)>;
  void SetMessageHandler(MessageHandler handler);

  // Mouse and size input of this window. The handler may destroy this window.
  using InputHandler = std::function<void(WindowInput input)>;
  void SetInputHandler(InputHandler handler);

  // The mouse cursor shown over this window (not owned; it must outlive the
  // window's use of it); null: the system's arrow.
  void SetCursor(const CursorFile* cursor) { cursor_ = cursor; }
  const CursorFile* Cursor() const { return cursor_; }

 private:
  WindowId id_ = 0;
  std::shared_ptr<const MessageHandler> handler_;
  std::shared_ptr<const InputHandler> inputHandler_;
  bool mouseInside_ = false;   // Windows: a leave notice has been asked for
  const CursorFile* cursor_ = nullptr;  // not owned
  friend struct WindowAccess;  // the Windows window procedure reads the handlers
};

// Queries and changes that work on any existing window, whoever owns it (the host
// hands the plug-in plain handles). On a window that does not exist they do
// nothing and answer false / zero bounds / 0.
bool WindowExists(WindowId window);
WindowId WindowParent(WindowId window);
// Refuses a parent that does not exist, the window itself and its descendants.
// On Windows a window that turns from top-level into child or back takes that
// kind's frame (a child has no caption or sizing border).
bool SetWindowParent(WindowId window, WindowId parent);
Bounds WindowBounds(WindowId window);  // relative to the parent's client area
bool SetWindowBounds(WindowId window, const Bounds& bounds);
bool ShowWindow(WindowId window, bool visible);
bool IsWindowVisible(WindowId window);
bool EnableWindow(WindowId window, bool enabled);
// Delivers input to a window as if the user gave it: on Windows by sending the
// message the system would send; on Linux, which has no input devices here, this
// is the only way input arrives. The tests play the user with it.
void DeliverWindowInput(WindowId window, WindowInput input);

// Paints the window and its children into the device context `deviceContext`
// (an HDC) at (0, 0). False on Linux, which has no device contexts.
bool PaintWindowTo(WindowId window, std::uintptr_t deviceContext);
bool IsWindowEnabled(WindowId window);

}  // namespace lumora::platform
