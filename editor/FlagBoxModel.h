// The data of the tri-state flag box (TDorCheckBox). The box stands for one of
// three texts: the ticked text (a keyword such as "ShowErrors"), the unticked text
// (usually empty) and a foreign text, a stored parameter that is neither, which
// the grayed third state keeps unchanged (shown as the tool tip).
//
// Main thread.
#pragma once

#include <string>
#include <string_view>

#include "editor/PanelModel.h"

namespace lumora::editor {

enum class FlagState { Unticked, Ticked, Grayed };

class FlagBoxModel {
 public:
  // The box is as wide as its caption plus the box itself.
  static constexpr int kBoxWidth = 18;

  int Left() const { return left_; }
  int Top() const { return top_; }
  void SetPosition(int left, int top) {
    left_ = left;
    top_ = top;
  }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  // Width for the caption in the box's font (AutoAjust).
  int AutoWidth(const TextMeasure& measure) const { return measure(caption_) + kBoxWidth; }

  // Stores a different text as the foreign text, allows the third state and
  // grays the box; the same text again changes nothing.
  void SetForeignText(std::string_view text);
  const std::string& ForeignText() const { return foreignText_; }

  // Shows `value`: ticked when it is the ticked text (useBooleanText: "True", any
  // letter case); clear when it is empty or the unticked text; otherwise grayed
  // with `value` as the foreign text (never with useBooleanText: then clear).
  void SetValue(std::string_view value, std::string_view tickedText, bool useBooleanText,
                std::string_view untickedText);
  // The ticked text when ticked, the foreign text when grayed, else the unticked text.
  std::string GetValue() const;

  FlagState State() const { return state_; }
  bool AllowGrayed() const { return allowGrayed_; }
  // A click: clear, ticked, then grayed when the third state is allowed, and round.
  void Click();

  bool ToolTipShown() const { return state_ == FlagState::Grayed && !foreignText_.empty(); }

 private:
  int left_ = 0;
  int top_ = 0;
  std::string caption_;
  FlagState state_ = FlagState::Unticked;
  bool allowGrayed_ = false;
  std::string tickedText_;
  std::string untickedText_;
  std::string foreignText_;
};

}  // namespace lumora::editor
