// qvVlcColorBox: the colour dialog. The author gives an initial colour and a
// result variable; the variable receives the chosen colour's text, or an empty
// text when the user cancels. The dialog remembers the last colour chosen and its
// 16 custom colours for as long as the plug-in is loaded. It needs no qvVlcInit.
//
// Main thread: the dialog is modal and runs the thread's messages while it is
// open.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/ColorDialog.h"
#include "plugin/ActionParams.h"

namespace lumora {

// What the dialog remembers between actions, as plain RGB values. Module-level;
// tests reset it by assigning {}.
struct ColorBoxMemory {
  std::uint32_t lastColor = 0;  // black until a colour is chosen
  std::array<std::uint32_t, 16> customColors{};
};
ColorBoxMemory& ColorBoxState();

struct ColorDialogStart {
  std::uint32_t rgb = 0;
  bool fullOpen = false;  // with the custom-colour editor
};

// Where the dialog starts for the action's initial-colour text. The text counts
// when it is a colour name without prefix or "R,G,B"; an integer text does not (it
// is a colour value elsewhere, not here), and neither does anything else: the
// dialog then starts on `lastColor`. A system colour starts on its current RGB.
// The dialog opens with only the basic palette when red, green and blue are each
// one of 0, 64, 128, 160, 192 and 255, and fully otherwise.
ColorDialogStart ColorDialogStartFor(std::string_view initialText, std::uint32_t lastColor);

// The dialog the action shows: platform::ShowColorDialog, unless a test put a
// stand-in here (and puts the real one back).
using ColorDialogFunction = std::function<std::optional<std::uint32_t>(const platform::ColorDialogRequest&)>;
ColorDialogFunction& ColorBoxDialog();

// qvVlcColorBox: initial colour, result variable. Answers 1, also when it only
// reports a missing result variable (code 23).
bool QvVlcColorBox(const ActionParams& params);

}  // namespace lumora
