// The data of the labelled colour field (TDorEditColor): the colour as text, the
// swatch colour that text stands for, and the host requests of its colour and
// variable buttons. The parts sit on an inner strip at (8, 28) that spans the
// panel's width less 8; the offsets below are from that strip's left edge.
//
// Main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/HostRequest.h"
#include "editor/PanelModel.h"
#include "plugin/Colors.h"

namespace lumora::editor {

class ColorFieldModel : public PanelModel {
 public:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 85;
  static constexpr int kStripLeft = 8;
  static constexpr int kStripTop = 28;
  static constexpr Color kSilver = 0xC0C0C0;

  ColorFieldModel() : PanelModel(kWidth, kHeight) {}

  int StripWidth() const { return Width() - kStripLeft; }
  int EditWidth() const { return StripWidth() - 80; }
  int SwatchLeft() const { return StripWidth() - 78; }
  int ColorButtonLeft() const { return StripWidth() - 50; }
  int VariableButtonLeft() const { return StripWidth() - 25; }

  const std::string& ColorText() const { return colorText_; }  // DorColor
  void SetColorText(std::string text) { colorText_ = std::move(text); }

  Color DefaultColor() const { return defaultColor_; }
  void SetDefaultColor(Color color) { defaultColor_ = color; }
  // The colour the text stands for, DefaultColor for a text that stands for none.
  Color SwatchColor() const;

  // The "R,G,B" box below the strip. The dialogs' fields are too short to show it;
  // there it stays hidden, so that no key reaches a box nobody sees.
  static constexpr Bounds kRgbBox{12, 60, 55, 17};
  bool RgbBoxInView() const { return Height() >= kRgbBox.top + kRgbBox.height; }
  bool UseRgb() const { return useRgb_; }
  void SetUseRgb(bool useRgb) { useRgb_ = useRgb; }

  // The colour button: the host's colour dialog, starting on the swatch colour.
  HostRequest ColorRequest() const;
  // A decimal reply becomes the colour's text, its name when it has one; any other
  // reply leaves the text as it was and answers false.
  bool ApplyColorReply(std::string_view reply);

  HostRequest VariableRequest() const { return {kRequestVariable, colorText_}; }
  void ApplyVariableReply(std::string_view reply, TextSelection selection);

 private:
  std::string colorText_;
  Color defaultColor_ = kSilver;
  bool useRgb_ = false;
};

}  // namespace lumora::editor
