// The colour arithmetic of the editor's painted panels: lightening and darkening
// by a percentage, and the header band's accent. Plain RGB values (see Rgb in
// Widgets.h: red + green*256 + blue*65536), no system colours.
//
// Pure functions: any thread.
#pragma once

#include <cstdint>

namespace lumora::platform {

// Each channel c becomes c + (255 - c) * percent / 100, truncated; a percentage
// below 1 leaves the colour as it is and one above 100 counts as 100.
std::uint32_t LightenTruncated(std::uint32_t color, int percent);
// The same rounded to the nearest value (the corner pixels of the panels), the
// percentage likewise within 0..100.
std::uint32_t LightenRounded(std::uint32_t color, int percent);
// Each channel c becomes c - c * percent / 100, truncated.
std::uint32_t Darken(std::uint32_t color, int percent);

// The accent panels use unless told to follow the menu highlight: the menu
// highlight lightened by 1 %.
std::uint32_t DefaultAccent(std::uint32_t menuHighlight);
// What the header band starts from: the accent moved toward white by one sixth
// of its darkness (765 less the channel sum) in per cent, at most 80 %.
std::uint32_t LightAccent(std::uint32_t accent);

}  // namespace lumora::platform
