// FullScreenForm: a borderless, black, top-most top-level window for showing video
// over a whole monitor. It reports the keys that may end it and asks before it
// closes; when its window is destroyed (closed, destroyed with its owner, or with
// this object) it calls OnDestroy first, while its child windows still exist, so
// that they can be moved elsewhere. On Linux it is an in-process window like the
// others (see Window.h), and the keys and close requests come from the
// functions below, which the tests use as the user.
//
// Threads: main thread only. The handlers run on it and may not destroy the
// FullScreenForm object itself (its window they may).
#pragma once

#include <functional>
#include <memory>

#include "platform/MessageWindow.h"
#include "platform/Window.h"

namespace lumora::platform {

constexpr unsigned kCloseMessage = 0x10;  // WM_CLOSE: sent to a form, the close query decides

enum class FormKey {
  Escape,
  AltF4,  // followed, as on Windows, by a request to close
};

class FullScreenForm {
 public:
  struct Handlers {
    std::function<void(FormKey key)> onKey;
    std::function<bool()> onCloseQuery;  // true: the form may close; unset: it may
    std::function<void()> onDestroy;     // once, before the window goes
  };

  // Hidden until Show. `owner` (0: none) is the window it stays above and goes with.
  // Throws std::runtime_error when the system refuses to create it.
  FullScreenForm(WindowId owner, Handlers handlers);
  ~FullScreenForm();  // destroys the window when it still exists (OnDestroy runs)
  FullScreenForm(const FullScreenForm&) = delete;
  FullScreenForm& operator=(const FullScreenForm&) = delete;

  WindowId Id() const { return id_; }
  // Shows and activates the form.
  void Show();
  // Puts the form above the other windows and activates it, unless it is already
  // the active window.
  void BringToTop();
  // Asks the form to close (the close query decides) as the system's close would.
  void Close();

  struct State;  // the platform's own (its window procedure reaches it)

 private:
  WindowId id_ = 0;
  std::shared_ptr<State> state_;
};

// The owner of a top-level window (GetWindow with GW_OWNER); 0 for none, and
// always on Linux, whose windows have no owners.
WindowId WindowOwner(WindowId window);

// Delivers a key press to a form as the user would give it (on Windows by
// sending the key messages the system sends).
void DeliverFormKey(WindowId form, FormKey key);

}  // namespace lumora::platform
