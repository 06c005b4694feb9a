// The text field's modes: which side buttons show where, and what each asks of
// the host or opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditFieldModel.h"

namespace lumora::editor {
namespace {

// Marks a button the mode hides, whose left is then not checked.
constexpr int kHidden = -1;

// Buttons stack leftward from the right edge in steps of 26: the rightmost visible one sits at
// 325, the next at 299, then 273. The text field ends 10 short of the leftmost visible button, so
// emOpenFileEx with three buttons gets 273 - 10 = 263. The last column says what the File button
// opens: a local dialog, a host request or a folder browser.
TEST(EditFieldTest, ModesPlaceTheirButtonsFromTheRightEdge) {
  const struct {
    TEditMode mode;
    int object, variable, advanced, file;  // Left, or kHidden
    int fieldWidth;
    FileButtonAction fileAction;
  } cases[] = {
      {TEditMode::emNone, kHidden, 325, kHidden, kHidden, 315, FileButtonAction::None},
      {TEditMode::emVariable, kHidden, 325, kHidden, kHidden, 315, FileButtonAction::None},
      {TEditMode::emRectangle, 325, kHidden, kHidden, kHidden, 315, FileButtonAction::None},
      {TEditMode::emRectangleEx, 299, 325, kHidden, kHidden, 289, FileButtonAction::None},
      {TEditMode::emObject, 325, kHidden, kHidden, kHidden, 315, FileButtonAction::None},
      {TEditMode::emOpenFile, kHidden, 325, kHidden, 299, 289, FileButtonAction::FileDialog},
      {TEditMode::emOpenFileEx, kHidden, 325, 299, 273, 263, FileButtonAction::FileDialog},
      {TEditMode::emDorOpenFile, kHidden, 325, kHidden, 299, 289, FileButtonAction::HostFileRequest},
      {TEditMode::emDorOpenFileEx, kHidden, 325, 299, 273, 263, FileButtonAction::HostFileRequest},
      {TEditMode::emOpenFolder, kHidden, 325, kHidden, 299, 289, FileButtonAction::FolderBrowser},
      {TEditMode::emRectangleEx2, 299, 325, kHidden, 273, 263, FileButtonAction::FileDialog},
      {TEditMode::emOpenFileExMulti, kHidden, 325, 299, 273, 263, FileButtonAction::MultiFileDialog},
  };
  for (const auto& c : cases) {
    EditFieldModel field;
    field.SetMode(c.mode);
    const int expected[] = {c.object, c.variable, c.advanced, c.file};
    const EditButton buttons[] = {EditButton::Object, EditButton::Variable, EditButton::Advanced, EditButton::File};
    for (int i = 0; i < 4; ++i) {
      const bool visible = expected[i] != kHidden;
      EXPECT_EQ(field.ButtonVisible(buttons[i]), visible) << static_cast<int>(c.mode) << " button " << i;
      if (visible) {
        EXPECT_EQ(field.ButtonLeft(buttons[i]), expected[i]) << static_cast<int>(c.mode) << " button " << i;
      }
    }
    EXPECT_EQ(field.FieldWidth(), c.fieldWidth) << static_cast<int>(c.mode);
    EXPECT_EQ(field.FileDialog().action, c.fileAction) << static_cast<int>(c.mode);
  }
}

// The default mode shows only the Variable button. A hidden button keeps the offset it last had:
// emRectangleEx put Object at W - 51, and after emNone and a widening to 415 it reads 415 - 51,
// measured from the new edge. The field width follows the Variable button, 415 - 25 - 10.
TEST(EditFieldTest, ButtonsKeepTheirLastPlaceAndFollowTheRightEdge) {
  EditFieldModel field;
  EXPECT_TRUE(field.ButtonVisible(EditButton::Variable));
  EXPECT_FALSE(field.ButtonVisible(EditButton::Object));
  field.SetMode(TEditMode::emRectangleEx);  // object at W - 51
  field.SetMode(TEditMode::emNone);
  field.SetWidth(415);
  EXPECT_EQ(field.ButtonLeft(EditButton::Object), 415 - 51);
  EXPECT_EQ(field.FieldWidth(), 415 - 35);
  // emObject shows Object alone, so it takes the rightmost spot, 415 - 25.
  field.SetMode(TEditMode::emObject);
  EXPECT_EQ(field.ButtonLeft(EditButton::Object), 415 - 25);
}

// FitCaption measures the caption with the given function and widens the panel to that width,
// moving the buttons with the right edge. A narrower measurement never shrinks it.
TEST(EditFieldTest, ACaptionWiderThanThePanelWidensIt) {
  EditFieldModel field;
  field.SetMode(TEditMode::emOpenFile);
  field.SetCaption("wide");
  field.FitCaption([](std::string_view) { return 400; });
  EXPECT_EQ(field.Width(), 400);
  EXPECT_EQ(field.ButtonLeft(EditButton::File), 400 - 51);
  field.FitCaption([](std::string_view) { return 100; });  // never narrower
  EXPECT_EQ(field.Width(), 400);
}

// The Object tip depends on whether the mode picks any object or a rectangle, and the File tip
// names a folder in folder mode.
TEST(EditFieldTest, TipsFollowTheMode) {
  EditFieldModel field;
  field.SetMode(TEditMode::emObject);
  EXPECT_EQ(field.ButtonTip(EditButton::Object), "Select an object from the list");
  field.SetMode(TEditMode::emRectangleEx2);
  EXPECT_EQ(field.ButtonTip(EditButton::Object), "Select a Rectangle object");
  EXPECT_EQ(field.ButtonTip(EditButton::File), "Select a file");
  field.SetMode(TEditMode::emOpenFolder);
  EXPECT_EQ(field.ButtonTip(EditButton::File), "Select a folder");
  EXPECT_EQ(field.ButtonTip(EditButton::Variable), "Insert variable");
  EXPECT_EQ(field.ButtonTip(EditButton::Advanced), "Advanced file options");
}

// Host-driven buttons build a request code and a \r-joined text. For File this is the title, the
// current text, an empty field, the mask and 1. For Advanced it is the text, an empty field, the
// mask, False and True. A hidden button, or one that opens a local dialog, yields no request.
TEST(EditFieldTest, HostRequestsOfTheButtons) {
  EditFieldModel field;
  field.SetText("clip.avi");
  field.SetMode(TEditMode::emDorOpenFileEx);
  field.fileBoxTitle = "Select a cursor file";
  field.fileBoxMask = "Cursor files (cur, ani)|*.cur;*ani";
  EXPECT_EQ(field.ButtonRequest(EditButton::Variable)->code, 14);
  EXPECT_EQ(field.ButtonRequest(EditButton::Variable)->text, "clip.avi");
  EXPECT_EQ(field.ButtonRequest(EditButton::File)->code, 15);
  EXPECT_EQ(field.ButtonRequest(EditButton::File)->text,
            "Select a cursor file\rclip.avi\r\rCursor files (cur, ani)|*.cur;*ani\r1");
  EXPECT_EQ(field.ButtonRequest(EditButton::Advanced)->code, 16);
  EXPECT_EQ(field.ButtonRequest(EditButton::Advanced)->text,
            "clip.avi\r\rCursor files (cur, ani)|*.cur;*ani\rFalse\rTrue");
  EXPECT_FALSE(field.ButtonRequest(EditButton::Object));  // hidden

  field.SetMode(TEditMode::emOpenFile);  // a local dialog, not the host
  EXPECT_FALSE(field.ButtonRequest(EditButton::File));
  field.SetMode(TEditMode::emObject);
  EXPECT_EQ(field.ButtonRequest(EditButton::Object)->code, 1);
  field.SetMode(TEditMode::emRectangle);
  EXPECT_EQ(field.ButtonRequest(EditButton::Object)->code, 8);
}

// A variable reply is trimmed and replaces the selection given as start and length, so {2, 2} on
// abcdef replaces cd. A selection past the end is clamped, which appends. In emVariable mode the
// reply replaces the whole text, and an object reply is trimmed of spaces and line breaks before
// it replaces the text.
TEST(EditFieldTest, RepliesReplaceTheTextOrGoInAtTheCaret) {
  EditFieldModel field;
  field.SetText("abcdef");
  field.ApplyButtonReply(EditButton::Variable, " [v] ", {2, 2});
  EXPECT_EQ(field.Text(), "ab[v]ef");
  field.ApplyButtonReply(EditButton::Variable, "[w]", {100, 5});
  EXPECT_EQ(field.Text(), "ab[v]ef[w]");
  field.SetMode(TEditMode::emVariable);
  field.ApplyButtonReply(EditButton::Variable, "[r]", {0, 0});
  EXPECT_EQ(field.Text(), "[r]");
  field.SetMode(TEditMode::emRectangleEx);
  field.ApplyButtonReply(EditButton::Object, " Rect1\r\n", {0, 0});
  EXPECT_EQ(field.Text(), "Rect1");
}

// The single-file dialog starts from the current text with a default title and filter, while the
// multi-file one starts empty. Several results are joined with \r\n, and an empty result, as from
// a cancel, leaves the text. Folder mode starts from folderBoxInitDir.
TEST(EditFieldTest, FileDialogsAndTheirResults) {
  EditFieldModel field;
  field.SetText("C:\\a.avi");
  field.SetMode(TEditMode::emOpenFileEx);
  EXPECT_EQ(field.FileDialog().fileName, "C:\\a.avi");
  EXPECT_EQ(field.FileDialog().title, "Select a file");
  EXPECT_EQ(field.FileDialog().filter, "All files|*.*");
  field.SetMode(TEditMode::emOpenFileExMulti);
  EXPECT_EQ(field.FileDialog().fileName, "");
  field.ApplyFileDialogResult({"C:\\dir\\a.txt", "C:\\dir\\b.txt"});
  EXPECT_EQ(field.Text(), "C:\\dir\\a.txt\r\nC:\\dir\\b.txt");
  field.ApplyFileDialogResult({});  // cancelled
  EXPECT_EQ(field.Text(), "C:\\dir\\a.txt\r\nC:\\dir\\b.txt");
  field.SetMode(TEditMode::emOpenFolder);
  field.folderBoxInitDir = "C:\\media";
  EXPECT_EQ(field.FileDialog().title, "Select a folder");
  EXPECT_EQ(field.FileDialog().initialFolder, "C:\\media");
  field.ApplyFileDialogResult({"D:\\"});
  EXPECT_EQ(field.Text(), "D:\\");
}

}  // namespace
}  // namespace lumora::editor
