// The data of the labelled True/False panel (TDorBoolPanel): two radio buttons,
// "True" above "False", of which exactly one is set; False at first. A click sets
// its button, then runs the button's handler.
//
// Main thread.
#pragma once

#include <functional>

#include "editor/PanelModel.h"

namespace lumora::editor {

class BoolPanelModel : public PanelModel {
 public:
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 70;
  static constexpr Bounds kTrueButton{8, 30, 50, 17};
  static constexpr Bounds kFalseButton{8, 50, 50, 17};

  BoolPanelModel() : PanelModel(kWidth, kHeight) {}

  // The True button's state; setting it sets the False button to the opposite.
  bool State() const { return state_; }
  void SetState(bool state) { state_ = state; }
  bool TrueChecked() const { return state_; }
  bool FalseChecked() const { return !state_; }

  void ClickTrue() {
    state_ = true;
    if (onTrueBtnClick) onTrueBtnClick();
  }
  void ClickFalse() {
    state_ = false;
    if (onFalseBtnClick) onFalseBtnClick();
  }

  std::function<void()> onTrueBtnClick;   // OnTrueBtnClick
  std::function<void()> onFalseBtnClick;  // OnFalseBtnClick

 private:
  bool state_ = false;
};

}  // namespace lumora::editor
