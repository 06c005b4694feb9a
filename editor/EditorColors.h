// Colour texts as the editor's colour field and colour grid rows read and write
// them. The editor accepts more than action parameters do: besides a decimal
// value, a plain name and "R,G,B" (plugin/Colors.h), also the prefixed names
// ("clRed"). What it writes is always ColorText: the plain name when the colour has
// one, else "R,G,B".
//
// Pure functions: any thread.
#pragma once

#include <optional>
#include <string_view>

#include "plugin/Colors.h"

namespace lumora::editor {

constexpr Color kBlack = 0;

// The colour `text` stands for, or `fallback` when it stands for none.
Color EditorTextToColor(std::string_view text, Color fallback);

// The host's answer to a colour request: a decimal integer, blanks around it
// allowed; anything else is no colour.
std::optional<Color> ParseColorReply(std::string_view reply);

}  // namespace lumora::editor
