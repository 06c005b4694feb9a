/*
 * Keeps a three-state flag box. Ticked stands for the ticked text, clear for the unticked text,
 * and grayed for a foreign stored text that is kept as it was. SetValue resets the box and picks
 * its state, GetValue reads the text back, and Click moves Unticked to Ticked, then to Grayed when
 * allowed, then to Unticked.
 */
#include "editor/FlagBoxModel.h"

#include "plugin/Conversions.h"
#include "plugin/Vocabularies.h"

namespace lumora::editor {

void FlagBoxModel::SetForeignText(std::string_view text) {
  // Giving the same foreign text again changes nothing, so a box the user moved off gray stays
  // there.
  if (text == foreignText_) return;
  foreignText_ = std::string(text);
  allowGrayed_ = true;
  state_ = FlagState::Grayed;
}

void FlagBoxModel::SetValue(std::string_view value, std::string_view tickedText, bool useBooleanText,
                            std::string_view untickedText) {
  // Start from a fresh box, so that a second load does not leave the third state of
  // the first one behind.
  foreignText_.clear();
  allowGrayed_ = false;
  state_ = FlagState::Unticked;
  tickedText_ = std::string(tickedText);
  untickedText_ = std::string(untickedText);
  if (value.empty() || EqualsIgnoringCase(value, untickedText)) return;
  // With boolean text, only the true text ticks the box; anything else leaves it clear, never
  // gray.
  if (useBooleanText) {
    if (EqualsIgnoringCase(value, BooleanText(true))) state_ = FlagState::Ticked;
    return;
  }
  if (EqualsIgnoringCase(value, tickedText)) {
    state_ = FlagState::Ticked;
  } else {
    SetForeignText(value);
  }
}

std::string FlagBoxModel::GetValue() const {
  switch (state_) {
    case FlagState::Ticked:
      return tickedText_;
    case FlagState::Grayed:
      return foreignText_;
    case FlagState::Unticked:
      break;
  }
  return untickedText_;
}

void FlagBoxModel::Click() {
  switch (state_) {
    case FlagState::Unticked:
      state_ = FlagState::Ticked;
      break;
    case FlagState::Ticked:
      state_ = allowGrayed_ ? FlagState::Grayed : FlagState::Unticked;
      break;
    case FlagState::Grayed:
      state_ = FlagState::Unticked;
      break;
  }
}

}  // namespace lumora::editor
