// The colour arithmetic of the painted panels.
#include "platform/ColorShades.h"

#include <gtest/gtest.h>

namespace lumora::platform {
namespace {

// The expected values fit adding the percentage of each channel's distance to 255. For black at 1
// %, that is 2.55, so 2 (0x02) truncated and 3 rounded. At 45 %, it is 114.75, giving 0x72 and
// 0x73. For 0xFF9933 at 1 %, 0x99 gains 1.02 and 0x33 gains 2.04, so both methods give 0xFF9A35.
TEST(ColorShadesTest, LighteningTruncatesOrRoundsAndClampsItsPercentage) {
  const struct {
    std::uint32_t color;
    int percent;
    std::uint32_t truncated;
    std::uint32_t rounded;
  } cases[] = {
      {0x000000, 1, 0x020202, 0x030303},
      {0xFF9933, 1, 0xFF9A35, 0xFF9A35},
      {0x000000, 45, 0x727272, 0x737373},
      {0x808080, 0, 0x808080, 0x808080},
      {0x808080, -5, 0x808080, 0x808080},
      {0x102030, 100, 0xFFFFFF, 0xFFFFFF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LightenTruncated(c.color, c.percent), c.truncated) << std::hex << c.color << " " << c.percent;
    EXPECT_EQ(LightenRounded(c.color, c.percent), c.rounded) << std::hex << c.color << " " << c.percent;
  }
  EXPECT_EQ(LightenTruncated(0x102030, 150), 0xFFFFFFu);  // above 100 counts as 100
  // The default accent of black equals the truncated 1 % lightening shown above.
  EXPECT_EQ(DefaultAccent(0x000000), 0x020202u);
  // Both expected values equal each channel minus the given percentage of it with the fraction
  // dropped: 240 less 19 (8 %) is 0xDD, 240 less 7 (3 %) is 0xE9.
  EXPECT_EQ(Darken(0xF0F0F0, 8), 0xDDDDDDu);
  EXPECT_EQ(Darken(0xF0F0F0, 3), 0xE9E9E9u);
}

TEST(ColorShadesTest, TheLightAccentGrowsWithTheAccentsDarknessUpTo80Percent) {
  EXPECT_EQ(LightAccent(0xFFFFFF), 0xFFFFFFu);  // no deficit
  EXPECT_EQ(LightAccent(0xFF9933), 0xFFCD9Bu);  // deficit 306: 51 %
  EXPECT_EQ(LightAccent(0xFF0000), 0xFFCCCCu);  // deficit 510 gives 85 %: 80 %
  // Black has deficit 765, far above the cap, so 80 % of 255 (204, 0xCC) is added to each channel.
  EXPECT_EQ(LightAccent(0x000000), 0xCCCCCCu);
}

}  // namespace
}  // namespace lumora::platform
