// Shared pieces of the per-action dialog layouts (ActionDialogs.cpp and the
// *Dialogs.cpp files that lay out each group of actions). Internal to the editor.
//
// Main thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/EditorDialog.h"
#include "plugin/Vocabularies.h"

namespace lumora::editor {

// A keyword list item or grid row caption: a string-table text, or, for 0, the
// keyword itself.
constexpr unsigned kCaptionIsKeyword = 0;

struct ItemSpec {
  std::string_view keyword;
  unsigned captionId;
};

template <typename Vocabulary>
ItemSpec Item(Vocabulary member, unsigned captionId = kCaptionIsKeyword) {
  return {KeywordName(member), captionId};
}

struct RowSpec {
  std::string_view key;
  unsigned captionId;
  std::string defaultValue;
  RowKind kind;
};

// The string-table text `id`; empty for kCaptionIsKeyword.
std::string EditorText(unsigned id);

void AddItems(KeywordComboModel& combo, const std::vector<ItemSpec>& items);
void AddRows(ValueGridModel& grid, const std::vector<RowSpec>& rows);

// The hint text `id`; with the trailing note, which is empty, a blank follows it.
void SetHintText(EditorDialog& dialog, unsigned id, bool withNote);

// The action the dialog edits (the colour dialog for 90).
TDorVlcActions ActionOf(const EditorDialog& dialog);

// The hint of an action is its registered hint, whose identifier is its number.
unsigned ActionHintId(TDorVlcActions action);

// Field 1 as the player's name: a Rectangle object or a variable.
EditFieldModel& AddPlayerNameField(EditorDialog& dialog);

// The 22 events a subroutine can be attached to, in the order the dialogs offer them.
const std::vector<ItemSpec>& EventItems();
// The player properties that can be read and set.
const std::vector<ItemSpec>& PlayerPropertyItems();

// Layouts by group.
void BuildGeneralDialog(EditorDialog& dialog);   // 1, 3, 25, 16, 90
void BuildPlayerDialog(EditorDialog& dialog);    // 4, 5, 6, 7, 8, 9, 14, 15, 17, 23
void BuildPropertyDialog(EditorDialog& dialog);  // 10..13, 18..22, 27, 28
void BuildMetaDialog(EditorDialog& dialog);      // 29, 31

}  // namespace lumora::editor
