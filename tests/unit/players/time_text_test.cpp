// Time texts of the player variables PosHMS and LenHMS, and the position texts
// authors write.
#include <gtest/gtest.h>

#include "players/TimeText.h"

namespace lumora {
namespace {

// Below an hour the text is minutes:seconds, otherwise hours:minutes:seconds, with hours wrapping
// each day and milliseconds dropped: 90061000 is 25:01:01 and shows 01:01:01; 5000000000 is 57
// days and 75200 s and shows 20:53:20.
TEST(TimeText, MinutesBelowAnHourHoursFromOneOnWrappingEachDay) {
  const struct {
    std::int64_t milliseconds;
    const char* text;
  } cases[] = {
      {0, "00:00"},           {999, "00:00"},          {61000, "01:01"},       {3599000, "59:59"},
      {3600000, "01:00:00"},  {90061000, "01:01:01"},  {86400000, "00:00:00"}, {-5000, "00:00"},
      {5000000000, "20:53:20"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeText(c.milliseconds), c.text) << c.milliseconds;
}

TEST(TimeText, PositionTextsParseToMilliseconds) {
  const struct {
    const char* text;
    std::int64_t milliseconds;
  } cases[] = {
      {"75", 75000},           {"1:02:03.5", 3723005},  {"01:05", 65000},      {"0:60", 60000},
      {"24:60:60.1000", 90060000 + 1000},                {"2.1500", 3000},     {"00:00:00", 0},
      {"999999999", 999999999000},
  };
  // A fractional part counts whole milliseconds, not a decimal fraction: 1:02:03.5 is 3723 s plus
  // 5 ms, and 2.1500 is 2000 plus 1500 ms; fields up to 60 and hours up to 24 are accepted.
  for (const auto& c : cases) EXPECT_EQ(ParseTimeText(c.text), c.milliseconds) << c.text;
  // The round trip of what the variables show.
  EXPECT_EQ(ParseTimeText(TimeText(3723000)), 3723000);
}

TEST(TimeText, MalformedOrOutOfRangePositionTextsDoNotParse) {
  // Signs, spaces, commas, empty fields or fractions, more than three fields, a field above 60,
  // hours above 24, or a bare count above 999999999 all give nullopt.
  for (const char* text : {"", ".", "5.", ".5", "1::2", ":1", "1:", "1:2:3:4", "-5", "+5", " 5", "5 ", "1,5",
                           "abc", "123:05", "1:61", "25:00:00", "1:61:00", "1:00:61", "1.2.3", "1000000000",
                           "1:2:3.x"}) {
    EXPECT_EQ(ParseTimeText(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace lumora
