/*
 * Turns the colour text into a swatch colour, builds the host requests of the colour and variable
 * buttons, and writes their replies back into the text.
 */
#include "editor/ColorFieldModel.h"

#include "editor/EditorColors.h"
#include "plugin/Conversions.h"

namespace lumora::editor {

Color ColorFieldModel::SwatchColor() const { return EditorTextToColor(colorText_, defaultColor_); }

// The colour dialog starts on the swatch colour, sent as its decimal number.
HostRequest ColorFieldModel::ColorRequest() const { return {kRequestColor, std::to_string(SwatchColor())}; }

bool ColorFieldModel::ApplyColorReply(std::string_view reply) {
  const auto color = ParseColorReply(reply);
  if (!color) return false;
  colorText_ = lumora::ColorText(*color);
  return true;
}

void ColorFieldModel::ApplyVariableReply(std::string_view reply, TextSelection selection) {
  // The variable reply is trimmed and replaces only the selected part of the text; the rest is
  // kept.
  colorText_ = ReplaceSelection(colorText_, selection, Trim(reply));
}

}  // namespace lumora::editor
