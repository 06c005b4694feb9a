// The dialogs that name a player, a keyword of one of its controls or properties,
// and a value or a result variable: playback controls, configuration, video,
// audio, audio tracks and navigation.
#include <string>
#include <vector>

#include "editor/DialogBuilding.h"
#include "editor/EditorColors.h"
#include "resources/EditorTextIds.h"

namespace lumora::editor {
namespace {

using S = DialogSlot;
using A = TDorVlcActions;

// One table entry per dialog in the player, keyword and value layout. It holds the action it
// serves, the help context, the keyword list's caption and width, field 3's caption, the hint id
// and the list's items.
struct KeywordDialog {
  A action;
  int helpContext;
  unsigned comboCaption;
  int comboWidth;
  unsigned fieldCaption;
  unsigned hint;
  std::vector<ItemSpec> items;
};

// VideoGet passes true and gets VideoWidth and VideoHeight ahead of the ten shared items, 12 in
// all. VideoSet passes false and gets only the 10.
std::vector<ItemSpec> VideoItems(bool withFrameSize) {
  using V = TDorVlcPlayerVideoProps;
  std::vector<ItemSpec> items;
  if (withFrameSize) {
    items.push_back(Item(V::VideoWidth, text::kEditorVideoWidthItem));
    items.push_back(Item(V::VideoHeight, text::kEditorVideoHeightItem));
  }
  // Items built with only a keyword carry no caption text id.
  for (const ItemSpec& item :
       {Item(V::AspectRatio, text::kEditorAspectRatioItem), Item(V::VideoScale, text::kEditorVideoScaleItem),
        Item(V::FiltersEnable, text::kEditorFiltersEnableItem), Item(V::Brightness), Item(V::Contrast),
        Item(V::Saturation), Item(V::Hue), Item(V::Gamma),
        Item(V::DeinterlaceFilter, text::kEditorDeinterlaceFilterItem),
        Item(V::DeinterlaceMode, text::kEditorDeinterlaceModeItem)}) {
    items.push_back(item);
  }
  return items;
}

const std::vector<KeywordDialog>& KeywordDialogs() {
  using C = TDorVlcPlayerControls;
  using Au = TDorVlcPlayerAudioProps;
  using N = TDorVlcNavigation;
  // A function-local static, built once on the first call and then shared. Every action appears at
  // most once, which BuildPropertyDialog's loop relies on to build a dialog only once.
  static const std::vector<KeywordDialog> kDialogs = {
      {A::qvVlcPlayerSet,
       12,
       text::kEditorControlElementCaption,
       250,
       text::kEditorValueCaption,
       text::kEditorPlayerSetHint,
       {Item(C::Position, text::kEditorPositionItem), Item(C::PlayRate, text::kEditorPlayRateItem),
        Item(C::FullScreen, text::kEditorFullScreenItem)}},
      {A::qvVlcPlayerGet,
       13,
       text::kEditorControlElementCaption,
       250,
       text::kEditorResultCaption,
       text::kEditorPlayerGetHint,
       {Item(C::State), Item(C::Position, text::kEditorPositionItem), Item(C::PosHMS, text::kEditorPosHmsItem),
        Item(C::Length), Item(C::LenHMS, text::kEditorLenHmsItem), Item(C::Seekable), Item(C::Pausable),
        Item(C::PlayRate, text::kEditorPlayRateItem), Item(C::FullScreen, text::kEditorFullScreenItem),
        Item(C::MediaLocation, text::kEditorMediaLocationItem), Item(C::LastError, text::kEditorLastErrorItem)}},
      {A::qvVlcPlayerConfigGet, 6, text::kEditorPropertyCaption, 200, text::kEditorResultCaption,
       text::kEditorConfigGetHint, PlayerPropertyItems()},
      {A::qvVlcPlayerVideoGet, 26, text::kEditorInformationCaption, 250, text::kEditorResultCaption,
       ActionHintId(A::qvVlcPlayerVideoGet), VideoItems(true)},
      {A::qvVlcPlayerVideoSet, 27, text::kEditorControlElementCaption, 250, text::kEditorValueCaption,
       ActionHintId(A::qvVlcPlayerVideoSet), VideoItems(false)},
      {A::qvVlcPlayerAudioGet,
       33,
       text::kEditorInformationCaption,
       275,
       text::kEditorResultCaption,
       ActionHintId(A::qvVlcPlayerAudioGet),
       {Item(Au::Volume), Item(Au::AudioMute, text::kEditorAudioMuteItem),
        Item(Au::AudioChannel, text::kEditorAudioChannelItem),
        Item(Au::AudioChannelInt, text::kEditorAudioChannelIntItem), Item(Au::AudioDelay, text::kEditorAudioDelayItem),
        Item(Au::AudioTrackCount, text::kEditorAudioTrackCountItem),
        Item(Au::AudioTrackID, text::kEditorAudioTrackIdItem),
        Item(Au::AudioTrackNumber, text::kEditorAudioTrackNumberItem),
        Item(Au::AudioTrackIDList, text::kEditorAudioTrackIdListItem),
        Item(Au::AudioTrackList, text::kEditorAudioTrackListItem)}},
      {A::qvVlcPlayerAudioSet,
       34,
       text::kEditorControlElementCaption,
       250,
       text::kEditorValueCaption,
       ActionHintId(A::qvVlcPlayerAudioSet),
       {Item(Au::Volume), Item(Au::AudioMute, text::kEditorAudioMuteItem),
        Item(Au::AudioChannel, text::kEditorAudioChannelItem), Item(Au::AudioDelay, text::kEditorAudioDelayItem),
        Item(Au::AudioTrackID, text::kEditorAudioTrackIdItem),
        Item(Au::AudioTrackNumber, text::kEditorAudioTrackNumberItem)}},
      {A::qvVlcPlayerNavGet,
       43,
       text::kEditorInformationCaption,
       250,
       text::kEditorResultCaption,
       text::kEditorNavGetHint,
       {Item(N::VideoChapterCount, text::kEditorVideoChapterCountItem),
        Item(N::VideoChapter, text::kEditorVideoChapterItem),
        Item(N::VideoChapterList, text::kEditorVideoChapterListItem),
        Item(N::VideoTitleCount, text::kEditorVideoTitleCountItem), Item(N::VideoTitle, text::kEditorVideoTitleItem),
        Item(N::VideoTitleList, text::kEditorVideoTitleListItem)}},
      {A::qvVlcPlayerNavGoTo,
       44,
       text::kEditorNavTypeCaption,
       150,
       text::kEditorNavGoToCaption,
       ActionHintId(A::qvVlcPlayerNavGoTo),
       {Item(N::VideoChapter, text::kEditorVideoChapterItem), Item(N::VideoTitle, text::kEditorVideoTitleItem)}},
  };
  return kDialogs;
}

// Field 1 the player, list 2 the keyword, field 3 the value or result variable.
KeywordComboModel& LayOutPlayerKeywordValue(EditorDialog& dialog, int helpContext, unsigned comboCaption,
                                            int comboWidth, const std::vector<ItemSpec>& items) {
  // Used by every table dialog, by ConfigSet and by AudioGetEx. The 365 form height set here is
  // raised afterwards by AudioGetEx, which adds a fourth field.
  dialog.SetHelpContext(helpContext);
  dialog.SetFormHeight(365);
  AddPlayerNameField(dialog);
  KeywordComboModel& keyword = *dialog.EnsureCombo(2);
  keyword.SetCaption(EditorText(comboCaption));
  keyword.SetWidth(comboWidth);
  AddItems(keyword, items);
  return keyword;
}

void BuildKeywordDialog(EditorDialog& dialog, const KeywordDialog& spec) {
  LayOutPlayerKeywordValue(dialog, spec.helpContext, spec.comboCaption, spec.comboWidth, spec.items);
  // Get dialogs give field 3 the result caption and Set dialogs the value caption, both taken from
  // the table entry.
  dialog.EnsureEdit(3)->SetCaption(EditorText(spec.fieldCaption));
  SetHintText(dialog, spec.hint, false);
  dialog.SetLoadSteps({{S::Edit1, 0}, {S::Combo2, 1}, {S::Edit3, 2}});
  // StoreRule::IfSet on the keyword list means an unchosen keyword is not written as an argument.
  dialog.SetStoreSteps({{0, S::Edit1}, {1, S::Combo2, StoreRule::IfSet}, {2, S::Edit3}});
}

bool IsBooleanProperty(TDorVlcPlayerProps property) {
  using P = TDorVlcPlayerProps;
  // Chooses the boolean caption for field 3 in ConfigPropertyChanged. The properties listed return
  // true, and every other property returns false.
  switch (property) {
    case P::AcceptFiles:
    case P::HideCursor:
    case P::AutoPlay:
    case P::AutoRewind:
    case P::ReadMeta:
    case P::ReadTimeHMS:
    case P::UseStateString:
      return true;
    default:
      return false;
  }
}

// The background colour is edited in the colour field, every other property in
// the text field; the value typed so far moves to whichever is shown.
void ConfigPropertyChanged(EditorDialog& dialog) {
  // Edit(3) and ColorField() are dereferenced without checks. BuildConfigSet creates both before
  // registering this handler.
  EditFieldModel& value = *dialog.Edit(3);
  ColorFieldModel& color = *dialog.ColorField();
  // Visibility is read before it changes, so the text moves from the editor currently shown to the
  // hidden one. For example, "255" typed in the text field is copied into the colour field when
  // BkgColor is chosen.
  if (color.Visible()) {
    value.SetText(color.ColorText());
  } else {
    color.SetColorText(value.Text());
  }
  // An unparsed keyword gives an empty optional. It compares unequal to BkgColor and makes boolean
  // false, so the plain value caption is shown.
  const auto property = ParseKeyword<TDorVlcPlayerProps>(dialog.Combo(2)->GetValue());
  if (property == TDorVlcPlayerProps::BkgColor) {
    color.SetVisible(true);
    value.SetVisible(false);
    return;
  }
  const bool boolean = property && IsBooleanProperty(*property);
  value.SetCaption(EditorText(boolean ? text::kEditorBooleanValueCaption : text::kEditorValueCaption));
  value.SetVisible(true);
  color.SetVisible(false);
}

void BuildConfigSet(EditorDialog& dialog) {
  LayOutPlayerKeywordValue(dialog, 14, text::kEditorPropertyCaption, 200, PlayerPropertyItems());
  ColorFieldModel& color = dialog.EnsureColorField();
  // The colour field sits where field 3 is shown and starts hidden, so a new dialog shows the text
  // field.
  color.SetPosition(8, 140);
  color.SetHeight(58);
  color.SetWidth(350);
  color.SetVisible(false);
  color.SetCaption(EditorText(text::kEditorConfigColorCaption));
  color.SetDefaultColor(kBlack);
  EditFieldModel& value = *dialog.EnsureEdit(3);
  value.SetCaption(EditorText(text::kEditorValueCaption));
  value.SetMode(TEditMode::emNone);
  // Each keyword change re-runs ConfigPropertyChanged, which swaps the two editors and carries the
  // typed value across.
  dialog.SetChangeHandler(2, &ConfigPropertyChanged);
  SetHintText(dialog, text::kEditorConfigSetHint, false);
  // The handler runs after the property loads, so the right editor is visible. Argument 2 is then
  // loaded into both editors, so either holds it whichever is shown.
  dialog.SetLoadSteps(
      {{S::Edit1, 0}, {S::Combo2, 1}, {S::Combo2, EditorDialog::kRunChangeHandler}, {S::Edit3, 2}, {S::Color, 2}});
  // VisibleElse stores argument 2 from the colour field when it is visible, and otherwise from
  // Edit3.
  dialog.SetStoreSteps(
      {{0, S::Edit1}, {1, S::Combo2, StoreRule::IfSet}, {2, S::Color, StoreRule::VisibleElse, S::Edit3}});
}

// The third field's caption names what the chosen query takes. Only the user's
// change runs it: a loaded query keeps the first caption.
void TrackQueryChanged(EditorDialog& dialog) {
  // The track ID caption stays for TrackNameByID, TrackNumberByID and an unparsed keyword. Only
  // the two by-name and by-number queries change it.
  unsigned caption = text::kEditorTrackIdCaption;
  const auto query = ParseKeyword<TDorVlcTrackProps>(dialog.Combo(2)->GetValue());
  if (query == TDorVlcTrackProps::TrackIDByName) caption = text::kEditorTrackNameCaption;
  if (query == TDorVlcTrackProps::TrackIDByNumber) caption = text::kEditorTrackNumberCaption;
  dialog.Edit(3)->SetCaption(EditorText(caption));
}

// Field 3 takes the query's input and field 4 names the result variable. The height goes up to 430
// after the shared layout to fit the extra field.
void BuildAudioGetEx(EditorDialog& dialog) {
  using T = TDorVlcTrackProps;
  LayOutPlayerKeywordValue(
      dialog, 35, text::kEditorInformationCaption, 250,
      {Item(T::TrackNameByID, text::kEditorTrackNameByIdItem), Item(T::TrackIDByName, text::kEditorTrackIdByNameItem),
       Item(T::TrackIDByNumber, text::kEditorTrackIdByNumberItem),
       Item(T::TrackNumberByID, text::kEditorTrackNumberByIdItem)});
  dialog.SetFormHeight(430);
  dialog.EnsureEdit(3)->SetCaption(EditorText(text::kEditorTrackIdCaption));
  dialog.EnsureEdit(4)->SetCaption(EditorText(text::kEditorResultCaption));
  dialog.SetChangeHandler(2, &TrackQueryChanged);
  // This dialog reuses the AudioGet action's hint.
  SetHintText(dialog, ActionHintId(A::qvVlcPlayerAudioGet), false);
  dialog.SetLoadSteps({{S::Edit1, 0}, {S::Combo2, 1}, {S::Edit3, 2}, {S::Edit4, 3}});
  dialog.SetStoreSteps({{0, S::Edit1}, {1, S::Combo2, StoreRule::IfSet}, {2, S::Edit3}, {3, S::Edit4}});
}

}  // namespace

// ConfigSet and AudioGetEx have their own builders and return early. Any other action is looked up
// in the table, and an action with no entry leaves the dialog unbuilt.
void BuildPropertyDialog(EditorDialog& dialog) {
  const A action = ActionOf(dialog);
  if (action == A::qvVlcPlayerConfigSet) {
    BuildConfigSet(dialog);
    return;
  }
  if (action == A::qvVlcPlayerAudioGetEx) {
    BuildAudioGetEx(dialog);
    return;
  }
  for (const KeywordDialog& spec : KeywordDialogs()) {
    if (spec.action == action) BuildKeywordDialog(dialog, spec);
  }
}

}  // namespace lumora::editor
