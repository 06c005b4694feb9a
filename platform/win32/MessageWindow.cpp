// Message windows on Windows: message-only windows (parent HWND_MESSAGE) of one
// class whose procedure finds the handler through GWLP_USERDATA. The system's
// thread message queue does the rest: PostMessage from any thread, dispatch on
// the thread that created the window (the main thread).
#include "platform/MessageWindow.h"

#include <windows.h>

#include <stdexcept>
#include <utility>

#include "platform/win32/SystemErrorText.h"
#include "platform/win32/WindowClass.h"

namespace lumora::platform {
namespace {

using SharedHandler = std::shared_ptr<const MessageWindow::Handler>;

LRESULT CALLBACK MessageWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until CreateWindowEx has returned and again once destruction has begun:
  // creation and destruction messages go to the default procedure.
  const auto* slot = reinterpret_cast<const SharedHandler*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (slot == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  // A copy keeps the handler alive should it destroy its own window.
  const SharedHandler handler = *slot;
  if (!*handler) return 0;
  try {
    return (*handler)(message, wParam, lParam);
  } catch (...) {
    return 0;  // an exception cannot unwind through the system's frames
  }
}

const win32::WindowClass& MessageWindowClass() {
  static const win32::WindowClass windowClass(L"LumoraMessageWindow", MessageWindowProcedure, nullptr);
  return windowClass;
}

enum class Taken { Nothing, Message, Quit };

// Takes one queued message (for `window` only, unless null) and dispatches it.
Taken TakeAndDispatch(HWND window) {
  MSG msg;
  if (!PeekMessageW(&msg, window, 0, 0, PM_REMOVE)) return Taken::Nothing;
  if (msg.message == WM_QUIT) {
    // Not ours to act on: put it back for the host's own loop and stop pumping.
    PostQuitMessage(static_cast<int>(msg.wParam));
    return Taken::Quit;
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  return Taken::Message;
}

}  // namespace

struct MessageWindow::State {
  SharedHandler handler;
};

MessageWindow::MessageWindow(Handler handler) : state_(std::make_unique<State>()) {
  state_->handler = std::make_shared<const Handler>(std::move(handler));
  const auto& windowClass = MessageWindowClass();
  HWND hwnd = CreateWindowExW(0, windowClass.Name(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              windowClass.Module(), nullptr);
  if (hwnd == nullptr) {
    throw std::runtime_error("cannot create a message window: " + win32::SystemErrorText(GetLastError()));
  }
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state_->handler));
  id_ = reinterpret_cast<WindowId>(hwnd);
}

MessageWindow::~MessageWindow() {
  HWND hwnd = reinterpret_cast<HWND>(id_);
  // Only the window this object made: a handle that stopped existing may since name another window.
  if (IsWindow(hwnd) &&
      GetWindowLongPtrW(hwnd, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(&state_->handler)) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
  }
}

bool PostMessageTo(WindowId window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (window == 0) return false;  // PostMessage would treat 0 as "this thread"
  return PostMessageW(reinterpret_cast<HWND>(window), message, wParam, lParam) != FALSE;
}

std::intptr_t SendMessageTo(WindowId window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (window == 0) return 0;
  return SendMessageW(reinterpret_cast<HWND>(window), message, wParam, lParam);
}

void PumpWindowMessages(WindowId window) {
  // PeekMessage with a null window would take every window's messages.
  if (window == 0) return;
  while (TakeAndDispatch(reinterpret_cast<HWND>(window)) == Taken::Message) {
  }
}

void RunMessageLoop(int milliseconds) {
  const DWORD duration = milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0;
  const DWORD start = GetTickCount();  // unsigned differences stay right across the counter's wrap
  for (;;) {
    const Taken taken = TakeAndDispatch(nullptr);
    if (taken == Taken::Quit) return;
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= duration) return;
    if (taken == Taken::Message) continue;
    // MWMO_INPUTAVAILABLE also wakes for messages that arrived before the wait began.
    MsgWaitForMultipleObjectsEx(0, nullptr, duration - elapsed, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

void PumpPendingMessages() {
  while (TakeAndDispatch(nullptr) == Taken::Message) {
  }
}

void WaitForMessages(int milliseconds) {
  // MWMO_INPUTAVAILABLE also returns for messages that arrived before the wait began.
  MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0, QS_ALLINPUT,
                              MWMO_INPUTAVAILABLE);
}

}  // namespace lumora::platform
