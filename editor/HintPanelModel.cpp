/*
 * Computes each button's left edge from the panel's right edge; without Help, OK and Cancel each
 * shift one slot right.
 */
#include "editor/HintPanelModel.h"

namespace lumora::editor {

int HintPanelModel::ButtonLeft(HintButton button) const {
  switch (button) {
    case HintButton::Ok:
      return width_ - (enableHelpBtn_ ? 202 : 133);
    case HintButton::Cancel:
      return width_ - (enableHelpBtn_ ? 133 : 65);
    case HintButton::Help:
      break;
  }
  return width_ - 65;
}

}  // namespace lumora::editor
