// TFullScreenDisplay: the form a player's video goes into for full screen. It
// covers the monitor it is on, stays above the other windows, and hides the mouse
// cursor a while after the last mouse move. Esc ends it (the user's exit); Alt+F4
// and other close requests are refused unless the player asked it to close.
//
// The player moves its video in and out; the form only tells it when to take the
// video back: when the form's window is destroyed (closed, destroyed with the
// host's window, or with this object) it calls the give-back handler and then
// posts kFullScreenClosedMessage with its identity to the player's window, on
// which the player forgets (destroys) this object.
//
// Cursor hiding leaves the cursor's display count as it found it: every
// ShowCursor call the form makes is undone when the form goes, and showing the
// cursor never raises the count above where it was.
//
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/FullScreenForm.h"
#include "platform/MessageWindow.h"
#include "support/BassTimer.h"

namespace lumora {

// Posted to the player's window when the form has gone: the form's identity in
// the second word.
constexpr unsigned kFullScreenClosedMessage = platform::kUserMessageBase + 253;  // 1277

class TFullScreenDisplay {
 public:
  // `owner`: the window the form stays above (0: none).
  TFullScreenDisplay(platform::WindowId owner, platform::WindowId playerWindow, std::intptr_t identity,
                     std::function<void()> giveBack);
  ~TFullScreenDisplay();  // destroys the form's window if it still exists
  TFullScreenDisplay(const TFullScreenDisplay&) = delete;
  TFullScreenDisplay& operator=(const TFullScreenDisplay&) = delete;

  platform::WindowId Window() const { return form_.Id(); }
  std::intptr_t Identity() const { return identity_; }
  // Whether the form's window still exists (it goes before this object).
  bool Showing() const { return showing_; }

  // Sizes the form to the monitor it is on and answers that size.
  platform::Bounds CoverMonitor();
  void Show() { form_.Show(); }
  void BringToTop() { form_.BringToTop(); }
  // Closing is allowed only while MayClose holds.
  bool MayClose() const { return mayClose_; }
  void SetMayClose(bool mayClose) { mayClose_ = mayClose; }
  // Whether the user ended full screen (Esc).
  bool UserExit() const { return userExit_; }
  void Close() { form_.Close(); }

  bool HideCursor() const { return hideCursor_; }
  // Starts or stops the hide timer with it; clearing it shows the cursor at once.
  void SetHideCursor(bool hide);
  int HideTimeOut() const { return hideTimeOut_; }
  // Values <= 0 are ignored; a running timer keeps running with the new time.
  void SetHideTimeOut(int milliseconds);
  // The mouse moved over the video: show the cursor and start the wait anew.
  void MouseMoved();

 private:
  void KeyPressed(platform::FormKey key);
  void HideTimerFired();
  void Destroying();
  // Show or hide the cursor, counting what this form did to the display count.
  void MakeCursorVisible();
  void MakeCursorHidden();

  platform::WindowId playerWindow_;
  std::intptr_t identity_;
  std::function<void()> giveBack_;
  bool mayClose_ = false;
  bool userExit_ = false;
  bool hideCursor_ = false;
  int hideTimeOut_ = 2000;
  bool showing_ = true;
  int cursorCalls_ = 0;  // ShowCursor(true) calls minus ShowCursor(false) calls
  TBassTimer hideTimer_;
  platform::FullScreenForm form_;  // last: its handlers use the members above
};

}  // namespace lumora
