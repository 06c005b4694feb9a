// Colour names and colour texts. Any thread: the tables are built once, on first
// use, under the language's guarantee for function-local statics.
#include "plugin/Colors.h"

#include <algorithm>

#include "plugin/Conversions.h"
#include "plugin/Vocabularies.h"

namespace lumora {

namespace {

// This is the largest value "R,G,B" can express; negative values (system colours) and larger ones
// (Default, None) are out of its reach.
constexpr Color kMaxRgb = 0xFFFFFF;

int ClampComponent(std::int32_t value) { return std::clamp<std::int32_t>(value, 0, 255); }

std::optional<Color> ParseRgb(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    // Every byte up to ' ' is dropped, even inside a number, so "2 55" reads as 255.
    if (static_cast<unsigned char>(c) > ' ') compact.push_back(c);
  }
  // Exactly two commas guarantee that SplitList yields three fields, so fields[0..2] below are in
  // range. An empty field then fails ParseInteger.
  if (std::count(compact.begin(), compact.end(), ',') != 2) return std::nullopt;
  const auto fields = SplitList(compact, ',');
  int components[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto value = ParseInteger(fields[i]);
    if (!value) return std::nullopt;
    components[i] = ClampComponent(*value);
  }
  // For example, "255,128,0" gives 255 + 128*256 = 33023.
  return components[0] + components[1] * 256 + components[2] * 65536;
}

std::string RgbText(Color color) {
  // This reverses ParseRgb: red is the low byte, so 33023 gives "255,128,0".
  return std::to_string(color & 0xFF) + ',' + std::to_string((color >> 8) & 0xFF) + ',' +
         std::to_string((color >> 16) & 0xFF);
}

// The entries' views point into names, which MakePrefixedTable fills completely before it takes
// any view, so no later growth moves the strings.
struct PrefixedTable {
  std::vector<std::string> names;  // the storage the entries' views point into
  std::vector<NamedColor> entries;
};

PrefixedTable MakePrefixedTable() {
  PrefixedTable table;
  const auto& plain = ColorNames();
  table.names.reserve(plain.size());
  for (const auto& color : plain) table.names.push_back("cl" + std::string(color.name));
  for (std::size_t i = 0; i < plain.size(); ++i) table.entries.push_back({table.names[i], plain[i].value});
  return table;
}

}  // namespace

const std::vector<NamedColor>& ColorNames() {
  // Red sits in the low byte, so "Red" is 0x0000FF. System colour index 25 has no name, so
  // ColorText writes it as a number.
  static const std::vector<NamedColor> names = {
      {"Black", 0x000000},
      {"Maroon", 0x000080},
      {"Green", 0x008000},
      {"Olive", 0x008080},
      {"Navy", 0x800000},
      {"Purple", 0x800080},
      {"Teal", 0x808000},
      {"Gray", 0x808080},
      {"Silver", 0xC0C0C0},
      {"Red", 0x0000FF},
      {"Lime", 0x00FF00},
      {"Yellow", 0x00FFFF},
      {"Blue", 0xFF0000},
      {"Fuchsia", 0xFF00FF},
      {"Aqua", 0xFFFF00},
      {"White", 0xFFFFFF},
      {"MoneyGreen", 0xC0DCC0},
      {"SkyBlue", 0xF0CAA6},
      {"Cream", 0xF0FBFF},
      {"MedGray", 0xA4A0A0},
      {"Default", 0x20000000},
      {"None", 0x1FFFFFFF},
      {"ScrollBar", SystemColor(0)},
      {"Background", SystemColor(1)},
      {"ActiveCaption", SystemColor(2)},
      {"InactiveCaption", SystemColor(3)},
      {"Menu", SystemColor(4)},
      {"Window", SystemColor(5)},
      {"WindowFrame", SystemColor(6)},
      {"MenuText", SystemColor(7)},
      {"WindowText", SystemColor(8)},
      {"CaptionText", SystemColor(9)},
      {"ActiveBorder", SystemColor(10)},
      {"InactiveBorder", SystemColor(11)},
      {"AppWorkSpace", SystemColor(12)},
      {"Highlight", SystemColor(13)},
      {"HighlightText", SystemColor(14)},
      {"BtnFace", SystemColor(15)},
      {"BtnShadow", SystemColor(16)},
      {"GrayText", SystemColor(17)},
      {"BtnText", SystemColor(18)},
      {"InactiveCaptionText", SystemColor(19)},
      {"BtnHighlight", SystemColor(20)},
      {"3DDkShadow", SystemColor(21)},
      {"3DLight", SystemColor(22)},
      {"InfoText", SystemColor(23)},
      {"InfoBk", SystemColor(24)},
      {"HotLight", SystemColor(26)},
      {"GradientActiveCaption", SystemColor(27)},
      {"GradientInactiveCaption", SystemColor(28)},
      {"MenuHighlight", SystemColor(29)},
      {"MenuBar", SystemColor(30)},
  };
  return names;
}

const std::vector<NamedColor>& PrefixedColorNames() {
  // The table is built on the first call from ColorNames, in the same order as that list.
  static const PrefixedTable table = MakePrefixedTable();
  return table.entries;
}

std::optional<Color> ColorFromName(std::string_view name) {
  for (const auto& color : ColorNames()) {
    // This is a linear search that returns the first match. Only unprefixed names are found, so
    // "clRed" fails here.
    if (EqualsIgnoringCase(color.name, name)) return color.value;
  }
  return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  // A plain integer is taken as the value, even outside 0..0xFFFFFF, so system colours can be
  // given as negative numbers. Texts with commas are not integers and go on to ParseRgb.
  if (const auto value = ParseInteger(text)) return *value;
  if (const auto named = ColorFromName(text)) return named;
  return ParseRgb(text);
}

std::string ColorText(Color color) {
  for (const auto& named : ColorNames()) {
    // A name wins over "R,G,B", so 0x0000FF is written as "Red", not "255,0,0".
    if (named.value == color) return std::string(named.name);
  }
  // For example, unnamed SystemColor(25) is written as -16777191.
  if (color < 0 || color > kMaxRgb) return std::to_string(color);
  return RgbText(color);
}

}  // namespace lumora
