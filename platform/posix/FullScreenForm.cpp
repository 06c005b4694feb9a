// The full-screen form on Linux: a top-level record in the window registry (see
// WindowRegistry.h for the lock) whose handler answers the messages Windows would
// send it: the key messages and the close request.
#include "platform/FullScreenForm.h"

#include <utility>
#include <vector>

#include "platform/posix/WindowRegistry.h"

namespace lumora::platform {
namespace {

constexpr unsigned kKeyDownMessage = 0x100;     // WM_KEYDOWN
constexpr unsigned kSysKeyDownMessage = 0x104;  // WM_SYSKEYDOWN
constexpr std::uintptr_t kEscapeKey = 0x1B;     // VK_ESCAPE
constexpr std::uintptr_t kF4Key = 0x73;         // VK_F4
constexpr std::intptr_t kAltDown = 1 << 29;     // the context bit of a key message

}  // namespace

struct FullScreenForm::State {
  Handlers handlers;
  WindowId id = 0;
  bool destroyed = false;

  void Destroy() {
    if (destroyed) return;
    destroyed = true;
    if (handlers.onDestroy) handlers.onDestroy();
    std::vector<posix::WindowRecord> removed;  // destroyed after the lock is released
    std::lock_guard lock(posix::Registry().mutex);
    removed = posix::Registry().RemoveLocked(id);
  }

  std::intptr_t Handle(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (message == kKeyDownMessage && wParam == kEscapeKey && handlers.onKey) {
      handlers.onKey(FormKey::Escape);
    } else if (message == kSysKeyDownMessage && wParam == kF4Key && (lParam & kAltDown) != 0) {
      if (handlers.onKey) handlers.onKey(FormKey::AltF4);
      Handle(kCloseMessage, 0, 0);  // what Windows' default procedure does with Alt+F4
    } else if (message == kCloseMessage) {
      if (!handlers.onCloseQuery || handlers.onCloseQuery()) Destroy();
    }
    return 0;
  }
};

FullScreenForm::FullScreenForm(WindowId owner, Handlers handlers) : state_(std::make_shared<State>()) {
  (void)owner;  // Linux windows have no owners
  state_->handlers = std::move(handlers);
  posix::WindowRecord record;
  record.title = "full screen";
  record.handler = std::make_shared<const MessageWindow::Handler>(
      [state = state_](unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
        return state->Handle(message, wParam, lParam);
      });
  std::lock_guard lock(posix::Registry().mutex);
  id_ = posix::Registry().AddLocked(std::move(record));
  state_->id = id_;
}

FullScreenForm::~FullScreenForm() { state_->Destroy(); }

void FullScreenForm::Show() { ShowWindow(id_, true); }

void FullScreenForm::BringToTop() {}  // one screen without others' windows: it is on top

void FullScreenForm::Close() { SendMessageTo(id_, kCloseMessage, 0, 0); }

WindowId WindowOwner(WindowId) { return 0; }

void DeliverFormKey(WindowId form, FormKey key) {
  if (key == FormKey::Escape) {
    SendMessageTo(form, kKeyDownMessage, kEscapeKey, 1);
  } else {
    SendMessageTo(form, kSysKeyDownMessage, kF4Key, 1 | kAltDown);
  }
}

}  // namespace lumora::platform
