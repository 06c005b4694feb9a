/*
 * Handles the full-screen form's side: the form's handlers send key presses, close checks and its
 * destruction back into this object, and a timer hides the cursor after the mouse rests. Each
 * ShowCursor call is tallied in cursorCalls_, so Destroying can undo them after handing the video
 * back, then post the message that makes the player drop this object.
 */
#include "players/FullScreenDisplay.h"

#include <utility>

#include "platform/Screen.h"

namespace lumora {

TFullScreenDisplay::TFullScreenDisplay(platform::WindowId owner, platform::WindowId playerWindow,
                                       std::intptr_t identity, std::function<void()> giveBack)
    : playerWindow_(playerWindow),
      identity_(identity),
      giveBack_(std::move(giveBack)),
      form_(owner, platform::FullScreenForm::Handlers{
                       [this](platform::FormKey key) { KeyPressed(key); },
                       [this] { return mayClose_; },
                       [this] { Destroying(); },
                   }) {
  // The timer starts off; only SetHideCursor(true) or a mouse move while hiding is on starts it.
  hideTimer_.SetEnabled(false);
  hideTimer_.SetInterval(static_cast<unsigned>(hideTimeOut_));
  hideTimer_.OnTimer = [this](TBassTimer&) { HideTimerFired(); };
}

TFullScreenDisplay::~TFullScreenDisplay() = default;

platform::Bounds TFullScreenDisplay::CoverMonitor() {
  const platform::Bounds monitor = platform::MonitorBounds(form_.Id());
  platform::SetWindowBounds(form_.Id(), monitor);
  return monitor;
}

void TFullScreenDisplay::KeyPressed(platform::FormKey key) {
  if (key == platform::FormKey::Escape) {
    // Set before Close, so the form's close check lets this close through.
    mayClose_ = true;
    userExit_ = true;
    Close();
  } else {
    mayClose_ = false;  // the close request that follows Alt+F4 is refused
  }
}

void TFullScreenDisplay::SetHideCursor(bool hide) {
  if (hide == hideCursor_) return;
  hideCursor_ = hide;
  hideTimer_.SetEnabled(hide);
  if (!hide) MakeCursorVisible();
}

void TFullScreenDisplay::SetHideTimeOut(int milliseconds) {
  if (milliseconds <= 0) return;
  hideTimeOut_ = milliseconds;
  hideTimer_.SetInterval(static_cast<unsigned>(milliseconds));
}

void TFullScreenDisplay::MouseMoved() {
  hideTimer_.SetEnabled(false);
  MakeCursorVisible();
  if (hideCursor_) hideTimer_.SetEnabled(true);
}

void TFullScreenDisplay::HideTimerFired() {
  // Stops itself on each firing; the next mouse move arms it again.
  hideTimer_.SetEnabled(false);
  if (hideCursor_) {
    MakeCursorHidden();
  } else {
    MakeCursorVisible();
  }
}

void TFullScreenDisplay::MakeCursorVisible() {
  // Raises until the returned count is non-negative: from -2, the calls give -1 then 0, and
  // cursorCalls_ ends at 2.
  int count = platform::ShowCursor(true);
  ++cursorCalls_;
  while (count < 0) {
    count = platform::ShowCursor(true);
    ++cursorCalls_;
  }
  // Shown already before: take back the extra raise rather than let the count climb.
  while (count > 0 && cursorCalls_ > 0) {
    count = platform::ShowCursor(false);
    --cursorCalls_;
  }
}

void TFullScreenDisplay::MakeCursorHidden() {
  int count = 0;
  // Lowers until the count goes negative: from 0, one call gives -1 and cursorCalls_ drops by one.
  do {
    count = platform::ShowCursor(false);
    --cursorCalls_;
  } while (count >= 0);
}

void TFullScreenDisplay::Destroying() {
  showing_ = false;
  hideTimer_.SetEnabled(false);
  // Before the count is restored and the message posted, the panel leaves the dying form.
  if (giveBack_) giveBack_();
  // The display count as the form found it.
  for (; cursorCalls_ < 0; ++cursorCalls_) platform::ShowCursor(true);
  for (; cursorCalls_ > 0; --cursorCalls_) platform::ShowCursor(false);
  platform::PostMessageTo(playerWindow_, kFullScreenClosedMessage, 0, identity_);
}

}  // namespace lumora
