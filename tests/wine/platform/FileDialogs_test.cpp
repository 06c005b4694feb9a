// The open-file dialog and the folder browser under Wine, answered by automation
// from a helper thread: it types a name into the dialog's file-name field and
// presses Open, or cancels. Needs an X display (xvfb-run).
#include "platform/FileDialogs.h"

#include <windows.h>
#include <dlgs.h>
#include <float.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/wine/support/DialogAutomation.h"

namespace lumora::platform {
namespace {

using test::DialogAnswerer;
using test::PressDialogButton;

std::string WindowText(HWND window) {
  char text[512] = {};
  SendMessageA(window, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
  return text;
}

// EnumChildWindows callback. Returning TRUE skips a non-edit and keeps the walk going. The first
// "Edit" is stored through the HWND pointer carried in `found`, and FALSE stops the walk. A longer
// class name is truncated to 15 characters, so it never compares equal to "Edit".
BOOL CALLBACK MatchEdit(HWND window, LPARAM found) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof(className));
  if (lstrcmpiA(className, "Edit") != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The explorer-style dialog's file-name field: the edit somewhere inside its
// file-name combo box (a ComboBoxEx holding a ComboBox under Wine), or a plain
// edit in older templates.
HWND FileNameField(HWND dialog) {
  // EnumChildWindows reaches every descendant, so an edit nested in a ComboBoxEx and then a
  // ComboBox is still found.
  if (HWND combo = GetDlgItem(dialog, cmb13)) {
    HWND edit = nullptr;
    EnumChildWindows(combo, &MatchEdit, reinterpret_cast<LPARAM>(&edit));
    if (edit != nullptr) return edit;
  }
  // This can be null; Answer then reports no name field and cancels.
  return GetDlgItem(dialog, edt1);
}

// Filled by the answerer's callback while the modal dialog runs, and read by the test once the
// dialog call has returned.
struct SeenDialog {
  std::string caption;
  std::string preloaded;
  HWND owner = nullptr;
  bool hasNameField = false;
  bool closedByTheAnswer = false;
};

// Types `name` into the dialog and presses Open (or Cancel without a name).
std::function<void(HWND)> Answer(SeenDialog& seen, std::string name) {
  // `seen` is captured by reference, so it must outlive the callback, while `name` is copied.
  return [&seen, name](HWND dialog) {
    seen.caption = WindowText(dialog);
    seen.owner = GetWindow(dialog, GW_OWNER);
    HWND field = FileNameField(dialog);
    seen.hasNameField = field != nullptr;
    if (field != nullptr) seen.preloaded = WindowText(field);
    // Pressing Cancel when there is nothing to type still closes the dialog, so the dialog call
    // returns instead of waiting.
    if (name.empty() || field == nullptr) {
      seen.closedByTheAnswer = PressDialogButton(dialog, IDCANCEL);
      return;
    }
    // This replaces whatever text the request preloaded, which has already been recorded in
    // `preloaded`.
    SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    seen.closedByTheAnswer = PressDialogButton(dialog, IDOK);
  };
}

class FileDialogsUnderWine : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = CreateWindowExA(0, "STATIC", "Lumora host window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Skipping rather than failing keeps runs without a display green.
    if (window_ == nullptr) GTEST_SKIP() << "no top-level window (Wine needs an X display)";
    SetActiveWindow(window_);
    // The open test expects this window as the dialog's owner, so it must really be active.
    ASSERT_EQ(GetActiveWindow(), window_);
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "lumora-file-dialogs";
    CreateDirectoryA(folder_.c_str(), nullptr);
    // The typed names must exist for Open to accept them. Each temporary ofstream writes "x" and
    // closes at the end of its statement.
    for (const char* name : {"clip one.avi", "a.txt", "b.txt"}) std::ofstream(folder_ + "\\" + name) << "x";
  }
  void TearDown() override {
    if (window_ != nullptr) DestroyWindow(window_);
  }

  // The answerer is built before RunOpenFileDialog so it is waiting when the modal dialog appears.
  // The three checks afterwards confirm that the callback ran, found the field and closed the
  // dialog with its button.
  std::optional<std::vector<std::string>> Open(const OpenFileRequest& request, SeenDialog& seen, std::string name) {
    DialogAnswerer answerer(Answer(seen, std::move(name)));
    auto files = RunOpenFileDialog(request);
    EXPECT_TRUE(answerer.Returned()) << "no dialog appeared";
    EXPECT_TRUE(seen.hasNameField);
    EXPECT_TRUE(seen.closedByTheAnswer);
    return files;
  }

  HWND window_ = nullptr;
  std::string folder_;
};

// A size mismatch aborts before indexing. Elements are compared in order, ignoring case.
void ExpectSamePaths(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(lstrcmpiA(actual[i].c_str(), expected[i].c_str()), 0) << actual[i] << " against " << expected[i];
  }
}

TEST_F(FileDialogsUnderWine, OpenAnswersTheTypedFileInTheInitialFolder) {
  OpenFileRequest request;
  request.title = "Select a clip";
  request.filter = "Clips|*.avi|All files|*.*";
  request.fileName = "preloaded.avi";
  request.initialDir = folder_;

  SeenDialog seen;
  const auto files = Open(request, seen, "clip one.avi");
  ASSERT_TRUE(files.has_value());
  ExpectSamePaths(*files, {folder_ + "\\clip one.avi"});
  EXPECT_EQ(seen.caption, "Select a clip");
  EXPECT_EQ(seen.preloaded, "preloaded.avi");
  EXPECT_EQ(seen.owner, window_);  // the window that was active
}

TEST_F(FileDialogsUnderWine, MultiSelectionAnswersEveryFileWithItsFolder) {
  OpenFileRequest request;
  request.initialDir = folder_;
  request.multiSelect = true;
  SeenDialog seen;
  // A multi-selection is typed as quoted names separated by a space, and each name must come back
  // joined to the folder.
  const auto files = Open(request, seen, "\"a.txt\" \"b.txt\"");
  ASSERT_TRUE(files.has_value());
  ExpectSamePaths(*files, {folder_ + "\\a.txt", folder_ + "\\b.txt"});
}

TEST_F(FileDialogsUnderWine, CancelAnswersNothingAndKeepsTheFloatingPointMask) {
  // Hosts written in some languages run with these exceptions unmasked.
  const unsigned int saved = _controlfp(0, 0);
  // A set bit masks an exception, so leaving out invalid, zero-divide and overflow leaves those
  // three unmasked.
  _controlfp(_EM_INEXACT | _EM_UNDERFLOW | _EM_DENORMAL, _MCW_EM);
  const unsigned int hostMask = _controlfp(0, 0) & _MCW_EM;

  OpenFileRequest request;
  request.initialDir = folder_;
  SeenDialog seen;
  const auto files = Open(request, seen, "");
  const unsigned int afterwards = _controlfp(0, 0) & _MCW_EM;
  _controlfp(saved, _MCW_EM);

  EXPECT_FALSE(files.has_value());
  EXPECT_EQ(afterwards, hostMask);
}

TEST_F(FileDialogsUnderWine, FolderBrowserStartsOnTheInitialFolder) {
  std::string caption;
  // OK is pressed without choosing anything, so the answer must be the initial folder.
  DialogAnswerer answerer([&caption](HWND dialog) {
    caption = WindowText(dialog);
    PressDialogButton(dialog, IDOK);
  });
  const std::optional<std::string> folder = RunFolderBrowser("Select a folder", folder_);
  ASSERT_TRUE(answerer.Returned()) << "no folder browser appeared";
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(lstrcmpiA(folder->c_str(), folder_.c_str()), 0) << *folder;

  DialogAnswerer canceller([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  EXPECT_FALSE(RunFolderBrowser("Select a folder", folder_).has_value());
  EXPECT_TRUE(canceller.Returned());
}

}  // namespace
}  // namespace lumora::platform
