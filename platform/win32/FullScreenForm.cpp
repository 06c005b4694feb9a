// The full-screen form on Windows: a WS_POPUP window with WS_EX_TOPMOST over a
// black class brush. Its procedure finds the form's state through GWLP_USERDATA;
// Alt+F4 goes on to the default procedure, which turns it into WM_CLOSE.
#include "platform/FullScreenForm.h"

#include <windows.h>

#include <stdexcept>
#include <utility>

#include "platform/win32/SystemErrorText.h"
#include "platform/win32/WindowClass.h"

namespace lumora::platform {

struct FullScreenForm::State {
  Handlers handlers;
  HWND hwnd = nullptr;
  bool destroyed = false;  // OnDestroy has run

  void Destroying() {
    if (destroyed) return;
    destroyed = true;
    if (handlers.onDestroy) handlers.onDestroy();
  }
};

namespace {

using SharedState = std::shared_ptr<FullScreenForm::State>;

// A copy keeps the state alive while a handler runs.
SharedState StateOf(HWND hwnd) {
  const auto* slot = reinterpret_cast<const SharedState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return slot == nullptr ? nullptr : *slot;
}

LRESULT CALLBACK FormProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const SharedState state = StateOf(hwnd);
  if (state == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  try {
    switch (message) {
      case WM_KEYDOWN:
        if (wParam == VK_ESCAPE && state->handlers.onKey) {
          state->handlers.onKey(FormKey::Escape);
          return 0;
        }
        break;
      case WM_SYSKEYDOWN:
        if (wParam == VK_F4 && (lParam & (1 << 29)) != 0 && state->handlers.onKey) {
          state->handlers.onKey(FormKey::AltF4);
        }
        break;  // the default procedure makes the close request
      case WM_CLOSE:
        if (!state->handlers.onCloseQuery || state->handlers.onCloseQuery()) {
          state->Destroying();
          DestroyWindow(hwnd);
        }
        return 0;
      case WM_DESTROY:
        // Destroyed from elsewhere (with its owner): the children are still there.
        state->Destroying();
        return 0;
      default:
        break;
    }
  } catch (...) {
    return 0;  // nothing may unwind through the system's window procedure
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

const win32::WindowClass& FormClass() {
  static const win32::WindowClass windowClass(L"LumoraFullScreenForm", FormProcedure,
                                              static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  return windowClass;
}

}  // namespace

FullScreenForm::FullScreenForm(WindowId owner, Handlers handlers) : state_(std::make_shared<State>()) {
  state_->handlers = std::move(handlers);
  const auto& windowClass = FormClass();
  HWND hwnd = CreateWindowExW(WS_EX_TOPMOST, windowClass.Name(), L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 0, 0,
                              reinterpret_cast<HWND>(owner), nullptr, windowClass.Module(), nullptr);
  if (hwnd == nullptr) {
    throw std::runtime_error("cannot create the full-screen form: " + win32::SystemErrorText(GetLastError()));
  }
  state_->hwnd = hwnd;
  // The window points at this object's slot, which outlives it (see the destructor).
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state_));
  id_ = reinterpret_cast<WindowId>(hwnd);
}

FullScreenForm::~FullScreenForm() {
  HWND hwnd = state_->hwnd;
  // Only the window this object made: the handle may since name another window.
  if (IsWindow(hwnd) && GetWindowLongPtrW(hwnd, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(&state_)) {
    state_->Destroying();
    DestroyWindow(hwnd);
  }
}

void FullScreenForm::Show() {
  HWND hwnd = state_->hwnd;
  if (!IsWindow(hwnd)) return;
  ::ShowWindow(hwnd, SW_SHOW);
  SetForegroundWindow(hwnd);
}

void FullScreenForm::BringToTop() {
  HWND hwnd = state_->hwnd;
  if (!IsWindow(hwnd) || GetForegroundWindow() == hwnd) return;
  SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(hwnd);
}

void FullScreenForm::Close() {
  if (IsWindow(state_->hwnd)) SendMessageW(state_->hwnd, WM_CLOSE, 0, 0);
}

WindowId WindowOwner(WindowId window) {
  if (window == 0 || !IsWindow(reinterpret_cast<HWND>(window))) return 0;
  return reinterpret_cast<WindowId>(GetWindow(reinterpret_cast<HWND>(window), GW_OWNER));
}

void DeliverFormKey(WindowId form, FormKey key) {
  HWND hwnd = reinterpret_cast<HWND>(form);
  if (!IsWindow(hwnd)) return;
  if (key == FormKey::Escape) {
    SendMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 1);
  } else {
    SendMessageW(hwnd, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
  }
}

}  // namespace lumora::platform
