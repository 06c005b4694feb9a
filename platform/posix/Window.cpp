// Visible windows on Linux: records in the window registry (see WindowRegistry.h
// for the lock) that keep what Windows keeps for a window: parent, bounds,
// visibility, enabled state and title. As on Windows, a window is visible only
// when it and all its ancestors are, and destroying a window destroys its
// descendants.
#include "platform/Window.h"

#include <stdexcept>

#include "platform/posix/WindowRegistry.h"

namespace lumora::platform {
namespace {

using posix::Registry;
using posix::WindowRecord;

// Runs `change` on the window's record under the lock; false when it does not exist.
template <typename Change>
bool Update(WindowId window, Change change) {
  std::lock_guard lock(Registry().mutex);
  WindowRecord* record = Registry().FindLocked(window);
  if (record == nullptr) return false;
  change(*record);
  return true;
}

// Windows keeps no negative sizes either.
Bounds Sanitized(const Bounds& bounds) {
  Bounds result = bounds;
  if (result.width < 0) result.width = 0;
  if (result.height < 0) result.height = 0;
  return result;
}

}  // namespace

Window::Window(WindowId parent, const Bounds& bounds, const std::string& title, bool visible) {
  WindowRecord record;
  record.parent = parent;
  record.bounds = Sanitized(bounds);
  record.visible = visible;
  record.title = title;
  std::lock_guard lock(Registry().mutex);
  if (parent != 0 && Registry().FindLocked(parent) == nullptr) {
    throw std::runtime_error("cannot create a window: the parent window does not exist");
  }
  id_ = Registry().AddLocked(std::move(record));
}

void Window::SetInputHandler(InputHandler handler) {
  inputHandler_ = std::make_shared<const InputHandler>(std::move(handler));
  std::lock_guard lock(Registry().mutex);
  if (WindowRecord* record = Registry().FindLocked(id_)) record->input = inputHandler_;
}

void DeliverWindowInput(WindowId window, WindowInput input) {
  std::shared_ptr<const Window::InputHandler> handler;
  {
    std::lock_guard lock(Registry().mutex);
    if (const WindowRecord* record = Registry().FindLocked(window)) handler = record->input;
  }
  if (handler == nullptr) return;
  try {
    (*handler)(input);
  } catch (...) {  // as on Windows, nothing unwinds out of the delivery of input
  }
}

void Window::SetMessageHandler(MessageHandler handler) {
  handler_ = std::make_shared<const MessageHandler>(std::move(handler));
  auto adapter = std::make_shared<const MessageWindow::Handler>(
      [handler = handler_](unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
        return (*handler)(message, wParam, lParam).value_or(0);
      });
  std::lock_guard lock(Registry().mutex);
  if (WindowRecord* record = Registry().FindLocked(id_)) record->handler = std::move(adapter);
}

Window::~Window() {
  std::vector<WindowRecord> removed;  // declared first: destroyed after the lock is released
  std::lock_guard lock(Registry().mutex);
  removed = Registry().RemoveLocked(id_);
}

bool WindowExists(WindowId window) {
  return Update(window, [](WindowRecord&) {});
}

WindowId WindowParent(WindowId window) {
  WindowId parent = 0;
  Update(window, [&parent](WindowRecord& r) { parent = r.parent; });
  return parent;
}

bool SetWindowParent(WindowId window, WindowId parent) {
  std::lock_guard lock(Registry().mutex);
  auto& registry = Registry();
  WindowRecord* record = registry.FindLocked(window);
  if (record == nullptr) return false;
  // The new parent must exist and must not be the window or one of its descendants.
  for (WindowId ancestor = parent; ancestor != 0;) {
    const WindowRecord* up = registry.FindLocked(ancestor);
    if (up == nullptr || ancestor == window) return false;
    ancestor = up->parent;
  }
  record->parent = parent;
  return true;
}

Bounds WindowBounds(WindowId window) {
  Bounds bounds;
  Update(window, [&bounds](WindowRecord& r) { bounds = r.bounds; });
  return bounds;
}

bool SetWindowBounds(WindowId window, const Bounds& bounds) {
  bool resized = false;
  const bool updated = Update(window, [&bounds, &resized](WindowRecord& r) {
    const Bounds wanted = Sanitized(bounds);
    resized = wanted.width != r.bounds.width || wanted.height != r.bounds.height;
    r.bounds = wanted;
  });
  // As on Windows, a window whose size changes hears of it.
  if (resized) DeliverWindowInput(window, WindowInput::Resize);
  return updated;
}

bool ShowWindow(WindowId window, bool visible) {
  return Update(window, [visible](WindowRecord& r) { r.visible = visible; });
}

bool IsWindowVisible(WindowId window) {
  std::lock_guard lock(Registry().mutex);
  const WindowRecord* record = Registry().FindLocked(window);
  if (record == nullptr) return false;
  for (; record != nullptr; record = Registry().FindLocked(record->parent)) {
    if (!record->visible) return false;
  }
  return true;
}

bool EnableWindow(WindowId window, bool enabled) {
  return Update(window, [enabled](WindowRecord& r) { r.enabled = enabled; });
}

bool IsWindowEnabled(WindowId window) {
  bool enabled = false;
  Update(window, [&enabled](WindowRecord& r) { enabled = r.enabled; });
  return enabled;
}

}  // namespace lumora::platform

namespace lumora::platform {

bool PaintWindowTo(WindowId, std::uintptr_t) { return false; }

}  // namespace lumora::platform
