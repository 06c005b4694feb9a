// The header options every labelled panel has, the True/False panel, the colour
// field's "R,G,B" box and the hint panel's logo text.
#include <gtest/gtest.h>

#include "editor/BoolPanelModel.h"
#include "editor/ColorFieldModel.h"
#include "editor/HintPanelModel.h"

namespace lumora::editor {
namespace {

// Each mode gets a fresh panel, so nothing set for an earlier case carries over. Only npmNormal
// draws the band, and only npmBoldLite makes the caption bold.
TEST(PanelHeaderTest, ModesDecideTheBandAndTheBoldCaption) {
  const struct {
    TDorPanelMode mode;
    bool band;
    bool bold;
  } cases[] = {
      {TDorPanelMode::npmNormal, true, false},
      {TDorPanelMode::npmBoldLite, false, true},
      {TDorPanelMode::npmLite, false, false},
  };
  for (const auto& c : cases) {
    BoolPanelModel panel;
    panel.SetPanelMode(c.mode);
    // The mode's number is streamed into the failure message so a failing row of the table can be
    // identified.
    EXPECT_EQ(panel.HasHeaderBand(), c.band) << static_cast<int>(c.mode);
    EXPECT_EQ(panel.BoldCaption(), c.bold) << static_cast<int>(c.mode);
  }
}

// With the auto gradient on, the margin is centred in the free width: (300 - 100) / 2 = 100. A
// margin set by hand holds until SetCaption. An explicit margin is clamped into 0..width, so 400
// gives 300 and -5 gives 0.
TEST(PanelHeaderTest, TheGradientMarginFollowsNewCaptionsAndStaysWithinTheWidth) {
  int captionWidth = 100;
  // The lambda captures captionWidth by reference, so changing the variable later changes what the
  // measure reports without a new callback.
  const TextMeasure measure = [&captionWidth](std::string_view) { return captionWidth; };
  BoolPanelModel panel;  // 300 wide
  panel.SetCaption("Value:");
  EXPECT_EQ(panel.GradientMargin(measure), 100);  // (300 - 100) / 2
  panel.SetGradientMargin(30);
  EXPECT_EQ(panel.GradientMargin(measure), 30);  // kept until the caption changes
  panel.SetCaption("Other:");
  // The width changes after SetCaption, so the caption is measured when the margin is read. (300 -
  // 303) / 2 is negative and is clamped to 0.
  captionWidth = 303;
  EXPECT_EQ(panel.GradientMargin(measure), 0);  // no room beside the caption
  panel.SetGradientMargin(400);
  EXPECT_EQ(panel.GradientMargin(measure), 300);
  panel.SetGradientMargin(-5);
  EXPECT_EQ(panel.GradientMargin(measure), 0);

  // With the auto gradient off, the caption does not move the margin. The default is 50, and
  // narrowing the panel to 40 clamps the margin to the width.
  BoolPanelModel fixed;
  fixed.SetAutoGradient(false);
  fixed.SetCaption("Value:");
  EXPECT_EQ(fixed.GradientMargin(measure), 50);  // the default
  fixed.SetWidth(40);
  EXPECT_EQ(fixed.GradientMargin(measure), 40);
}

// A new panel has the False button checked. The False handler reads State() inside its callback,
// which proves the radio state changes before the handler is called.
TEST(BoolPanelTest, StateIsTheTrueButtonAndClicksRunTheirHandlers) {
  BoolPanelModel panel;
  EXPECT_FALSE(panel.State());
  EXPECT_TRUE(panel.FalseChecked());
  panel.SetState(true);
  EXPECT_TRUE(panel.TrueChecked());
  EXPECT_FALSE(panel.FalseChecked());
  int trueClicks = 0;
  int falseClicks = 0;
  panel.onTrueBtnClick = [&] { ++trueClicks; };
  panel.onFalseBtnClick = [&] {
    ++falseClicks;
    EXPECT_FALSE(panel.State());  // the button is set before its handler runs
  };
  panel.ClickFalse();
  EXPECT_EQ(falseClicks, 1);
  EXPECT_TRUE(panel.FalseChecked());
  panel.ClickTrue();
  EXPECT_EQ(trueClicks, 1);
  EXPECT_TRUE(panel.State());
}

// The default height of 85 and a height of 77 show the box, but 58 hides it, so the cut lies above
// 58 and at or below 77.
TEST(ColorFieldTest, TheRgbBoxIsShownOnlyWhereThePanelReachesIt) {
  ColorFieldModel field;  // 85 high
  EXPECT_TRUE(field.RgbBoxInView());
  field.SetHeight(58);  // the dialogs' fields
  EXPECT_FALSE(field.RgbBoxInView());
  field.SetHeight(77);
  EXPECT_TRUE(field.RgbBoxInView());
}

// Hovering alone does not change the colour while no onLogoClick is set. ClickLogo without a
// handler must do nothing. Once a handler exists, the hovered logo takes the highlight colour, and
// it returns to the plain colour when the hover ends.
TEST(HintPanelTest, TheLogoTextLightsUpUnderTheMouseOnlyWhenItCanBeClicked) {
  HintPanelModel panel;
  EXPECT_EQ(panel.LogoTextColor(), 0xA4A0A0u);
  panel.SetLogoHovered(true);
  EXPECT_EQ(panel.LogoTextColor(), 0xA4A0A0u);  // nothing to click
  panel.ClickLogo();
  int clicks = 0;
  panel.onLogoClick = [&clicks] { ++clicks; };
  EXPECT_EQ(panel.LogoTextColor(), 0xFF0000u);
  panel.ClickLogo();
  EXPECT_EQ(clicks, 1);
  panel.SetLogoHovered(false);
  EXPECT_EQ(panel.LogoTextColor(), 0xA4A0A0u);
}

}  // namespace
}  // namespace lumora::editor
