// Colour texts: parsing, writing back, the two name tables.
#include "plugin/Colors.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora {
namespace {

// Packs red into the low byte: Rgb(1, 2, 3) = 1 + 2*256 + 3*65536 = 197121.
constexpr Color Rgb(int red, int green, int blue) { return red + green * 256 + blue * 65536; }

// Accepted forms are a signed decimal integer, a name in any case, or three comma-separated
// components that are trimmed and clamped to 0..255, as in "300, -5 ,7" giving Rgb(255, 0, 7). A
// leading space before an integer, hex, too few or too many components, an empty component and a
// fraction are all refused.
TEST(ColorsTest, ParsesIntegersNamesAndComponents) {
  const struct {
    const char* text;
    std::optional<Color> color;
  } cases[] = {
      {"255", Rgb(255, 0, 0)},
      {"-16777216", SystemColor(0)},
      {"-16777191", SystemColor(25)},
      {"+65280", Rgb(0, 255, 0)},
      {"red", Rgb(255, 0, 0)},
      {"MONEYGREEN", 0xC0DCC0},
      {"3ddkshadow", SystemColor(21)},
      {"None", 0x1FFFFFFF},
      {"1,2,3", Rgb(1, 2, 3)},
      {"300, -5 ,7", Rgb(255, 0, 7)},
      {" 10 ,\t20, 30 ", Rgb(10, 20, 30)},
      {"0,0,0", 0},
      {"clRed", std::nullopt},  // the prefixed names are the editor's, not parameter texts
      {"", std::nullopt},
      {" 255", std::nullopt},
      {"0xFF", std::nullopt},
      {"4278190080", std::nullopt},  // beyond 32 bits
      {"1,2", std::nullopt},
      {"1,2,3,4", std::nullopt},
      {"1,,3", std::nullopt},
      {"1,2,x", std::nullopt},
      {"1.5,2,3", std::nullopt},
      {"1,2,99999999999", std::nullopt},
      {",,", std::nullopt},
      {"Reddish", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseColor(c.text), c.color) << '"' << c.text << '"';
}

// Each written text must also parse back to the same value, which the second check in the loop
// enforces.
TEST(ColorsTest, WritesNamesOrComponents) {
  const struct {
    Color color;
    const char* text;
  } cases[] = {
      {255, "Red"},
      {0, "Black"},
      {Rgb(1, 2, 3), "1,2,3"},
      {Rgb(255, 255, 254), "255,255,254"},
      {SystemColor(15), "BtnFace"},
      {0x20000000, "Default"},
      // No name and no room in "R,G,B": the integer, so that it reads back unchanged.
      {SystemColor(25), "-16777191"},
      {0x12345678, "305419896"},
      {-1, "-1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColorText(c.color), c.text) << c.color;
    EXPECT_EQ(ParseColor(ColorText(c.color)), c.color) << c.text;
  }
}

TEST(ColorsTest, EveryNamedColorRoundTrips) {
  // Both name tables must hold 52 entries.
  ASSERT_EQ(ColorNames().size(), 52u);
  for (const auto& named : ColorNames()) {
    EXPECT_EQ(ColorText(named.value), named.name);
    EXPECT_EQ(ParseColor(named.name), named.value) << named.name;
    // A named colour read back from its plain decimal form must give the same value, so names only
    // add to the integer form.
    EXPECT_EQ(ParseColor(std::to_string(named.value)), named.value) << named.name;
  }
}

TEST(ColorsTest, PrefixedTableMirrorsThePlainOne) {
  const auto& plain = ColorNames();
  const auto& prefixed = PrefixedColorNames();
  ASSERT_EQ(prefixed.size(), 52u);
  EXPECT_EQ(prefixed.front().name, "clBlack");
  EXPECT_EQ(prefixed.back().name, "clMenuBar");
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(prefixed[i].name, "cl" + std::string(plain[i].name));
    EXPECT_EQ(prefixed[i].value, plain[i].value);
  }
  // Comparing addresses shows that PrefixedColorNames returns the same table object on each call.
  EXPECT_EQ(&PrefixedColorNames(), &prefixed);  // built once; the views stay valid
}

// Only letter case is ignored: spaces, the cl prefix and number texts are not names here.
TEST(ColorsTest, ColorFromNameIgnoresCaseOnly) {
  EXPECT_EQ(ColorFromName("hotlight"), SystemColor(26));
  EXPECT_EQ(ColorFromName("Hot Light"), std::nullopt);
  EXPECT_EQ(ColorFromName("clHotLight"), std::nullopt);
  EXPECT_EQ(ColorFromName("255"), std::nullopt);
}

// Each input is 1 << 20 = 1048576 bytes; the last one is filled by a multiplicative pattern, and
// all three must simply be refused.
TEST(ColorsTest, HugeAndArbitraryTextsFail) {
  EXPECT_EQ(ParseColor(std::string(1 << 20, '9')), std::nullopt);
  EXPECT_EQ(ParseColor(std::string(1 << 20, ',')), std::nullopt);
  std::string bytes(1 << 20, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
  EXPECT_EQ(ParseColor(bytes), std::nullopt);
}

}  // namespace
}  // namespace lumora
