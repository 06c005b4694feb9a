/*
 * Converts between positions in milliseconds and the clock texts of the position variables.
 * TimeText reduces the time to whole seconds and formats it into a fixed buffer. ParseTimeText
 * first strips an optional millisecond count after '.', then splits the rest at colons with
 * ParseDigits. It then applies the limits that depend on how many parts there were, before it sums
 * the parts.
 */
#include "players/TimeText.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace lumora {
namespace {

// Nine digits at most, so that every part fits an int64 with room to spare.
constexpr std::size_t kMaxDigits = 9;

// Accepts only ASCII digits, so a sign, a blank or an empty piece such as the middle of "1::2"
// gives nullopt and fails the whole text.
std::optional<std::int64_t> ParseDigits(std::string_view text) {
  if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string TimeText(std::int64_t milliseconds) {
  if (milliseconds < 0) milliseconds = 0;
  const std::int64_t seconds = milliseconds / 1000;
  char text[16];
  // The hours field appears only from 3 600 000 ms on: 3 723 000 ms is 3723 s, which gives
  // "01:02:03", while 59 999 ms gives "00:59". After the modulo every field is below 100, so eight
  // characters and the terminator fit the 16-byte buffer.
  if (milliseconds >= 3600000) {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  }
  return text;
}

std::optional<std::int64_t> ParseTimeText(std::string_view text) {
  std::int64_t milliseconds = 0;
  if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
    const std::optional<std::int64_t> fraction = ParseDigits(text.substr(point + 1));
    if (!fraction) return std::nullopt;
    // The digits after '.' are a count of milliseconds, not a decimal fraction: ".5" adds 5 ms,
    // and ".1234" adds 1000 ms.
    milliseconds = std::min<std::int64_t>(*fraction, 1000);
    text = text.substr(0, point);
  }
  std::vector<std::int64_t> parts;
  std::vector<std::size_t> widths;
  for (;;) {
    const std::size_t colon = text.find(':');
    const std::string_view part = text.substr(0, colon);
    const std::optional<std::int64_t> value = ParseDigits(part);
    // The part count is checked before the push, so "1:2:3:4" fails when its fourth part arrives.
    if (!value || parts.size() == 3) return std::nullopt;
    parts.push_back(*value);
    // Widths are used only by the two-part form, to refuse minutes such as "100:00".
    widths.push_back(part.size());
    if (colon == std::string_view::npos) break;
    text = text.substr(colon + 1);
  }
  std::int64_t hours = 0, minutes = 0, seconds = 0;
  switch (parts.size()) {
    case 1:
      seconds = parts[0];
      break;
    case 2:
      minutes = parts[0];
      seconds = parts[1];
      if (widths[0] > 2 || seconds > 60) return std::nullopt;
      break;
    default:
      hours = parts[0];
      minutes = parts[1];
      seconds = parts[2];
      if (hours > 24 || minutes > 60 || seconds > 60) return std::nullopt;
      break;
  }
  // For "1:02:03.5", 1*3600 + 2*60 + 3 = 3723 s, which gives 3 723 000 ms, plus 5 ms, so 3 723 005
  // ms.
  return ((hours * 3600) + (minutes * 60) + seconds) * 1000 + milliseconds;
}

}  // namespace lumora
