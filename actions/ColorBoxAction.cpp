/*
 * Shows the colour dialog for qvVlcColorBox. ColorDialogStartFor turns the initial text into a
 * starting RGB and decides whether the custom-colour editor opens. QvVlcColorBox fills a request
 * from that and the module-level memory, then calls whatever function ColorBoxDialog currently
 * holds. A chosen colour is stored back as the last colour. The custom colours are handed over by
 * address, so whatever the dialog writes there stays in the memory for later calls.
 */
#include "actions/ColorBoxAction.h"

#include <exception>
#include <string>

#include "plugin/Colors.h"
#include "plugin/Conversions.h"
#include "plugin/ErrorReporter.h"
#include "plugin/HostServices.h"

namespace lumora {
namespace {

constexpr std::uint32_t kRgbMask = 0xFFFFFF;

// A colour value as the dialog takes it. "Default" and "None" are no RGB values;
// their low bytes (black and white) stand for them.
std::uint32_t DialogRgb(Color color) {
  const auto value = static_cast<std::uint32_t>(color);
  // A top byte of 0xFF marks a system colour whose index is in the low byte, so its current RGB is
  // looked up; any other value keeps its low 24 bits.
  if (value >> 24 == 0xFF) return platform::SystemColorRgb(static_cast<int>(value & 0xFF));
  return value & kRgbMask;
}

bool IsBasicLevel(std::uint32_t level) {
  for (std::uint32_t basic : {0u, 64u, 128u, 160u, 192u, 255u}) {
    if (level == basic) return true;
  }
  return false;
}

bool OnBasicPalette(std::uint32_t rgb) {
  // Each of the three channel bytes must be a basic level. For example, 0x40A0FF (64, 160, 255)
  // opens the basic palette, while 0x4080C8 opens fully because 0xC8 is 200.
  return IsBasicLevel(rgb & 0xFF) && IsBasicLevel(rgb >> 8 & 0xFF) && IsBasicLevel(rgb >> 16 & 0xFF);
}

}  // namespace

ColorBoxMemory& ColorBoxState() {
  static ColorBoxMemory memory;
  return memory;
}

ColorDialogFunction& ColorBoxDialog() {
  static ColorDialogFunction dialog = &platform::ShowColorDialog;
  return dialog;
}

ColorDialogStart ColorDialogStartFor(std::string_view initialText, std::uint32_t lastColor) {
  std::uint32_t rgb = lastColor & kRgbMask;
  // ParseColor takes an integer text first; what is left is a name or "R,G,B".
  if (!ParseInteger(initialText)) {
    if (const std::optional<Color> color = ParseColor(initialText)) rgb = DialogRgb(*color);
  }
  return {rgb, !OnBasicPalette(rgb)};
}

bool QvVlcColorBox(const ActionParams& params) {
  const std::string resultVariable = params.Text(1);
  if (!IsPresent(resultVariable)) {
    ReportErrorCode(ErrorCode::kNoResultVariable);
    // Answers 1 even though only an error was reported.
    return true;
  }
  std::string answer;
  try {
    ColorBoxMemory& memory = ColorBoxState();
    const ColorDialogStart start = ColorDialogStartFor(params.Text(0), memory.lastColor);
    platform::ColorDialogRequest request;
    request.initialRgb = start.rgb;
    request.fullOpen = start.fullOpen;
    request.customColors = &memory.customColors;
    request.hostWindow = reinterpret_cast<platform::WindowId>(Host().hostWindow);
    if (const std::optional<std::uint32_t> chosen = ColorBoxDialog()(request)) {
      // Masked so that both the remembered colour and the answer are plain RGB, whatever high bits
      // the dialog returns.
      memory.lastColor = *chosen & kRgbMask;
      answer = ColorText(static_cast<Color>(memory.lastColor));
    }
  } catch (const std::exception& failure) {
    ReportUnexpected(failure.what());
  } catch (...) {
    ReportUnexpected("Unexpected failure");
  }
  // Written also after a cancel or a caught failure, which leaves the variable empty.
  SetHostVariable(resultVariable, answer);
  return true;
}

}  // namespace lumora
