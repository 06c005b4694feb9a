// Time texts of the player variables PosHMS and LenHMS, in both directions.
// Pure functions: any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// A time in milliseconds as "nn:ss" below one hour and "hh:nn:ss" from one hour
// on (hours within a day: 25 hours reads 01:00:00); a negative time counts as 0.
std::string TimeText(std::int64_t milliseconds);

// The milliseconds of a position text: "s", "m:s" or "h:m:s", each part decimal
// digits, then optionally "." and a count of milliseconds (clamped to 1000, so
// "1:02:03.5" is 3 723 005 ms). Limits: with two parts the minutes have at most
// two digits and the seconds lie in 0..60; with three parts the hours lie in
// 0..24 and the minutes and seconds in 0..60. A single part is any number of
// seconds. Each part has at most nine digits. Nothing else parses: no blanks, no
// signs, no empty parts.
std::optional<std::int64_t> ParseTimeText(std::string_view text);

}  // namespace lumora
