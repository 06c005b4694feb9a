/*
 * Maps action numbers to their dialog builders and holds the helpers the per-group layouts share.
 * HasActionDialog and BuildActionDialog both go through BuilderFor, so a number has a dialog
 * exactly when a builder is found. The builder fills a fresh EditorDialog that carries the number
 * and the subroutine source. The helpers load captions and hints from the string table, fill
 * keyword lists and grid rows, set up the player-name field, and keep static lists of events and
 * player properties.
 */
#include "editor/ActionDialogs.h"

#include <optional>

#include "editor/DialogBuilding.h"
#include "platform/ResourceText.h"
#include "resources/EditorTextIds.h"

namespace lumora::editor {
namespace {

using Builder = void (*)(EditorDialog&);

// The action an editable number stands for: the colour dialog answers to its
// registered number only, not to its place in the enumeration.
std::optional<TDorVlcActions> ActionOfNumber(int number) {
  // The registered colour number is tested before the range check, because it lies outside the
  // enumeration's range.
  if (number == kColorBoxActionNumber) return TDorVlcActions::qvVlcColorBox;
  // Negative numbers and numbers past the last keyword are refused before the cast, so the cast
  // only sees valid positions.
  if (number < 0 || number >= KeywordCount<TDorVlcActions>()) return std::nullopt;
  const auto action = static_cast<TDorVlcActions>(number);
  // The colour dialog's place in the enumeration is refused, so it is reached only through its
  // registered number.
  if (action == TDorVlcActions::qvVlcColorBox) return std::nullopt;
  return action;
}

Builder BuilderFor(int number) {
  const auto action = ActionOfNumber(number);
  if (!action) return nullptr;
  using A = TDorVlcActions;
  switch (*action) {
    case A::qvVlcInit:
    case A::qvVlcGet:
    case A::qvVlcSet:
    case A::qvVlcStrings:
    case A::qvVlcColorBox:
      return &BuildGeneralDialog;
    case A::qvVlcPlayerCreate:
    case A::qvVlcPlayerDestroy:
    case A::qvVlcPlayerMrl:
    case A::qvVlcPlayerPlay:
    case A::qvVlcPlayerPause:
    case A::qvVlcPlayerStop:
    case A::qvVlcPlayerNextFrame:
    case A::qvVlcPlayerSetAction:
    case A::qvVlcPlayerSnapshot:
    case A::qvVlcPlayerCursor:
      return &BuildPlayerDialog;
    case A::qvVlcPlayerSet:
    case A::qvVlcPlayerGet:
    case A::qvVlcPlayerConfigSet:
    case A::qvVlcPlayerConfigGet:
    case A::qvVlcPlayerVideoGet:
    case A::qvVlcPlayerVideoSet:
    case A::qvVlcPlayerAudioGet:
    case A::qvVlcPlayerAudioSet:
    case A::qvVlcPlayerAudioGetEx:
    case A::qvVlcPlayerNavGet:
    case A::qvVlcPlayerNavGoTo:
      return &BuildPropertyDialog;
    case A::qvVlcMediaMetaWrite:
    case A::qvVlcMediaMetaRead:
      return &BuildMetaDialog;
    // These actions exist but have no dialog: they break out of the switch to the null result.
    case A::GoSub:
    case A::qvVlcFree:
    case A::qvVlcPlayerVideoInfo:
    case A::qvVlcMediaSaveMeta:
      break;
  }
  return nullptr;
}

}  // namespace

bool HasActionDialog(int actionNumber) { return BuilderFor(actionNumber) != nullptr; }

// The builder is looked up before anything is allocated, so a number without a dialog costs
// nothing and returns null.
std::unique_ptr<EditorDialog> BuildActionDialog(int actionNumber, SubroutineSource subroutines) {
  const Builder build = BuilderFor(actionNumber);
  if (build == nullptr) return nullptr;
  auto dialog = std::make_unique<EditorDialog>(actionNumber, std::move(subroutines));
  build(*dialog);
  return dialog;
}

// value() throws if the stored number maps to no action. Dialogs made by BuildActionDialog carry
// only numbers that passed ActionOfNumber.
TDorVlcActions ActionOf(const EditorDialog& dialog) { return ActionOfNumber(dialog.ActionNumber()).value(); }

// kCaptionIsKeyword loads nothing and gives an empty caption, which is what AddItem and AddRow
// receive for such items.
std::string EditorText(unsigned id) { return id == kCaptionIsKeyword ? std::string() : platform::LoadResourceText(id); }

void AddItems(KeywordComboModel& combo, const std::vector<ItemSpec>& items) {
  for (const ItemSpec& item : items) combo.AddItem(item.keyword, EditorText(item.captionId));
}

void AddRows(ValueGridModel& grid, const std::vector<RowSpec>& rows) {
  for (const RowSpec& row : rows) grid.AddRow(row.key, EditorText(row.captionId), row.defaultValue, row.kind);
}

void SetHintText(EditorDialog& dialog, unsigned id, bool withNote) {
  dialog.Hint().text = platform::LoadResourceText(id);
  // Only a single blank is appended for the note; no note text is loaded.
  if (withNote) dialog.Hint().text += ' ';
}

unsigned ActionHintId(TDorVlcActions action) {
  // The colour dialog's hint id is its registered number, not its enumeration position; every
  // other action uses its enumeration value.
  if (action == TDorVlcActions::qvVlcColorBox) return kColorBoxActionNumber;
  return static_cast<unsigned>(action);
}

EditFieldModel& AddPlayerNameField(EditorDialog& dialog) {
  // EnsureEdit returns field 1, creating it if needed. emRectangleEx shows both the object and the
  // variable buttons, so the name can be picked as a Rectangle or as a variable.
  EditFieldModel& name = *dialog.EnsureEdit(1);
  name.SetMode(TEditMode::emRectangleEx);
  name.SetCaption(platform::LoadResourceText(text::kEditorPlayerNameCaption));
  return name;
}

const std::vector<ItemSpec>& EventItems() {
  using E = TDorVlcEvents;
  // Built once on the first call; the returned reference stays valid for the program's life, and
  // all dialogs share it.
  static const std::vector<ItemSpec> kItems = {
      Item(E::OnMediaChanged, text::kEditorOnMediaChangedCaption),
      Item(E::OnOpening, text::kEditorOnOpeningCaption),
      Item(E::OnPlaying, text::kEditorOnPlayingCaption),
      Item(E::OnPlayEnded, text::kEditorOnPlayEndedCaption),
      Item(E::OnPaused, text::kEditorOnPausedCaption),
      Item(E::OnStopped, text::kEditorOnStoppedCaption),
      Item(E::OnStateChanged, text::kEditorOnStateChangedCaption),
      Item(E::OnLengthChanged, text::kEditorOnLengthChangedCaption),
      Item(E::OnSeekableChanged, text::kEditorOnSeekableChangedCaption),
      Item(E::OnPausableChanged, text::kEditorOnPausableChangedCaption),
      Item(E::OnPlayerError, text::kEditorOnPlayerErrorCaption),
      Item(E::OnSnapshotTaken, text::kEditorOnSnapshotTakenCaption),
      Item(E::OnMediaMetaChanged, text::kEditorOnMediaMetaChangedCaption),
      Item(E::OnFullScreenExit, text::kEditorOnFullScreenExitCaption),
      Item(E::OnDblClick, text::kEditorOnDblClickCaption),
      Item(E::OnLeftClick, text::kEditorOnLeftClickCaption),
      Item(E::OnRightClick, text::kEditorOnRightClickCaption),
      Item(E::OnMiddleClick, text::kEditorOnMiddleClickCaption),
      Item(E::OnMouseEnter, text::kEditorOnMouseEnterCaption),
      Item(E::OnMouseExit, text::kEditorOnMouseExitCaption),
      Item(E::OnResize, text::kEditorOnResizeCaption),
      Item(E::OnDropFiles, text::kEditorOnDropFilesCaption),
  };
  return kItems;
}

const std::vector<ItemSpec>& PlayerPropertyItems() {
  using P = TDorVlcPlayerProps;
  // TimeOut and Caching take the default caption id, so their caption is the empty text of
  // kCaptionIsKeyword.
  static const std::vector<ItemSpec> kItems = {
      Item(P::AcceptFiles, text::kEditorAcceptFilesCaption),
      Item(P::HideCursor, text::kEditorHideCursorCaption),
      Item(P::HideCursorTimeOut, text::kEditorHideCursorTimeOutCaption),
      Item(P::AutoPlay, text::kEditorAutoPlayCaption),
      Item(P::AutoRewind, text::kEditorAutoRewindCaption),
      Item(P::TimeOut),
      Item(P::Caching),
      Item(P::BkgColor, text::kEditorBkgColorCaption),
      Item(P::ReadMeta, text::kEditorReadMetaCaption),
      Item(P::ReadTimeHMS, text::kEditorReadTimeHmsCaption),
      Item(P::UseStateString, text::kEditorUseStateStringCaption),
  };
  return kItems;
}

}  // namespace lumora::editor
