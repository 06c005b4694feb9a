// Time texts of the player variables PosHMS and LenHMS.
#include <gtest/gtest.h>

#include "players/DorVlcPlayer.h"

namespace lumora {
namespace {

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

}  // namespace
}  // namespace lumora
