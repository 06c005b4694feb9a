// The system's colour dialog and the current RGB values of the system colours.
//
// On Windows the dialog is the standard common dialog, modal: ShowColorDialog
// returns when the user closes it, and the calling thread's messages (timers,
// posted work) keep running meanwhile. On Linux no dialog can exist: the request
// answers as if the user had cancelled, and the system colours are Windows'
// classic defaults.
//
// Threads: main thread only (the dialog belongs to the calling thread).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/MessageWindow.h"

namespace lumora::platform {

// Colours here are plain RGB values: red + green*256 + blue*65536, top byte 0.
struct ColorDialogRequest {
  std::uint32_t initialRgb = 0;  // the colour the dialog starts on
  bool fullOpen = false;         // open with the custom-colour editor shown
  // The 16 custom colours the dialog offers. Read before it opens and written back
  // when it closes (also when cancelled: the user's additions are kept). Owned by
  // the caller; null offers 16 black ones and keeps nothing.
  std::array<std::uint32_t, 16>* customColors = nullptr;
  // The host's main window, or 0. The dialog's owner is the owner of this window;
  // when there is none (no host window, or a host window without an owner), the
  // root owner of the calling thread's active window, which may be none.
  WindowId hostWindow = 0;
};

// Whether this system can show the dialog at all (false on Linux, where every
// request answers as cancelled).
extern const bool kColorDialogAvailable;

// Shows the dialog, placed on its first showing: horizontally centred on the
// screen, vertically with a third of the room the dialog leaves free above it.
// The chosen colour on OK; nullopt when the user cancels or the dialog cannot be
// shown.
std::optional<std::uint32_t> ShowColorDialog(const ColorDialogRequest& request);

// The current RGB value of Windows system colour `index` (COLOR_BTNFACE is 15);
// 0 for an index the system does not know.
std::uint32_t SystemColorRgb(int index);

}  // namespace lumora::platform
