/*
 * Keeps two lists, keywords and captions, that share indexes, plus a selected index and its shown
 * text; keyword lookups ignore letter case. Subroutine mode replaces only the captions with the
 * host's names, so the two lists may stop lining up. SetValue and GetValue check for that and fall
 * back on the shown text. Setters only change state, while ChooseItem and TypeText also call the
 * change handler.
 */
#include "editor/KeywordComboModel.h"

#include <algorithm>

#include "plugin/Vocabularies.h"

namespace lumora::editor {
namespace {

bool BeginsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

KeywordComboModel::KeywordComboModel(SubroutineSource subroutines)
    : PanelModel(kWidth, kHeight), subroutines_(std::move(subroutines)) {}

void KeywordComboModel::AddItem(std::string_view keyword, std::string_view caption) {
  if (keyword.empty()) return;
  keywords_.emplace_back(keyword);
  // Both lists grow together, so each keyword index matches its caption until subroutine mode
  // replaces items_.
  items_.emplace_back(caption.empty() ? keyword : caption);
}

int KeywordComboModel::IndexOfKeyword(std::string_view keyword) const {
  for (std::size_t i = 0; i < keywords_.size(); ++i) {
    if (EqualsIgnoringCase(keywords_[i], keyword)) return static_cast<int>(i);
  }
  return -1;
}

void KeywordComboModel::SetMode(TComboBoxMode mode) {
  mode_ = mode;
  if (mode != TComboBoxMode::cmSubroutine) return;
  // With no subroutine source the list is emptied. The selection is cleared because the old index
  // would point into the replaced list.
  items_ = subroutines_ ? subroutines_() : std::vector<std::string>();
  SetItemIndex(-1);
}

void KeywordComboModel::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) {
    itemIndex_ = -1;
    text_.clear();
    return;
  }
  itemIndex_ = index;
  text_ = items_[static_cast<std::size_t>(index)];
}

void KeywordComboModel::SetValue(std::string_view text) {
  const int index = IndexOfKeyword(text);
  // It selects only while the lists line up. The tool tip is set only when nothing ends up
  // selected and is never cleared here, but ToolTipShown hides it once something is selected.
  if (index >= 0 && keywords_.size() == items_.size()) SetItemIndex(index);
  if (itemIndex_ < 0 && !text.empty()) toolTip_ = std::string(text);
}

std::string KeywordComboModel::GetValue() const {
  if (mode_ == TComboBoxMode::cmSubroutine) return text_;
  if (itemIndex_ < 0) return {};
  // When the lists no longer line up, the index refers to items_, so the shown text is returned
  // instead of a keyword.
  if (keywords_.size() != items_.size()) return text_;
  return keywords_[static_cast<std::size_t>(itemIndex_)];
}

void KeywordComboModel::SetSubroutine(std::string_view name) {
  if (mode_ != TComboBoxMode::cmSubroutine) SetMode(TComboBoxMode::cmSubroutine);
  if (name.empty()) {
    SetItemIndex(-1);
    return;
  }
  auto found = std::find_if(items_.begin(), items_.end(),
                            [&](const std::string& item) { return EqualsIgnoringCase(item, name); });
  if (found == items_.end()) {
    // The prefix match is a fallback. For items "Intro" and "IntroLoop", "introloop" matches the
    // second exactly, while "Int" takes the first item beginning with it, "Intro".
    found = std::find_if(items_.begin(), items_.end(),
                         [&](const std::string& item) { return BeginsWithIgnoringCase(item, name); });
  }
  if (found != items_.end()) {
    SetItemIndex(static_cast<int>(found - items_.begin()));
  } else {
    SetItemIndex(-1);
    // This is set after SetItemIndex(-1) has cleared text_, so an unknown name still shows as it
    // was typed.
    text_ = std::string(name);
  }
}

void KeywordComboModel::ChooseItem(int index) {
  SetItemIndex(index);
  if (onChange_) onChange_();
}

void KeywordComboModel::TypeText(std::string text) {
  // In cmNormal typing is ignored entirely, onChange included.
  if (!Editable()) return;
  itemIndex_ = -1;
  text_ = std::move(text);
  if (onChange_) onChange_();
}

void KeywordComboModel::SetComboRightMargin(int margin) {
  // The margin is held within 0..Width-kComboLeft so ComboWidth never goes negative. At width 350
  // the margin is at most 342.
  comboRightMargin_ = std::clamp(margin, 0, std::max(0, Width() - kComboLeft));
}

}  // namespace lumora::editor
