// The dialogs of the plug-in's own actions: initialisation, its properties, the
// state texts and the colour dialog.
#include <string>

#include "editor/DialogBuilding.h"
#include "editor/EditorColors.h"
#include "platform/ResourceText.h"
#include "resources/EditorTextIds.h"
#include "resources/TextIds.h"

namespace lumora::editor {
namespace {

using S = DialogSlot;
using A = TDorVlcActions;

// Builds the initialisation dialog: a folder field and one flag box. The load and store steps pair
// parameter 0 with the folder field and parameter 1 with the flag.
void BuildInit(EditorDialog& dialog) {
  dialog.SetHelpContext(28);
  dialog.SetFormHeight(265);
  EditFieldModel& folder = *dialog.EnsureEdit(1);
  folder.SetMode(TEditMode::emOpenFolder);
  folder.SetCaption(EditorText(text::kEditorInitFolderCaption));
  FlagBoxModel& showErrors = dialog.EnsureFlag();
  showErrors.SetPosition(20, 75);
  showErrors.SetCaption(EditorText(text::kEditorShowErrorsCaption));
  // The ticked text is the ShowErrors keyword's name, so a ticked box stores that keyword and a
  // stored ShowErrors ticks the box again when loading.
  dialog.SetFlagTickedText(std::string(KeywordName(TDorVlcProps::ShowErrors)));
  SetHintText(dialog, text::kEditorInitHint, true);
  // A load step fills a slot from a parameter index; a store step writes a parameter index back
  // from a slot.
  dialog.SetLoadSteps({{S::Edit1, 0}, {S::Flag, 1}});
  dialog.SetStoreSteps({{0, S::Edit1}, {1, S::Flag}});
}

// qvVlcGet and qvVlcSet: a property keyword over a result variable or a value.
void BuildGetOrSet(EditorDialog& dialog, bool get) {
  // Get and set share one layout. Get lists six readable properties with a result field; set
  // offers only ShowErrors with a value field.
  dialog.SetHelpContext(get ? 30 : 39);
  dialog.SetFormHeight(300);
  KeywordComboModel& property = *dialog.EnsureCombo(1);
  property.SetWidth(322);
  EditFieldModel& value = *dialog.EnsureEdit(2);
  using P = TDorVlcProps;
  if (get) {
    property.SetCaption(EditorText(text::kEditorInformationCaption));
    AddItems(property,
             {Item(P::VlcVersion, text::kEditorVlcVersionItem), Item(P::VlcVersionInt, text::kEditorVlcVersionIntItem),
              Item(P::VlcDir, text::kEditorVlcDirItem), Item(P::UsedLibs, text::kEditorUsedLibsItem),
              Item(P::ShowErrors, text::kEditorShowErrorsCaption), Item(P::PlayersList, text::kEditorPlayersListItem)});
    value.SetCaption(EditorText(text::kEditorResultCaption));
    SetHintText(dialog, ActionHintId(A::qvVlcGet), false);
  } else {
    property.SetCaption(EditorText(text::kEditorPropertyCaption));
    AddItems(property, {Item(P::ShowErrors, text::kEditorShowErrorsCaption)});
    value.SetCaption(EditorText(text::kEditorValueCaption));
    SetHintText(dialog, ActionHintId(A::qvVlcSet), true);
  }
  // Parameter 0 is the property keyword in the combo and parameter 1 the value or result text.
  dialog.SetLoadSteps({{S::Edit2, 1}, {S::Combo1, 0}});
  // KeywordComboModel::GetValue is empty when the stored keyword matched no item. IfSet on
  // parameter 0 is what lets the dialog leave such a keyword as it was.
  dialog.SetStoreSteps({{0, S::Combo1, StoreRule::IfSet}, {1, S::Edit2}});
}

void BuildStrings(EditorDialog& dialog) {
  dialog.SetHelpContext(46);
  dialog.SetFormHeight(340);
  // The grid is widened by the same 100 pixels at the next step, so it keeps its right margin in
  // the wider form.
  dialog.WidenForm(100);
  ValueGridModel& texts = dialog.EnsureListGrid();
  texts.SetPosition(8, 10);
  texts.SetKeyColumnWidth(180);
  texts.SetCompareDefaults(true);
  texts.SetWidth(texts.Width() + 100);
  texts.SetCaption(EditorText(text::kEditorStringsGridCaption));
  // Each row shows its state's default text as caption and as default value.
  for (int member = 0; member < KeywordCount<TDorVlcStrings>(); ++member) {
    const std::string defaultText = platform::LoadResourceText(text::kStateTextBase + static_cast<unsigned>(member));
    // The default text is both the row caption and the row's default value, which the grid
    // compares against because CompareDefaults is on.
    texts.AddRow(KeywordNameAt<TDorVlcStrings>(member), defaultText, defaultText, RowKind::String);
  }
  FlagBoxModel& useDefaults = dialog.EnsureFlag();
  useDefaults.SetPosition(20, 160);
  useDefaults.SetCaption(EditorText(text::kEditorUseDefaultsCaption));
  // Ticked stores the UseDefaults keyword as parameter 1.
  dialog.SetFlagTickedText(std::string(KeywordName(TDorVlcProps::UseDefaults)));
  SetHintText(dialog, text::kEditorStringsHint, false);
  dialog.SetLoadSteps({{S::ListGrid, 0}, {S::Flag, 1}});
  dialog.SetStoreSteps({{0, S::ListGrid}, {1, S::Flag}});
}

void BuildColorBox(EditorDialog& dialog) {
  dialog.SetHelpContext(41);
  dialog.SetFormHeight(300);
  // This dialog has no Edit1. The colour field (parameter 0, black by default) and a variable-mode
  // result field in Edit2 (parameter 1) are its only inputs.
  ColorFieldModel& initial = dialog.EnsureColorField();
  initial.SetPosition(8, 10);
  initial.SetHeight(58);
  initial.SetWidth(240);
  initial.SetDefaultColor(kBlack);
  initial.SetCaption(EditorText(text::kEditorColorBoxCaption));
  EditFieldModel& result = *dialog.EnsureEdit(2);
  result.SetMode(TEditMode::emVariable);
  result.SetCaption(EditorText(text::kEditorResultCaption));
  SetHintText(dialog, text::kEditorColorBoxHint, false);
  dialog.SetLoadSteps({{S::Color, 0}, {S::Edit2, 1}});
  dialog.SetStoreSteps({{0, S::Color}, {1, S::Edit2}});
}

}  // namespace

// Picks the builder from the dialog's action. Any action not listed leaves the dialog as this
// function found it.
void BuildGeneralDialog(EditorDialog& dialog) {
  switch (ActionOf(dialog)) {
    case A::qvVlcInit:
      BuildInit(dialog);
      break;
    case A::qvVlcGet:
      BuildGetOrSet(dialog, true);
      break;
    case A::qvVlcSet:
      BuildGetOrSet(dialog, false);
      break;
    case A::qvVlcStrings:
      BuildStrings(dialog);
      break;
    case A::qvVlcColorBox:
      BuildColorBox(dialog);
      break;
    default:
      break;
  }
}

}  // namespace lumora::editor
