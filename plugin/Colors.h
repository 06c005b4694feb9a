// Colour values and their texts in action parameters and host variables. A colour is
// red + green*256 + blue*65536; a value whose top byte is 0xFF is the Windows system
// colour whose index is the low byte (as a signed 32-bit value such colours are
// negative: ScrollBar is -16777216). Named colours are written by name, others as
// "R,G,B".
//
// Pure functions over constant tables: any thread. The tables and their names live
// for the life of the process.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

using Color = std::int32_t;

// The colour of Windows system colour `index` (0xFF000000 + index).
constexpr Color SystemColor(int index) { return -0x1000000 + index; }

// Tries, in order: a decimal integer (see ParseInteger), which is the value itself;
// a colour name without prefix, any letter case; "R,G,B", where blanks and control
// characters anywhere are dropped, exactly three comma-separated decimal integers are
// required and each is clamped to 0..255 ("300, -5 ,7" is red 255, green 0, blue 7).
// Anything else fails.
std::optional<Color> ParseColor(std::string_view text);

// The colour's name when it has one, else "R,G,B" in decimal. A value that "R,G,B"
// cannot hold (a top byte other than 0, an unnamed system colour) is written as its
// signed decimal integer instead, so that every text reads back as the same value.
std::string ColorText(Color color);

// One of the 52 names without prefix, any letter case.
std::optional<Color> ColorFromName(std::string_view name);

struct NamedColor {
  std::string_view name;
  Color value;
};

// The 52 named colours without prefix ("Black" ... "MenuBar"), in table order.
const std::vector<NamedColor>& ColorNames();

// The same 52 entries with the prefix "cl" ("clBlack" ...), in the same order.
const std::vector<NamedColor>& PrefixedColorNames();

}  // namespace lumora
