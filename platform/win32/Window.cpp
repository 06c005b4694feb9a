// Visible windows on Windows: real windows of one class with the default window
// procedure, top-level (WS_OVERLAPPEDWINDOW) or children; the queries and changes
// work on any window handle, the host's included.
#include "platform/Window.h"

#include <windows.h>

#include <stdexcept>

#include "platform/win32/SystemErrorText.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowClass.h"

namespace lumora::platform {
namespace {

HWND Handle(WindowId window) { return reinterpret_cast<HWND>(window); }

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

const win32::WindowClass& PlainWindowClass() {
  static const win32::WindowClass windowClass(L"LumoraWindow", WindowProcedure,
                                              reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return windowClass;
}

bool HasChildStyle(HWND hwnd) { return (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) != 0; }

}  // namespace

// The window's handler, when it has one, sees a message first. The handler is
// kept alive for the call: it may destroy its own window.
struct WindowAccess {
  static Window* OwnerOf(HWND hwnd) { return reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }
  static std::shared_ptr<const Window::MessageHandler> HandlerOf(HWND hwnd) {
    const Window* owner = OwnerOf(hwnd);
    return owner == nullptr ? nullptr : owner->handler_;
  }
  // The input a message means, if any; asks for the leave notice on entering.
  static std::optional<WindowInput> InputOf(HWND hwnd, UINT message) {
    Window* owner = OwnerOf(hwnd);
    if (owner == nullptr || owner->inputHandler_ == nullptr) return std::nullopt;
    switch (message) {
      case WM_LBUTTONDBLCLK:
        return WindowInput::DoubleClick;
      case WM_LBUTTONUP:
        return WindowInput::Click;
      case WM_RBUTTONUP:
        return WindowInput::RightButtonUp;
      case WM_MBUTTONUP:
        return WindowInput::MiddleButtonUp;
      case WM_SIZE:
        return WindowInput::Resize;
      case WM_MOUSELEAVE:
        owner->mouseInside_ = false;
        return WindowInput::MouseLeave;
      case WM_MOUSEMOVE: {
        if (owner->mouseInside_) return WindowInput::MouseMove;
        owner->mouseInside_ = true;
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&track);
        return WindowInput::MouseEnter;
      }
      default:
        return std::nullopt;
    }
  }
  // Shows the window's own cursor over its client area; false when it has none.
  static bool ShowCursorOf(HWND hwnd, LPARAM hitTest) {
    const Window* owner = OwnerOf(hwnd);
    if (owner == nullptr || owner->cursor_ == nullptr || !owner->cursor_->IsLoaded()) return false;
    if (LOWORD(hitTest) != HTCLIENT) return false;
    ::SetCursor(static_cast<HCURSOR>(owner->cursor_->NativeHandle()));
    return true;
  }
  static std::shared_ptr<const Window::InputHandler> InputHandlerOf(HWND hwnd) {
    const Window* owner = OwnerOf(hwnd);
    return owner == nullptr ? nullptr : owner->inputHandler_;
  }
};

namespace {

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const auto handler = WindowAccess::HandlerOf(hwnd)) {
    try {
      if (const std::optional<std::intptr_t> answer = (*handler)(message, wParam, lParam)) return *answer;
    } catch (...) {
      return 0;  // nothing may unwind through the system's window procedure
    }
  }
  if (message == WM_SETCURSOR && WindowAccess::ShowCursorOf(hwnd, lParam)) return TRUE;
  if (const std::optional<WindowInput> input = WindowAccess::InputOf(hwnd, message)) {
    if (const auto handler = WindowAccess::InputHandlerOf(hwnd)) {
      try {
        (*handler)(*input);
      } catch (...) {
      }
    }
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

Window::Window(WindowId parent, const Bounds& bounds, const std::string& title, bool visible) {
  const auto& windowClass = PlainWindowClass();
  DWORD style = parent != 0 ? WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN : WS_OVERLAPPEDWINDOW;
  if (visible) style |= WS_VISIBLE;
  const std::wstring caption = win32::ToWide(title, CP_ACP);
  HWND hwnd = CreateWindowExW(0, windowClass.Name(), caption.c_str(), style, bounds.left, bounds.top, bounds.width,
                              bounds.height, Handle(parent), nullptr, windowClass.Module(), nullptr);
  if (hwnd == nullptr) throw std::runtime_error("cannot create a window: " + win32::SystemErrorText(GetLastError()));
  // Marks the window as this object's, so that the destructor never destroys a
  // window that took over the handle after ours was destroyed with its parent.
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  id_ = reinterpret_cast<WindowId>(hwnd);
}

void Window::SetMessageHandler(MessageHandler handler) {
  handler_ = std::make_shared<const MessageHandler>(std::move(handler));
}

void Window::SetInputHandler(InputHandler handler) {
  inputHandler_ = std::make_shared<const InputHandler>(std::move(handler));
}

void DeliverWindowInput(WindowId window, WindowInput input) {
  // MouseEnter and MouseMove are both a move: the first one over the window enters it.
  static constexpr UINT kMessageOf[] = {WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP,
                                        WM_MOUSEMOVE,     WM_MOUSELEAVE, WM_SIZE,      WM_MOUSEMOVE};
  if (WindowExists(window)) SendMessageW(Handle(window), kMessageOf[static_cast<int>(input)], 0, 0);
}

Window::~Window() {
  HWND hwnd = Handle(id_);
  if (IsWindow(hwnd) && GetWindowLongPtrW(hwnd, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this)) {
    DestroyWindow(hwnd);
  }
}

bool WindowExists(WindowId window) { return window != 0 && ::IsWindow(Handle(window)) != FALSE; }

WindowId WindowParent(WindowId window) {
  // GetParent would answer a top-level window's owner; only a child has a parent here.
  if (!WindowExists(window) || !HasChildStyle(Handle(window))) return 0;
  return reinterpret_cast<WindowId>(GetAncestor(Handle(window), GA_PARENT));
}

bool SetWindowParent(WindowId window, WindowId parent) {
  if (!WindowExists(window) || (parent != 0 && !WindowExists(parent))) return false;
  HWND hwnd = Handle(window);
  // A window may not go inside itself or its own descendants.
  for (HWND up = Handle(parent); up != nullptr; up = HasChildStyle(up) ? GetAncestor(up, GA_PARENT) : nullptr) {
    if (up == hwnd) return false;
  }
  // A window that turns from top-level into child or back takes that kind's frame,
  // as the constructor gives it: a caption bar inside a host's Rectangle would
  // take room and impose the minimum size of a top-level window.
  const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  constexpr LONG_PTR kTopLevelFrame = WS_OVERLAPPEDWINDOW | WS_POPUP;
  LONG_PTR wanted = style;
  if (parent != 0 && (style & WS_CHILD) == 0) wanted = (style & ~kTopLevelFrame) | WS_CHILD;
  if (parent == 0 && (style & WS_CHILD) != 0) wanted = (style & ~WS_CHILD) | WS_OVERLAPPEDWINDOW;
  if (wanted != style) SetWindowLongPtrW(hwnd, GWL_STYLE, wanted);
  // The previous parent may be null, so only the error value tells failure.
  SetLastError(ERROR_SUCCESS);
  if (SetParent(hwnd, Handle(parent)) == nullptr && GetLastError() != ERROR_SUCCESS) {
    if (wanted != style) SetWindowLongPtrW(hwnd, GWL_STYLE, style);
    return false;
  }
  if (wanted != style) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  return true;
}

Bounds WindowBounds(WindowId window) {
  RECT rect;
  if (!WindowExists(window) || !GetWindowRect(Handle(window), &rect)) return {};
  // Screen coordinates; a child's are made relative to its parent's client area.
  if (const WindowId parent = WindowParent(window); parent != 0) {
    MapWindowPoints(HWND_DESKTOP, Handle(parent), reinterpret_cast<POINT*>(&rect), 2);
  }
  return Bounds{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool SetWindowBounds(WindowId window, const Bounds& bounds) {
  if (!WindowExists(window)) return false;
  return MoveWindow(Handle(window), bounds.left, bounds.top, bounds.width, bounds.height, TRUE) != FALSE;
}

bool ShowWindow(WindowId window, bool visible) {
  if (!WindowExists(window)) return false;
  // The answer of ShowWindow is the previous visibility, not success.
  ::ShowWindow(Handle(window), visible ? SW_SHOW : SW_HIDE);
  return true;
}

bool IsWindowVisible(WindowId window) { return WindowExists(window) && ::IsWindowVisible(Handle(window)) != FALSE; }

bool EnableWindow(WindowId window, bool enabled) {
  if (!WindowExists(window)) return false;
  // The answer of EnableWindow is the previous state, not success.
  ::EnableWindow(Handle(window), enabled ? TRUE : FALSE);
  return true;
}

bool IsWindowEnabled(WindowId window) { return WindowExists(window) && ::IsWindowEnabled(Handle(window)) != FALSE; }

}  // namespace lumora::platform

namespace lumora::platform {

bool PaintWindowTo(WindowId window, std::uintptr_t deviceContext) {
  if (!WindowExists(window) || deviceContext == 0) return false;
  SendMessageW(Handle(window), WM_PRINT, static_cast<WPARAM>(deviceContext),
               PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND | PRF_NONCLIENT);
  return true;
}

}  // namespace lumora::platform
