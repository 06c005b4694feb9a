// The colour field's texts and host requests, and the hint panel's buttons.
#include <gtest/gtest.h>

#include "editor/ColorFieldModel.h"
#include "editor/HintPanelModel.h"

namespace lumora::editor {
namespace {

// Swatch colours put the first component in the lowest byte, so 1,2,3 gives 0x030201, and a plain
// number such as 65535 is used as is. Names match with or without the cl prefix and in any case.
// Empty or bracketed texts fall back to silver.
TEST(ColorFieldTest, SwatchFollowsTheTextAndRepliesPreferNames) {
  const struct {
    const char* text;
    Color swatch;
  } cases[] = {
      {"Red", 0x0000FF},
      {"clRed", 0x0000FF},
      {"CLNAVY", 0x800000},
      {"1,2,3", 0x030201},
      {"65535", 0x00FFFF},
      {"", ColorFieldModel::kSilver},
      {"[c]", ColorFieldModel::kSilver},
  };
  for (const auto& c : cases) {
    ColorFieldModel field;
    field.SetColorText(c.text);
    EXPECT_EQ(field.SwatchColor(), c.swatch) << c.text;
  }
  // The colour request, code 10, carries the default colour, 0 here. A numeric reply becomes a
  // colour name when one matches, as 16776960 gives Aqua, and otherwise the comma form, as 197121
  // gives 1,2,3. A reply that is not a plain number is refused and the text is kept. The variable
  // reply is trimmed and inserted at the caret.
  ColorFieldModel field;
  field.SetDefaultColor(0);
  field.SetColorText("unknown");
  EXPECT_EQ(field.ColorRequest().code, 10);
  EXPECT_EQ(field.ColorRequest().text, "0");
  EXPECT_TRUE(field.ApplyColorReply("16776960"));
  EXPECT_EQ(field.ColorText(), "Aqua");
  EXPECT_TRUE(field.ApplyColorReply("197121"));
  EXPECT_EQ(field.ColorText(), "1,2,3");
  EXPECT_FALSE(field.ApplyColorReply("1,2,4"));
  EXPECT_EQ(field.ColorText(), "1,2,3");
  field.ApplyVariableReply(" [v] ", {0, 0});
  EXPECT_EQ(field.ColorText(), "[v]1,2,3");
  EXPECT_EQ(field.VariableRequest().code, 14);
}

// The expected button lefts are 350 less 202, 133 and 65. Hiding Help moves Cancel into its place
// and OK into Cancel's. The caption tab is 100 with no caption and grows with one, to 102 for this
// caption.
TEST(HintPanelTest, WithoutHelpCancelTakesTheRightEdgeAndOkMovesNextToIt) {
  HintPanelModel panel;
  EXPECT_EQ(panel.ButtonLeft(HintButton::Ok), 350 - 202);
  EXPECT_EQ(panel.ButtonLeft(HintButton::Cancel), 350 - 133);
  EXPECT_EQ(panel.ButtonLeft(HintButton::Help), 350 - 65);
  panel.SetEnableHelpBtn(false);
  EXPECT_FALSE(panel.ButtonVisible(HintButton::Help));
  EXPECT_EQ(panel.ButtonLeft(HintButton::Cancel), 350 - 65);
  EXPECT_EQ(panel.ButtonLeft(HintButton::Ok), 350 - 133);
  EXPECT_EQ(panel.ButtonTop(), 85);
  panel.SetShowLogo(false);
  EXPECT_EQ(panel.LogoTextLeft(), 10);
  EXPECT_EQ(panel.LogoTextMaxWidth(), 130);
  EXPECT_EQ(panel.CaptionTabWidth(70), 100);  // no caption
  panel.caption = "qvVlcInit";
  EXPECT_EQ(panel.CaptionTabWidth(70), 102);
}

}  // namespace
}  // namespace lumora::editor
