// The colour dialog on Linux: no dialog can exist here, so every request answers
// as cancelled. The system colours are those of Windows' classic scheme, so that
// a colour named after a system colour has the value a default Windows gives it.
#include "platform/ColorDialog.h"

namespace lumora::platform {

const bool kColorDialogAvailable = false;

namespace {

constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red | green << 8 | blue << 16;
}

// By system colour index, 0 (scroll bar) to 30 (menu bar).
constexpr std::uint32_t kClassicSystemColors[] = {
    Rgb(212, 208, 200),  // scroll bar
    Rgb(58, 110, 165),   // desktop background
    Rgb(10, 36, 106),    // active caption
    Rgb(128, 128, 128),  // inactive caption
    Rgb(212, 208, 200),  // menu
    Rgb(255, 255, 255),  // window
    Rgb(0, 0, 0),        // window frame
    Rgb(0, 0, 0),        // menu text
    Rgb(0, 0, 0),        // window text
    Rgb(255, 255, 255),  // caption text
    Rgb(212, 208, 200),  // active border
    Rgb(212, 208, 200),  // inactive border
    Rgb(128, 128, 128),  // application workspace
    Rgb(10, 36, 106),    // highlight
    Rgb(255, 255, 255),  // highlight text
    Rgb(212, 208, 200),  // button face
    Rgb(128, 128, 128),  // button shadow
    Rgb(128, 128, 128),  // grey text
    Rgb(0, 0, 0),        // button text
    Rgb(212, 208, 200),  // inactive caption text
    Rgb(255, 255, 255),  // button highlight
    Rgb(64, 64, 64),     // 3D dark shadow
    Rgb(212, 208, 200),  // 3D light
    Rgb(0, 0, 0),        // tooltip text
    Rgb(255, 255, 225),  // tooltip background
    Rgb(181, 181, 181),  // alternate button face
    Rgb(0, 0, 128),      // hot-tracked item
    Rgb(166, 202, 240),  // active caption gradient
    Rgb(192, 192, 192),  // inactive caption gradient
    Rgb(10, 36, 106),    // menu highlight
    Rgb(212, 208, 200),  // menu bar
};

}  // namespace

std::optional<std::uint32_t> ShowColorDialog(const ColorDialogRequest&) { return std::nullopt; }

std::uint32_t SystemColorRgb(int index) {
  constexpr int kCount = static_cast<int>(sizeof(kClassicSystemColors) / sizeof(kClassicSystemColors[0]));
  return index >= 0 && index < kCount ? kClassicSystemColors[index] : 0;
}

}  // namespace lumora::platform
