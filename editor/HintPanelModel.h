// The data of the panel at the bottom of every editor dialog (TDorHintPanelEx):
// the hint caption and text, the logo text, and where its OK, Cancel and Help
// buttons and the logo text go, and the logo text's colour: it lights up while
// the mouse is over it, when a click on it does something. The panel is anchored to the form's left, right
// and bottom edges; positions here are within the panel.
//
// Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lumora::editor {

enum class HintButton { Ok, Cancel, Help };

class HintPanelModel {
 public:
  static constexpr int kLeft = 8;
  static constexpr int kDistanceFromClientBottom = 118;  // Top = form ClientHeight - 118
  static constexpr int kWidth = 350;
  static constexpr int kHeight = 115;
  static constexpr int kBandHeight = 37;  // the strip with the buttons and the logo
  static constexpr int kButtonWidth = 65;
  static constexpr int kButtonHeight = 25;

  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width; }

  std::string caption;   // DorHintCaption
  std::string text;      // DorHintText
  std::string logoText;  // DorLogoText

  std::uint32_t logoFontColor = 0xA4A0A0;  // DorLogoFontColor, RGB(160, 160, 164)
  std::uint32_t logoHighlight = 0xFF0000;  // LogoHightLight, pure blue
  std::function<void()> onLogoClick;       // OnLogoClick

  void SetLogoHovered(bool hovered) { logoHovered_ = hovered; }
  std::uint32_t LogoTextColor() const { return logoHovered_ && onLogoClick ? logoHighlight : logoFontColor; }
  void ClickLogo() const {
    if (onLogoClick) onLogoClick();
  }

  bool EnableHelpBtn() const { return enableHelpBtn_; }
  void SetEnableHelpBtn(bool enable) { enableHelpBtn_ = enable; }
  bool ShowLogo() const { return showLogo_; }
  void SetShowLogo(bool show) { showLogo_ = show; }

  bool ButtonVisible(HintButton button) const { return button != HintButton::Help || enableHelpBtn_; }
  // Without Help, Cancel takes its place at the right edge and OK moves next to it.
  int ButtonLeft(HintButton button) const;
  int ButtonTop() const { return kHeight - 30; }

  // The logo text sits beside the logo picture, or in its place when it is hidden.
  int LogoTextLeft() const { return showLogo_ ? 42 : 10; }
  int LogoTextMaxWidth() const { return showLogo_ ? 110 : 130; }
  bool LogoTextEnabled() const { return !logoText.empty(); }

  // The tab behind the caption: the caption's width + 32, or 100 without a caption.
  int CaptionTabWidth(int captionTextWidth) const { return caption.empty() ? 100 : captionTextWidth + 32; }

 private:
  int width_ = kWidth;
  bool enableHelpBtn_ = true;
  bool showLogo_ = true;
  bool logoHovered_ = false;
};

}  // namespace lumora::editor
