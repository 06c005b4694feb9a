// The dialogs of the player's life and playback: creating it on a Rectangle,
// naming its media, attaching subroutines, snapshots, the cursor, and the actions
// that take only the player's name.
#include <string>

#include "editor/DialogBuilding.h"
#include "editor/EditorColors.h"
#include "plugin/Conversions.h"
#include "resources/EditorTextIds.h"

namespace lumora::editor {
namespace {

using S = DialogSlot;
using A = TDorVlcActions;

// Builds the cursor-file field in the same way for both dialogs that use it: Create and Cursor
// each pass their field 2. It sets the file mode, the caption, the file box title and the filter
// mask together.
void SetCursorFileMode(EditFieldModel& field) {
  field.SetMode(TEditMode::emDorOpenFileEx);
  field.SetCaption(EditorText(text::kEditorCursorFileCaption));
  field.fileBoxTitle = EditorText(text::kEditorCursorFileTitle);
  field.fileBoxMask = EditorText(text::kEditorCursorFileFilter);
}

// Each row pairs a property's keyword name with a caption id, a default value text and a kind.
// Overlay, TimeOut and Caching pass kCaptionIsKeyword instead of a text id. Boolean defaults come
// from BooleanText and the background default from ColorText(kBlack), so they are written in the
// same text form as the values.
std::vector<RowSpec> PropertyRows() {
  using P = TDorVlcPlayerProps;
  const std::string no(BooleanText(false));
  const std::string yes(BooleanText(true));
  // The lambda takes the default by value and moves it into the RowSpec.
  const auto row = [](P property, unsigned caption, std::string defaultValue, RowKind kind) {
    return RowSpec{KeywordName(property), caption, std::move(defaultValue), kind};
  };
  return {
      row(P::Overlay, kCaptionIsKeyword, no, RowKind::Boolean),
      row(P::AutoPlay, text::kEditorAutoPlayCaption, no, RowKind::Boolean),
      row(P::AutoRewind, text::kEditorAutoRewindCaption, yes, RowKind::Boolean),
      row(P::TimeOut, kCaptionIsKeyword, "10000", RowKind::Text),
      row(P::Caching, kCaptionIsKeyword, "1000", RowKind::Text),
      row(P::AcceptFiles, text::kEditorAcceptFilesCaption, no, RowKind::Boolean),
      row(P::HideCursor, text::kEditorHideCursorCaption, yes, RowKind::Boolean),
      row(P::HideCursorTimeOut, text::kEditorHideCursorTimeOutCaption, "2000", RowKind::Text),
      row(P::BkgColor, text::kEditorBkgColorCaption, ColorText(kBlack), RowKind::Color),
      row(P::ReadMeta, text::kEditorReadMetaCaption, no, RowKind::Boolean),
      row(P::ReadTimeHMS, text::kEditorReadTimeHmsCaption, no, RowKind::Boolean),
      row(P::UseStateString, text::kEditorUseStateStringCaption, no, RowKind::Boolean),
  };
}

// Widens the form by kWider (65) and then grows each field and grid by the same 65. Both grids
// lose kGridShorter (42) of height and are placed explicitly at tops 210 and 325.
void BuildCreate(EditorDialog& dialog) {
  constexpr int kWider = 65;
  constexpr int kGridShorter = 42;
  dialog.SetHelpContext(4);
  dialog.SetFormHeight(590);
  dialog.WidenForm(kWider);

  // In this dialog field 1 holds the rectangle, not the player name, so AddPlayerNameField is not
  // called.
  EditFieldModel& rectangle = *dialog.EnsureEdit(1);
  rectangle.SetMode(TEditMode::emRectangleEx);
  rectangle.SetCaption(EditorText(text::kEditorCreateRectangleCaption));
  rectangle.SetWidth(rectangle.Width() + kWider);
  dialog.EnsureRectanglePicture();
  NoteLabelModel& note = dialog.EnsureNoteLabel();
  note.text = EditorText(text::kEditorCreateRectangleNote);
  note.bounds.width += 30;

  EditFieldModel& cursor = *dialog.EnsureEdit(2);
  cursor.SetTop(135);
  cursor.SetWidth(cursor.Width() + kWider);
  SetCursorFileMode(cursor);

  ValueGridModel& properties = dialog.EnsurePropertiesGrid();
  properties.SetPosition(8, 210);
  properties.SetWidth(properties.Width() + kWider);
  properties.SetHeight(properties.Height() - kGridShorter);
  properties.SetKeyColumnWidth(204);
  properties.SetCaption(EditorText(text::kEditorCreatePropertiesCaption));

  ValueGridModel& events = dialog.EnsureListGrid();
  events.SetPosition(8, 325);
  events.SetDropDownRows(6);
  events.SetKeyColumnWidth(204);
  events.SetHeight(events.Height() - kGridShorter);
  events.SetWidth(events.Width() + kWider);
  events.SetCaption(EditorText(text::kEditorCreateEventsCaption));

  events.SetCompareDefaults(true);
  // Event rows get an empty default value, and their captions come from each item's text id.
  for (const ItemSpec& event : EventItems())
    events.AddRow(event.keyword, EditorText(event.captionId), {}, RowKind::Subroutine);
  properties.SetCompareDefaults(true);
  AddRows(properties, PropertyRows());

  SetHintText(dialog, text::kEditorCreateHint, true);
  // Load steps pair a slot with an argument position, and store steps pair them the other way
  // round. The properties grid is argument 2 and the event grid is argument 3. The two lists name
  // them in different orders, but the positions agree.
  dialog.SetLoadSteps({{S::Edit1, 0}, {S::Edit2, 1}, {S::ListGrid, 3}, {S::PropertiesGrid, 2}});
  dialog.SetStoreSteps({{0, S::Edit1}, {1, S::Edit2}, {2, S::PropertiesGrid}, {3, S::ListGrid}});
}

// Shared by Destroy, Play, Pause, Stop and NextFrame. Only the help context and the hint differ,
// and the only argument is the player name at position 0.
void BuildPlayerNameOnly(EditorDialog& dialog, int helpContext, unsigned hintId) {
  dialog.SetHelpContext(helpContext);
  dialog.SetFormHeight(235);
  AddPlayerNameField(dialog);
  SetHintText(dialog, hintId, false);
  dialog.SetLoadSteps({{S::Edit1, 0}});
  dialog.SetStoreSteps({{0, S::Edit1}});
}

// The third field follows the source type: a media file, a URL or a DVD.
void MrlSourceChanged(EditorDialog& dialog) {
  // Edit(3) and Combo(2) are dereferenced without checks. BuildMrl, the only builder here that
  // registers this handler, creates both before it does so.
  EditFieldModel& locator = *dialog.Edit(3);
  // These defaults apply when the combo text parses to no known type, for example when it is
  // empty. They also apply to Folder and AudioCD. MediaFile keeps file mode and changes only the
  // caption. URL switches to emNone, and DVD (for example) to emOpenFolder with the DVD caption.
  TEditMode mode = TEditMode::emOpenFileEx;
  unsigned caption = text::kEditorMrlAnyCaption;
  if (const auto type = ParseKeyword<TDorVlcOpenTypes>(dialog.Combo(2)->GetValue())) {
    switch (*type) {
      case TDorVlcOpenTypes::MediaFile:
        caption = text::kEditorMrlMediaFileCaption;
        break;
      case TDorVlcOpenTypes::URL:
        mode = TEditMode::emNone;
        caption = text::kEditorMrlUrlCaption;
        break;
      case TDorVlcOpenTypes::DVD:
        mode = TEditMode::emOpenFolder;
        caption = text::kEditorMrlDvdCaption;
        break;
      case TDorVlcOpenTypes::Folder:
      case TDorVlcOpenTypes::AudioCD:
        break;
    }
  }
  locator.SetMode(mode);
  locator.SetCaption(EditorText(caption));
}

void BuildMrl(EditorDialog& dialog) {
  dialog.SetHelpContext(8);
  dialog.SetFormHeight(365);
  AddPlayerNameField(dialog);
  KeywordComboModel& source = *dialog.EnsureCombo(2);
  source.SetCaption(EditorText(text::kEditorMrlSourceTypeCaption));
  source.SetWidth(150);
  using O = TDorVlcOpenTypes;
  AddItems(source, {Item(O::MediaFile, text::kEditorMediaFileItem), Item(O::URL), Item(O::DVD)});
  EditFieldModel& locator = *dialog.EnsureEdit(3);
  // The initial mode and caption match MediaFile, the first item, so a new dialog is consistent
  // before any change.
  locator.SetMode(TEditMode::emOpenFileEx);
  locator.SetCaption(EditorText(text::kEditorMrlMediaFileCaption));
  dialog.SetChangeHandler(2, &MrlSourceChanged);
  SetHintText(dialog, ActionHintId(A::qvVlcPlayerMrl), true);
  // The change handler runs after the type is loaded and before field 3 is filled. This way a
  // loaded URL or DVD sets the locator's mode and caption before its text arrives.
  dialog.SetLoadSteps({{S::Edit1, 0}, {S::Combo2, 1}, {S::Combo2, EditorDialog::kRunChangeHandler}, {S::Edit3, 2}});
  dialog.SetStoreSteps({{0, S::Edit1}, {1, S::Combo2, StoreRule::IfSet}, {2, S::Edit3}});
}

void BuildSetAction(EditorDialog& dialog) {
  dialog.SetHelpContext(32);
  dialog.SetFormHeight(365);
  AddPlayerNameField(dialog);
  // The event list is combo 2 and is filled from EventItems, the same list that supplies the
  // Create dialog's event grid rows.
  KeywordComboModel& event = *dialog.EnsureCombo(2);
  event.SetCaption(EditorText(text::kEditorEventCaption));
  event.SetWidth(250);
  AddItems(event, EventItems());
  KeywordComboModel& subroutine = *dialog.EnsureCombo(1);
  subroutine.SetTop(140);
  subroutine.SetWidth(320);
  subroutine.SetDropDownCount(6);
  subroutine.SetCaption(EditorText(text::kEditorSubroutineCaption));
  // cmSubroutine makes this list show the host's subroutines rather than fixed keyword items.
  subroutine.SetMode(TComboBoxMode::cmSubroutine);
  SetHintText(dialog, text::kEditorSetActionHint, true);
  // Argument 1 is the event (combo 2) and argument 2 the subroutine (combo 1), so slot numbers and
  // argument positions do not line up.
  dialog.SetLoadSteps({{S::Edit1, 0}, {S::Combo2, 1}, {S::Combo1, 2}});
  // The event list is a drop-down list: its text is not empty exactly when an
  // event is chosen. The subroutine list writes its text, typed or chosen.
  dialog.SetStoreSteps({{0, S::Edit1}, {1, S::Combo2, StoreRule::IfSet}, {2, S::Combo1}});
}

void BuildSnapshot(EditorDialog& dialog) {
  dialog.SetHelpContext(16);
  dialog.SetFormHeight(430);
  AddPlayerNameField(dialog);
  EditFieldModel& file = *dialog.EnsureEdit(2);
  // The snapshot file uses emDorOpenFile, while the cursor field uses emDorOpenFileEx through
  // SetCursorFileMode.
  file.SetMode(TEditMode::emDorOpenFile);
  file.SetCaption(EditorText(text::kEditorSnapshotFileCaption));
  // Width and height are plain text fields that only get captions.
  dialog.EnsureEdit(3)->SetCaption(EditorText(text::kEditorSnapshotWidthCaption));
  dialog.EnsureEdit(4)->SetCaption(EditorText(text::kEditorSnapshotHeightCaption));
  SetHintText(dialog, text::kEditorSnapshotHint, true);
  dialog.SetLoadSteps({{S::Edit1, 0}, {S::Edit2, 1}, {S::Edit3, 2}, {S::Edit4, 3}});
  dialog.SetStoreSteps({{0, S::Edit1}, {1, S::Edit2}, {2, S::Edit3}, {3, S::Edit4}});
}

void BuildCursor(EditorDialog& dialog) {
  dialog.SetHelpContext(17);
  dialog.SetFormHeight(300);
  AddPlayerNameField(dialog);
  SetCursorFileMode(*dialog.EnsureEdit(2));
  SetHintText(dialog, text::kEditorCursorHint, true);
  dialog.SetLoadSteps({{S::Edit1, 0}, {S::Edit2, 1}});
  dialog.SetStoreSteps({{0, S::Edit1}, {1, S::Edit2}});
}

}  // namespace

// Dispatches on the dialog's action. Any action not listed falls to default and leaves the dialog
// unbuilt here.
void BuildPlayerDialog(EditorDialog& dialog) {
  switch (ActionOf(dialog)) {
    case A::qvVlcPlayerCreate:
      BuildCreate(dialog);
      break;
    case A::qvVlcPlayerDestroy:
      BuildPlayerNameOnly(dialog, 5, text::kEditorDestroyHint);
      break;
    case A::qvVlcPlayerPlay:
      BuildPlayerNameOnly(dialog, 9, ActionHintId(A::qvVlcPlayerPlay));
      break;
    case A::qvVlcPlayerPause:
      BuildPlayerNameOnly(dialog, 10, ActionHintId(A::qvVlcPlayerPause));
      break;
    case A::qvVlcPlayerStop:
      BuildPlayerNameOnly(dialog, 11, ActionHintId(A::qvVlcPlayerStop));
      break;
    case A::qvVlcPlayerNextFrame:
      BuildPlayerNameOnly(dialog, 7, ActionHintId(A::qvVlcPlayerNextFrame));
      break;
    case A::qvVlcPlayerMrl:
      BuildMrl(dialog);
      break;
    case A::qvVlcPlayerSetAction:
      BuildSetAction(dialog);
      break;
    case A::qvVlcPlayerSnapshot:
      BuildSnapshot(dialog);
      break;
    case A::qvVlcPlayerCursor:
      BuildCursor(dialog);
      break;
    default:
      break;
  }
}

}  // namespace lumora::editor
