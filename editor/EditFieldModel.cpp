/*
 * Lays out an edit field's buttons by its mode and turns button clicks into host requests or
 * file-dialog setups. A per-mode table decides which of the four buttons show, their distance from
 * the right edge, the text's right margin and what the file button does. Replies from the host or
 * a file dialog are written back into the field's text.
 */
#include "editor/EditFieldModel.h"

#include "platform/ResourceText.h"
#include "plugin/Conversions.h"
#include "resources/EditorTextIds.h"

namespace lumora::editor {
namespace {

// 0 marks a hidden button; any other offset is measured from the field's right edge.
constexpr int kHidden = 0;

// Per mode: the right-edge distance of each button it shows (kHidden for the
// others), the text's right margin and what the file button does.
struct ModeLayout {
  // In emRectangleEx, for example, the object button sits 51 from the right edge and the variable
  // button 25, and the text stops 61 from the edge.
  int offsets[4];  // EditButton order: object, variable, advanced, file
  int fieldRightMargin;
  FileButtonAction fileAction;
};

const ModeLayout& LayoutOf(TEditMode mode) {
  using A = FileButtonAction;
  // Indexed by TEditMode's value, so the rows must follow that enumeration's order: twelve rows,
  // emNone first.
  static const ModeLayout kLayouts[] = {
      {{kHidden, 25, kHidden, kHidden}, 35, A::None},        // emNone
      {{kHidden, 25, kHidden, kHidden}, 35, A::None},        // emVariable
      {{25, kHidden, kHidden, kHidden}, 35, A::None},        // emRectangle
      {{51, 25, kHidden, kHidden}, 61, A::None},             // emRectangleEx
      {{25, kHidden, kHidden, kHidden}, 35, A::None},        // emObject
      {{kHidden, 25, kHidden, 51}, 61, A::FileDialog},       // emOpenFile
      {{kHidden, 25, 51, 77}, 87, A::FileDialog},            // emOpenFileEx
      {{kHidden, 25, kHidden, 51}, 61, A::HostFileRequest},  // emDorOpenFile
      {{kHidden, 25, 51, 77}, 87, A::HostFileRequest},       // emDorOpenFileEx
      {{kHidden, 25, kHidden, 51}, 61, A::FolderBrowser},    // emOpenFolder
      {{51, 25, kHidden, 77}, 87, A::FileDialog},            // emRectangleEx2
      {{kHidden, 25, 51, 77}, 87, A::MultiFileDialog},       // emOpenFileExMulti
  };
  // There is no bounds check: a mode value past the table's end reads outside it.
  return kLayouts[static_cast<int>(mode)];
}

int Index(EditButton button) { return static_cast<int>(button); }

}  // namespace

EditFieldModel::EditFieldModel()
    : PanelModel(kWidth, kHeight),
      fileBoxTitle(platform::LoadResourceText(text::kEditorSelectFile)),
      fileBoxMask(platform::LoadResourceText(text::kEditorAllFilesFilter)),
      folderBoxTitle(platform::LoadResourceText(text::kEditorSelectFolder)) {}

void EditFieldModel::SetMode(TEditMode mode) {
  mode_ = mode;
  const ModeLayout& layout = LayoutOf(mode);
  for (int i = 0; i < 4; ++i) {
    // Only the mode's visible buttons get new offsets; hidden ones keep their old value, and
    // ButtonVisible hides them anyway.
    if (layout.offsets[i] != kHidden) buttonOffsets_[i] = layout.offsets[i];
  }
  fieldRightMargin_ = layout.fieldRightMargin;
}

bool EditFieldModel::ButtonVisible(EditButton button) const {
  return LayoutOf(mode_).offsets[Index(button)] != kHidden;
}

// A button's left edge is the panel width minus its offset: a width of 300 with offset 25 places
// it at 275.
int EditFieldModel::ButtonLeft(EditButton button) const { return Width() - buttonOffsets_[Index(button)]; }

std::string EditFieldModel::ButtonTip(EditButton button) const {
  switch (button) {
    case EditButton::Object:
      // One object button serves two modes: it asks for an object in emObject and for a Rectangle
      // otherwise, and its tip follows suit.
      return platform::LoadResourceText(mode_ == TEditMode::emObject ? text::kEditorSelectObjectTip
                                                                     : text::kEditorSelectRectangleTip);
    case EditButton::Variable:
      return platform::LoadResourceText(text::kEditorInsertVariableTip);
    case EditButton::Advanced:
      return platform::LoadResourceText(text::kEditorAdvancedFileOptionsTip);
    case EditButton::File:
      return platform::LoadResourceText(mode_ == TEditMode::emOpenFolder ? text::kEditorSelectFolder
                                                                         : text::kEditorSelectFile);
  }
  return {};
}

std::optional<HostRequest> EditFieldModel::ButtonRequest(EditButton button) const {
  // Hidden buttons produce no request, whatever the button.
  if (!ButtonVisible(button)) return std::nullopt;
  switch (button) {
    case EditButton::Variable:
      return HostRequest{kRequestVariable, text_};
    case EditButton::Object:
      return HostRequest{mode_ == TEditMode::emObject ? kRequestObjectName : kRequestRectangleName, text_};
    case EditButton::Advanced:
      // The advanced request is five lines joined by carriage returns: the text, an empty line,
      // the mask and the two option flags as boolean words.
      return HostRequest{kRequestAdvancedFile,
                         JoinWithCarriageReturns({text_, "", fileBoxMask, std::string(BooleanText(advancedOption1)),
                                                  std::string(BooleanText(advancedOption2))})};
    case EditButton::File:
      // Only the host-file modes ask the host; the other file modes use FileDialog() instead and
      // get nullopt here.
      if (LayoutOf(mode_).fileAction != FileButtonAction::HostFileRequest) return std::nullopt;
      return HostRequest{kRequestHostFile, JoinWithCarriageReturns({fileBoxTitle, text_, "", fileBoxMask, "1"})};
  }
  return std::nullopt;
}

void EditFieldModel::ApplyButtonReply(EditButton button, std::string_view reply, TextSelection selection) {
  const std::string trimmed = Trim(reply);
  // A variable is inserted at the selection, except in emVariable mode, where the reply replaces
  // the whole text, as every other button's reply does.
  if (button == EditButton::Variable && mode_ != TEditMode::emVariable) {
    text_ = ReplaceSelection(text_, selection, trimmed);
  } else {
    text_ = trimmed;
  }
}

FileDialogSetup EditFieldModel::FileDialog() const {
  FileDialogSetup setup;
  setup.action = LayoutOf(mode_).fileAction;
  switch (setup.action) {
    case FileButtonAction::FileDialog:
      setup.fileName = text_;
      // The single-file dialog starts on the current text, then falls through to take the same
      // title and filter as the multi-file one.
      [[fallthrough]];
    case FileButtonAction::MultiFileDialog:
      setup.title = fileBoxTitle;
      setup.filter = fileBoxMask;
      break;
    case FileButtonAction::FolderBrowser:
      setup.title = folderBoxTitle;
      setup.initialFolder = folderBoxInitDir;
      break;
    case FileButtonAction::None:
    case FileButtonAction::HostFileRequest:
      break;
  }
  return setup;
}

void EditFieldModel::ApplyFileDialogResult(const std::vector<std::string>& chosen) {
  // An empty list leaves the text unchanged. One file replaces the text; several are joined one
  // per line.
  if (chosen.empty()) return;
  text_ = chosen.size() == 1 ? chosen.front() : JoinLines(chosen);
}

}  // namespace lumora::editor
