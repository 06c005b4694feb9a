// The data of a labelled text field (TDorEdit): its text, its mode, and the side
// buttons the mode shows. The buttons sit at the field's right end, right-anchored:
// each is kept as a distance from the panel's right edge, so widening the panel
// moves them with the edge and widens the text, as anchoring does on screen.
//
// Buttons that ask the host are described as a HostRequest; the window sends it
// and passes the host's reply back (trimmed here). The file button of some modes
// opens a local file or folder dialog instead; FileDialogSetup says which and how.
//
// Main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/HostRequest.h"
#include "editor/PanelModel.h"

namespace lumora::editor {

enum class TEditMode {
  emNone,
  emVariable,
  emRectangle,
  emRectangleEx,
  emObject,
  emOpenFile,
  emOpenFileEx,
  emDorOpenFile,
  emDorOpenFileEx,
  emOpenFolder,
  emRectangleEx2,
  emOpenFileExMulti,
};

enum class EditButton { Object, Variable, Advanced, File };

// What the file button does in the current mode.
enum class FileButtonAction {
  None,             // the mode has no file button
  HostFileRequest,  // the host's own file request (ButtonRequest)
  FileDialog,       // the open-file dialog, one file
  MultiFileDialog,  // the open-file dialog with multi-selection, no preset name
  FolderBrowser,    // the folder browser
};

struct FileDialogSetup {
  FileButtonAction action = FileButtonAction::None;
  std::string title;          // dialog title
  std::string filter;         // description|mask pairs (file dialogs)
  std::string fileName;       // preset file name (single file dialog)
  std::string initialFolder;  // preselected folder (folder browser); empty: none
};

class EditFieldModel : public PanelModel {
 public:
  static constexpr int kWidth = 350;
  static constexpr int kHeight = 60;
  static constexpr int kFieldLeft = 8;
  static constexpr int kFieldTop = 29;
  static constexpr int kFieldHeight = 23;
  static constexpr int kButtonTop = 29;
  static constexpr int kButtonSize = 24;

  EditFieldModel();

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  TEditMode Mode() const { return mode_; }
  void SetMode(TEditMode mode);

  bool ButtonVisible(EditButton button) const;
  int ButtonLeft(EditButton button) const;
  std::string ButtonTip(EditButton button) const;
  int FieldWidth() const { return Width() - fieldRightMargin_; }

  // File and folder dialog settings (defaults "Select a file", "All files|*.*",
  // "Select a folder", no initial folder).
  std::string fileBoxTitle;
  std::string fileBoxMask;
  std::string folderBoxTitle;
  std::string folderBoxInitDir;
  // The two options handed to the host's advanced file options.
  bool advancedOption1 = false;
  bool advancedOption2 = true;

  // The host request a button click makes, or nothing for a hidden button and for
  // a file button that opens a local dialog.
  std::optional<HostRequest> ButtonRequest(EditButton button) const;

  // The host's reply to ButtonRequest(button), trimmed: the variable button inserts
  // it at `selection` (emVariable: replaces the whole text); the others replace the
  // text.
  void ApplyButtonReply(EditButton button, std::string_view reply, TextSelection selection);

  FileDialogSetup FileDialog() const;
  // The files the user confirmed in the file dialog (one a line when several), or
  // the folder from the folder browser.
  void ApplyFileDialogResult(const std::vector<std::string>& chosen);

 private:
  TEditMode mode_ = TEditMode::emNone;
  std::string text_;
  // Distances of the buttons' Left from the right edge, in EditButton order; each
  // keeps the place the last mode that showed it gave it.
  int buttonOffsets_[4] = {25, 25, 51, 77};
  int fieldRightMargin_ = 35;
};

}  // namespace lumora::editor
