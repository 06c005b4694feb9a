// Visible windows: the host's main window and Rectangle objects in lumora-host,
// and later the plug-in's child panels. On Windows these are real windows; on
// Linux in-process objects that keep parent, bounds, visibility and enabled state
// so that the plug-in's window logic runs the same way under test.
//
// Threads: main thread only. A Window owns its native window and destroys it
// (and, as on Windows, its child windows stop existing with it).
#pragma once

#include <memory>
#include <string>

#include "platform/MessageWindow.h"

namespace lumora::platform {

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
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

 private:
  WindowId id_ = 0;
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
bool IsWindowEnabled(WindowId window);

}  // namespace lumora::platform
