/*
 * Per-channel colour arithmetic on packed RGB values. Each public function hands a per-channel
 * formula to PerChannel, which reads the low three bytes, clamps each result to 0..255 and packs
 * them again, so the top byte of every result is 0.
 */
#include "platform/ColorShades.h"

#include <algorithm>
#include <cstdlib>

namespace lumora::platform {
namespace {

int Channel(std::uint32_t color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

template <typename Change>
std::uint32_t PerChannel(std::uint32_t color, Change change) {
  std::uint32_t result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    // The clamp keeps out-of-range percentages in bounds: Darken of a channel of 200 by 150 %
    // gives 200 - 300 = -100, stored as 0.
    result |= static_cast<std::uint32_t>(std::clamp(change(Channel(color, shift)), 0, 255)) << shift;
  }
  return result;
}

}  // namespace

std::uint32_t LightenTruncated(std::uint32_t color, int percent) {
  // DefaultAccent relies on this path at 1 %: a channel of 200 stays 200 (55 / 100 truncates to
  // 0), while 100 becomes 101.
  if (percent < 1) return color & 0xFFFFFF;
  percent = std::min(percent, 100);
  return PerChannel(color, [percent](int c) { return c + (255 - c) * percent / 100; });
}

std::uint32_t LightenRounded(std::uint32_t color, int percent) {
  percent = std::clamp(percent, 0, 100);
  // The +50 rounds instead of truncating: a channel of 100 at 10 % gives (1550 + 50) / 100 = 16,
  // so 116 where LightenTruncated gives 115.
  return PerChannel(color, [percent](int c) { return c + ((255 - c) * percent + 50) / 100; });
}

std::uint32_t Darken(std::uint32_t color, int percent) {
  return PerChannel(color, [percent](int c) { return c - c * percent / 100; });
}

std::uint32_t DefaultAccent(std::uint32_t menuHighlight) { return LightenTruncated(menuHighlight, 1); }

std::uint32_t LightAccent(std::uint32_t accent) {
  // The deficit runs from 0 for white to 765 for black. Example: (0, 120, 215) sums to 335, so the
  // deficit is 430 and the percentage is 71; the red channel then becomes 0 + 255 * 71 / 100 =
  // 181. Black gives 127, capped to 80.
  const int deficit = 765 - (Channel(accent, 0) + Channel(accent, 8) + Channel(accent, 16));
  const int percent = std::min(std::abs(deficit / 6), 80);
  return PerChannel(accent, [percent](int c) { return c + (255 - c) * percent / 100; });
}

}  // namespace lumora::platform
