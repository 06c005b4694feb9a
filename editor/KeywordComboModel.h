// The data of a labelled keyword list (TDorComboBox): items that show captions
// but stand for keywords, or, in subroutine mode, the host's subroutine names. A
// stored parameter that is no keyword (a bracketed variable, a typo) selects
// nothing and becomes the tool tip, and GetValue is then empty, so that the dialog
// leaves such a parameter as it was.
//
// Programmatic changes (SetValue, SetItemIndex, SetSubroutine) raise no change
// event; ChooseItem and TypeText are the user's changes and raise OnChange.
//
// Main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/HostRequest.h"
#include "editor/PanelModel.h"

namespace lumora::editor {

enum class TComboBoxMode {
  cmNormal,      // a drop-down list: only the items can be chosen
  cmSubroutine,  // editable; the items are the host's subroutines
  cmNormalEx,    // editable drop-down with the keyword items
};

class KeywordComboModel : public PanelModel {
 public:
  static constexpr int kWidth = 350;
  static constexpr int kHeight = 60;
  static constexpr int kComboLeft = 8;
  static constexpr int kComboTop = 29;
  static constexpr int kComboHeight = 23;

  explicit KeywordComboModel(SubroutineSource subroutines = {});

  // Appends an item; ignored for an empty keyword. An empty caption shows the keyword.
  void AddItem(std::string_view keyword, std::string_view caption);

  const std::vector<std::string>& Items() const { return items_; }
  const std::vector<std::string>& Keywords() const { return keywords_; }
  int IndexOfKeyword(std::string_view keyword) const;  // -1 when none matches

  TComboBoxMode Mode() const { return mode_; }
  // cmSubroutine replaces the items with the host's subroutines, unsorted.
  void SetMode(TComboBoxMode mode);
  bool Editable() const { return mode_ != TComboBoxMode::cmNormal; }

  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);  // out of range: nothing selected
  const std::string& Text() const { return text_; }

  // Selects the item whose keyword is `text` (whole text, any letter case). When
  // nothing is selected afterwards, a non-empty `text` becomes the tool tip.
  void SetValue(std::string_view text);
  // Empty when nothing is selected; in cmSubroutine mode the displayed text (typed
  // or chosen); else the selected keyword.
  std::string GetValue() const;

  // Switches to cmSubroutine and shows `name`: the entry equal to it (any letter
  // case), else the first entry that begins with it, else the name as typed. An
  // empty name selects nothing.
  void SetSubroutine(std::string_view name);

  // The user's changes.
  void ChooseItem(int index);
  void TypeText(std::string text);
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

  const std::string& ToolTip() const { return toolTip_; }
  // Shown only while nothing is selected and there is a tool tip text.
  bool ToolTipShown() const { return itemIndex_ < 0 && !toolTip_.empty(); }

  int ComboRightMargin() const { return comboRightMargin_; }
  void SetComboRightMargin(int margin);
  int ComboWidth() const { return Width() - kComboLeft - comboRightMargin_; }
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count) { dropDownCount_ = count < 1 ? 1 : count; }

 private:
  SubroutineSource subroutines_;
  TComboBoxMode mode_ = TComboBoxMode::cmNormal;
  std::vector<std::string> keywords_;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  std::string text_;
  std::string toolTip_;
  int comboRightMargin_ = 27;  // lines the list up with the text fields above and below it
  int dropDownCount_ = 8;
  std::function<void()> onChange_;
};

}  // namespace lumora::editor
