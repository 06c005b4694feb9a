// The meta-data dialogs: which fields to write into a local media file, and which
// fields to read into which variables.
#include <vector>

#include "editor/DialogBuilding.h"
#include "resources/EditorTextIds.h"

namespace lumora::editor {
namespace {

using S = DialogSlot;
using A = TDorVlcActions;

// Both meta dialogs take this many pixels off the list grid's default height.
constexpr int kGridShorter = 42;

// The rows appear in this order. NowPlaying is only added for the read dialog, between Date and
// Publisher.
std::vector<ItemSpec> MetaFields(bool withNowPlaying) {
  using M = TDorVlcMeta;
  std::vector<ItemSpec> fields = {Item(M::Title),       Item(M::Artist),
                                  Item(M::Genre),       Item(M::Copyright),
                                  Item(M::Album),       Item(M::TrackNumber, text::kEditorMetaTrackNumberCaption),
                                  Item(M::Description), Item(M::Date)};
  if (withNowPlaying) fields.push_back(Item(M::NowPlaying, text::kEditorMetaNowPlayingCaption));
  fields.push_back(Item(M::Publisher));
  fields.push_back(Item(M::EncodedBy, text::kEditorMetaEncodedByCaption));
  return fields;
}

// Both meta dialogs read the media source as parameter 0 from Edit1 in emRectangleEx2 mode.
EditFieldModel& AddSourceField(EditorDialog& dialog) {
  EditFieldModel& source = *dialog.EnsureEdit(1);
  source.SetMode(TEditMode::emRectangleEx2);
  source.SetCaption(EditorText(text::kEditorMetaSourceCaption));
  return source;
}

ValueGridModel& AddMetaGrid(EditorDialog& dialog, unsigned caption, bool withNowPlaying) {
  ValueGridModel& grid = dialog.EnsureListGrid();
  grid.SetPosition(8, 75);
  grid.SetHeight(grid.Height() - kGridShorter);
  grid.SetKeyColumnWidth(120);
  grid.SetCompareDefaults(true);
  grid.SetCaption(EditorText(caption));
  for (const ItemSpec& field : MetaFields(withNowPlaying)) {
    // Each row has the field keyword as key, the caption from its text id, no value, and the plain
    // text kind.
    grid.AddRow(field.keyword, EditorText(field.captionId), {}, RowKind::Text);
  }
  return grid;
}

void BuildMetaWrite(EditorDialog& dialog) {
  // The form, the source field and the grid all grow by kWider, so both controls keep their right
  // margin.
  constexpr int kWider = 51;
  dialog.SetHelpContext(45);
  dialog.SetFormHeight(365);
  dialog.WidenForm(kWider);
  EditFieldModel& source = AddSourceField(dialog);
  source.SetWidth(source.Width() + kWider);
  ValueGridModel& grid = AddMetaGrid(dialog, text::kEditorMetaWriteGridCaption, false);
  grid.SetWidth(grid.Width() + kWider);
  FlagBoxModel& replaceAll = dialog.EnsureFlag();
  replaceAll.SetPosition(20, 180);
  replaceAll.SetCaption(EditorText(text::kEditorReplaceAllCaption));
  dialog.SetFlagTickedText(std::string(KeywordName(TDorVlcProps::ReplaceAll)));
  SetHintText(dialog, text::kEditorMetaWriteHint, true);
  // For writing, parameter 0 is the source, parameter 1 the grid and parameter 2 the flag. The
  // flag stores the ReplaceAll keyword when ticked.
  dialog.SetLoadSteps({{S::Edit1, 0}, {S::ListGrid, 1}, {S::Flag, 2}});
  dialog.SetStoreSteps({{0, S::Edit1}, {1, S::ListGrid}, {2, S::Flag}});
}

void BuildMetaRead(EditorDialog& dialog) {
  dialog.SetHelpContext(19);
  dialog.SetFormHeight(340);
  AddSourceField(dialog);
  AddMetaGrid(dialog, text::kEditorMetaReadGridCaption, true);
  SetHintText(dialog, text::kEditorMetaReadHint, true);
  dialog.SetLoadSteps({{S::Edit1, 0}, {S::ListGrid, 1}});
  dialog.SetStoreSteps({{0, S::Edit1}, {1, S::ListGrid}});
}

}  // namespace

// Every action other than qvVlcMediaMetaWrite gets the read dialog.
void BuildMetaDialog(EditorDialog& dialog) {
  if (ActionOf(dialog) == A::qvVlcMediaMetaWrite) {
    BuildMetaWrite(dialog);
  } else {
    BuildMetaRead(dialog);
  }
}

}  // namespace lumora::editor
