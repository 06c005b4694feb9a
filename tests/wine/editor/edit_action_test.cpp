// The action dialogs on real windows, opened through nbEditAction and driven by
// automation from a second thread (DialogAutomation.h) while the main thread sits
// in the dialog's modal loop: the script types, chooses, ticks and presses OK or
// Cancel. Every dialog is captured into screens/<action>.bmp. Needs an X display
// (xvfb-run).
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "editor/ActionDialogs.h"
#include "editor/EditorControlIds.h"
#include "platform/HostText.h"
#include "tests/unit/plugin/FakeHost.h"
#include "tests/wine/editor/DialogAutomation.h"

namespace lumora::test {
namespace {

using editor::DialogSlot;
using editor::SlotControlId;

// ---- The host's interface access ---------------------------------------------

struct AskedRequest {
  // Request code that the editor passed to the host's interface callback.
  std::int32_t code;
  // Text held in the host block when the request arrived, or an empty string when the block was
  // null.
  std::string text;
};

// The host's interface callback, kept in static members because a plain function pointer is
// registered; SetUp clears both containers so no reply or record leaks from one test into the
// next.
struct InterfaceHost {
  static inline std::map<std::int32_t, std::string> replies;  // code -> reply; codes without one decline
  // Every request received, in call order, so tests can check both the sequence and the incoming
  // text.
  static inline std::vector<AskedRequest> asked;

  // Records the request first, then declines with false when no reply is set for the code;
  // otherwise it overwrites the caller's host block with the reply and answers true.
  static bool LUMORA_STDCALL Access(std::int32_t code, char** text) {
    asked.push_back({code, *text != nullptr ? *text : ""});
    const auto reply = replies.find(code);
    if (reply == replies.end()) return false;
    platform::ReplaceHostText(*text, reply->second);
    return true;
  }
};

// Turns a 1-based field number into the slot at index number-1 with the input offset, so EditId(3)
// casts 2 and names the same field as DialogSlot::Edit3 in the cases below.
int EditId(int number) { return SlotControlId(static_cast<DialogSlot>(number - 1), editor::kInputOffset); }
// Only 1 selects Combo1; every other number selects Combo2.
int ComboId(int number) {
  return SlotControlId(number == 1 ? DialogSlot::Combo1 : DialogSlot::Combo2, editor::kInputOffset);
}
// Id of the panel that holds a slot, used to test which input kind a dialog currently shows.
int PanelId(DialogSlot slot) { return SlotControlId(slot, editor::kPanelOffset); }

// The host's parameter array: blocks of the host heap, null where asked.
class HostParams {
 public:
  // Copies each text into its own host block; a nullptr entry stays null so the action receives a
  // missing parameter.
  explicit HostParams(const std::vector<const char*>& texts) {
    for (const char* text : texts) blocks_.push_back(text == nullptr ? nullptr : platform::AllocHostText(text));
  }
  // Releases whatever block each entry holds at destruction time, including blocks that
  // nbEditAction put there in place of the originals.
  ~HostParams() {
    for (char*& block : blocks_) platform::ReleaseHostText(block);
  }
  HostParams(const HostParams&) = delete;
  HostParams& operator=(const HostParams&) = delete;
  // The live pointer array handed to nbEditAction, which writes its results by putting blocks into
  // these entries.
  char** Array() { return blocks_.data(); }
  // Raw pointer values, compared before and after a call to prove that no block was swapped.
  const std::vector<char*>& Blocks() const { return blocks_; }
  // Reads back each entry, marking a null one as "<null>" so it differs from an empty string.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const char* block : blocks_) texts.push_back(block == nullptr ? "<null>" : block);
    return texts;
  }

 private:
  std::vector<char*> blocks_;
};

// result is what nbEditAction returned; dialogSeen is what the automation script reported at
// Finish.
struct Outcome {
  bool result = false;
  bool dialogSeen = false;
};

// The answerer is set up before the blocking nbEditAction call, because the main thread stays
// inside the dialog's modal loop until the script presses a button or closes the window.
Outcome Edit(int number, HostParams& params, const std::string& caption, Script script) {
  DialogScript answerer(caption, std::move(script));
  Outcome outcome;
  outcome.result = nbEditAction(number, params.Array());
  answerer.Returned();
  outcome.dialogSeen = answerer.Finish();
  return outcome;
}

// Builds the dialog description without parameters only to read its caption, which tells the
// script which window to wait for.
std::string CaptionOf(int number) { return editor::BuildActionDialog(number, {})->Caption(); }

// A keyword of a dialog's keyword list, read from the dialog's own data.
std::string KeywordOf(int number, int combo, int index) {
  // at() throws when the index lies past the end of the keyword list, which fails the test instead
  // of reading out of range.
  return editor::BuildActionDialog(number, {})->Combo(combo)->Keywords().at(static_cast<std::size_t>(index));
}

// Each test starts with a fresh FakeHost, no host replies and an empty request log, and the test
// is skipped when no real window can be created.
class EditActionUnderWine : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeHost::Install();
    InterfaceHost::replies.clear();
    InterfaceHost::asked.clear();
    nbRegisterInterfaceAccess(&InterfaceHost::Access);
    // A throwaway top-level window proves that windows can be made at all before any dialog is
    // opened.
    HWND probe = CreateWindowExA(0, "STATIC", "probe", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    if (probe == nullptr) GTEST_SKIP() << "no top-level window (Wine needs an X display)";
    DestroyWindow(probe);
  }
  // Resets the fake host to its default state so the next test begins clean.
  void TearDown() override { Host() = {}; }
};

// Gives the executable's folder plus "Lumora.chm"; when the path has no separator, find_last_of
// yields npos, npos + 1 wraps to 0, and the result is the bare file name.
std::string HelpFilePath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of("\\/") + 1) + "Lumora.chm";
}

// First in this file: the help file is looked for until one is found, then kept.
TEST_F(EditActionUnderWine, HelpButtonOnlyOnceTheHelpFileWasFound) {
  // A help file that already exists would make the first expectation meaningless, so the test is
  // skipped.
  const std::string helpFile = HelpFilePath();
  if (GetFileAttributesA(helpFile.c_str()) != INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "a Lumora.chm already sits beside the test program";
  }
  // Builds a script that records the Help button's visibility and the Cancel and hint panel
  // rectangles in screen coordinates, then cancels the dialog.
  const auto helpShown = [](bool& shown, RECT& cancel, RECT& panel) {
    return [&shown, &cancel, &panel](const Driver& dialog) {
      shown = dialog.Visible(editor::kHelpButtonId);
      GetWindowRect(dialog.Find(editor::kCancelButtonId), &cancel);
      GetWindowRect(dialog.Find(editor::kHintPanelId), &panel);
      dialog.Click(editor::kCancelButtonId);
    };
  };
  HostParams params({"Player"});
  bool shown = true;
  RECT cancel{};
  RECT panel{};
  // First opening, made while no help file exists.
  ASSERT_TRUE(Edit(7, params, CaptionOf(7), helpShown(shown, cancel, panel)).dialogSeen);
  EXPECT_FALSE(shown);
  EXPECT_EQ(panel.right - cancel.left, 65);  // Cancel takes the Help button's place

  // Creates an empty file; only its presence is tested.
  FILE* file = std::fopen(helpFile.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  ASSERT_TRUE(Edit(7, params, CaptionOf(7), helpShown(shown, cancel, panel)).dialogSeen);
  EXPECT_TRUE(shown);
  // With Help shown, Cancel sits 133 pixels from the panel's right edge instead of 65, a shift of
  // 68 pixels that makes room for the button.
  EXPECT_EQ(panel.right - cancel.left, 133);

  // With the file deleted again, the third opening still expects Help to show.
  DeleteFileA(helpFile.c_str());
  ASSERT_TRUE(Edit(7, params, CaptionOf(7), helpShown(shown, cancel, panel)).dialogSeen);
  EXPECT_TRUE(shown);
}

// One dialog check: screen is the capture name, or nullptr for a keyword case whose name and
// second expected value are derived in the loop.
struct ActionCase {
  int number;
  const char* screen;
  std::vector<const char*> params;
  Script change;
  std::vector<std::string> expected;
};

// Every dialog: opened on sample parameters, captured, changed, confirmed, and
// every parameter checked.
TEST_F(EditActionUnderWine, EveryDialogStoresWhatTheUserChanged) {
  // Subroutine list handed to the grids and combos; once sorted it reads Dropped, Started,
  // Stopped, so index 2 is Stopped.
  InterfaceHost::replies[editor::kRequestSubroutines] = "Started\r\nStopped\r\nDropped";
  // Script that types text into a 1-based edit field and nothing else.
  const auto typeInto = [](int field, std::string text) {
    return [field, text](const Driver& dialog) { dialog.Type(EditId(field), text); };
  };
  // A keyword list changed to item 1, the third field typed.
  const auto keywordAndValue = [](int number) {
    // The second expected value "" is only a placeholder; the loop replaces it with the combo-2
    // keyword at index 1, the same item that Choose selects.
    return ActionCase{number,
                      nullptr,
                      {"Rect1", "[Property]", "old"},
                      [](const Driver& dialog) {
                        dialog.Choose(ComboId(2), 1);
                        dialog.Type(EditId(3), "new");
                      },
                      {"Rect1", "", "new"}};
  };
  // Base ids of the value column in the two grids; the cases add a row index to them, as their
  // comments name the rows.
  const int gridValue = SlotControlId(DialogSlot::ListGrid, editor::kGridValueOffset);
  const int propertyValue = SlotControlId(DialogSlot::PropertiesGrid, editor::kGridValueOffset);
  std::vector<ActionCase> cases = {
      {1, "qvVlcInit", {"C:\\VLC", "ShowErrors"},
       [](const Driver& dialog) {
         // Clicking the flag clears it, so "ShowErrors" is stored as an empty string.
         dialog.Type(EditId(1), "D:\\vlc");
         dialog.Click(SlotControlId(DialogSlot::Flag, editor::kInputOffset));
       },
       {"D:\\vlc", ""}},
      {3, "qvVlcGet", {"VlcDir", "Result"},
       [](const Driver& dialog) {
         // Index 0 of the first combo stores "VlcVersion" in place of "VlcDir".
         dialog.Choose(ComboId(1), 0);
         dialog.Type(EditId(2), "Version");
       },
       {"VlcVersion", "Version"}},
      {4, "qvVlcPlayerCreate", {"Rect1", "C:\\hand.cur", "AutoPlay=True;AutoRewind=True", "OnPlaying=Started"},
       [propertyValue, gridValue](const Driver& dialog) {
         // TimeOut goes into the properties string after AutoPlay, while AutoRewind drops out of
         // the expected string; OnStopped joins OnPlaying in the actions string.
         dialog.Type(EditId(1), "Rect2");
         dialog.Type(propertyValue + 3, "5000");  // TimeOut
         dialog.Choose(gridValue + 5, 2);         // OnStopped: the third subroutine, sorted
       },
       {"Rect2", "C:\\hand.cur", "AutoPlay=True;TimeOut=5000", "OnPlaying=Started;OnStopped=Stopped"}},
      {5, "qvVlcPlayerDestroy", {"Rect1"}, typeInto(1, "ALL"), {"ALL"}},
      {6, "qvVlcPlayerMrl", {"Rect1", "URL", "http://example.org/a.mp4"},
       [](const Driver& dialog) {
         // URL: no file button on the third field; Media File brings it.
         EXPECT_FALSE(dialog.Visible(SlotControlId(DialogSlot::Edit3, editor::kFileButtonOffset)));
         dialog.Choose(ComboId(2), 0);
         EXPECT_TRUE(dialog.Visible(SlotControlId(DialogSlot::Edit3, editor::kFileButtonOffset)));
         dialog.Type(EditId(3), "C:\\media\\a.mp4");
       },
       {"Rect1", "MediaFile", "C:\\media\\a.mp4"}},
      {7, "qvVlcPlayerPlay", {"Rect1"}, typeInto(1, "Rect2"), {"Rect2"}},
      {8, "qvVlcPlayerPause", {"Rect1"}, typeInto(1, "Rect2"), {"Rect2"}},
      {9, "qvVlcPlayerStop", {"Rect1"}, typeInto(1, "Rect2"), {"Rect2"}},
      keywordAndValue(10),
      keywordAndValue(11),
      {12, "qvVlcPlayerConfigSet", {"Rect1", "BkgColor", "Red"},
       [](const Driver& dialog) {
         // "BkgColor" is a colour setting, so the colour panel is shown in place of the third text
         // field, loaded with "Red".
         EXPECT_TRUE(dialog.Visible(PanelId(DialogSlot::Color)));
         EXPECT_FALSE(dialog.Visible(PanelId(DialogSlot::Edit3)));
         EXPECT_EQ(dialog.TextOf(SlotControlId(DialogSlot::Color, editor::kInputOffset)), "Red");
         dialog.Choose(ComboId(2), 1);  // HideCursor, a Boolean: the text field with the colour carried over
         EXPECT_FALSE(dialog.Visible(PanelId(DialogSlot::Color)));
         EXPECT_TRUE(dialog.Visible(PanelId(DialogSlot::Edit3)));
         EXPECT_EQ(dialog.TextOf(EditId(3)), "Red");
         dialog.Type(EditId(3), "True");
       },
       {"Rect1", "HideCursor", "True"}},
      keywordAndValue(13),
      {14, "qvVlcPlayerSetAction", {"Rect1", "OnPlaying", "Sto"},
       [](const Driver& dialog) {
         // The stored "Sto" is matched by prefix against the sorted subroutines.
         EXPECT_EQ(dialog.TextOf(ComboId(1)), "Stopped");  // the first subroutine beginning with it
         dialog.Choose(ComboId(2), 0);
       },
       {"Rect1", "OnMediaChanged", "Stopped"}},
      {15, "qvVlcPlayerSnapshot", {"Rect1", "C:\\shot.png", "320", "240"}, typeInto(4, "480"),
       {"Rect1", "C:\\shot.png", "320", "480"}},
      {16, "qvVlcStrings", {"sPlaying=Playing", "UseDefaults"},
       [gridValue](const Driver& dialog) {
         // Row 4 of the list grid is sPaused; ticking the flag turns "UseDefaults" into an empty
         // string.
         dialog.Type(gridValue + 4, "Hold");  // sPaused
         dialog.Click(SlotControlId(DialogSlot::Flag, editor::kInputOffset));
       },
       {"sPlaying=Playing;sPaused=Hold", ""}},
      {17, "qvVlcPlayerCursor", {"Rect1", "C:\\hand.cur"}, typeInto(2, "C:\\wait.ani"), {"Rect1", "C:\\wait.ani"}},
      keywordAndValue(18),
      keywordAndValue(19),
      keywordAndValue(20),
      keywordAndValue(21),
      {22, "qvVlcPlayerAudioGetEx", {"Rect1", "TrackIDByName", "2", "Result"},
       [](const Driver& dialog) {
         // Index 2 of the second combo is TrackIDByNumber.
         dialog.Choose(ComboId(2), 2);
         dialog.Type(EditId(3), "3");
       },
       {"Rect1", "TrackIDByNumber", "3", "Result"}},
      {23, "qvVlcPlayerNextFrame", {"Rect1"}, typeInto(1, "Rect2"), {"Rect2"}},
      {25, "qvVlcSet", {"ShowErrors", "True"}, typeInto(2, "False"), {"ShowErrors", "False"}},
      keywordAndValue(27),
      keywordAndValue(28),
      {29, "qvVlcMediaMetaWrite", {"C:\\a.mp3", "Title=Song;Artist=Band", ""},
       [gridValue](const Driver& dialog) {
         // Row 2 is Genre; ticking the flag turns the empty third parameter into "ReplaceAll".
         dialog.Type(gridValue + 2, "Rock");  // Genre
         dialog.Click(SlotControlId(DialogSlot::Flag, editor::kInputOffset));
       },
       {"C:\\a.mp3", "Title=Song;Artist=Band;Genre=Rock", "ReplaceAll"}},
      {31, "qvVlcMediaMetaRead", {"Rect1", "Title=[vTitle]"},
       [gridValue](const Driver& dialog) { dialog.Type(gridValue + 4, "[vAlbum]"); },  // Album
       {"Rect1", "Title=[vTitle];Album=[vAlbum]"}},
      {90, "qvVlcColorBox", {"Red", "Chosen"},
       [](const Driver& dialog) {
         // The colour field accepts comma-separated components and stores them as typed.
         dialog.Type(SlotControlId(DialogSlot::Color, editor::kInputOffset), "0,128,255");
       },
       {"0,128,255", "Chosen"}},
  };
  // Each case opens a real dialog, so a case whose dialog never appears stops the loop through
  // ASSERT_TRUE.
  for (ActionCase& c : cases) {
    if (c.screen == nullptr) {
      c.expected[1] = KeywordOf(c.number, 2, 1);
    }
    const std::string caption = CaptionOf(c.number);
    // The capture name is the caption up to its first space; with no space, find gives npos and
    // substr keeps the whole caption.
    const std::string screen = c.screen != nullptr ? c.screen : caption.substr(0, caption.find(' '));
    HostParams params(c.params);
    const Script change = c.change;
    // The wrapping script always captures before it changes anything, so each screenshot shows the
    // dialog as loaded from the sample parameters, and it confirms with OK afterwards.
    const Outcome outcome = Edit(c.number, params, caption, [&](const Driver& dialog) {
      dialog.Capture(screen);
      change(dialog);
      dialog.Click(editor::kOkButtonId);
    });
    ASSERT_TRUE(outcome.dialogSeen) << caption;
    EXPECT_TRUE(outcome.result) << caption;
    EXPECT_EQ(params.Texts(), c.expected) << caption;
  }
}

TEST_F(EditActionUnderWine, CancelAndClosingLeaveTheParametersAlone) {
  // Runs the same edits twice, ending once with Cancel and once with WM_CLOSE.
  for (const bool close : {false, true}) {
    HostParams params({"Rect1", "URL", "http://example.org"});
    // Pointers saved before the call so the test can show that no block was replaced.
    const std::vector<char*> before = params.Blocks();
    const Outcome outcome = Edit(6, params, CaptionOf(6), [close](const Driver& dialog) {
      dialog.Type(EditId(1), "Other");
      dialog.Choose(ComboId(2), 2);
      if (close) {
        PostMessageA(dialog.Dialog(), WM_CLOSE, 0, 0);
      } else {
        dialog.Click(editor::kCancelButtonId);
      }
    });
    ASSERT_TRUE(outcome.dialogSeen);
    EXPECT_FALSE(outcome.result);
    // Identical pointers mean that nbEditAction swapped no block in, not just that the texts still
    // read the same.
    EXPECT_EQ(params.Blocks(), before);
    EXPECT_EQ(params.Texts(), (std::vector<std::string>{"Rect1", "URL", "http://example.org"}));
  }
}

// A stored value that is no keyword (a variable) selects nothing and survives OK.
TEST_F(EditActionUnderWine, AValueThatIsNoKeywordIsKept) {
  // "[Element]" is not one of the keywords of dialog 11.
  HostParams params({"Rect1", "[Element]", "Result"});
  LRESULT selected = 0;
  const Outcome outcome = Edit(11, params, CaptionOf(11), [&selected](const Driver& dialog) {
    // CB_GETCURSEL answers CB_ERR when no item is selected.
    selected = SendMessageA(dialog.Find(ComboId(2)), CB_GETCURSEL, 0, 0);
    dialog.Click(editor::kOkButtonId);
  });
  ASSERT_TRUE(outcome.dialogSeen);
  EXPECT_TRUE(outcome.result);
  EXPECT_EQ(selected, CB_ERR);
  EXPECT_EQ(params.Texts(), (std::vector<std::string>{"Rect1", "[Element]", "Result"}));
}

// A property cleared by the user shows its default again once left, and a value
// equal to its default is not written.
TEST_F(EditActionUnderWine, AClearedGridValueComesBackAsItsDefault) {
  // Only TimeOut and Caching are stored, and the fourth parameter is empty.
  HostParams params({"Rect1", "", "TimeOut=5000;Caching=300", ""});
  std::string shown = "<unread>";
  // Row 3 of the properties grid is TimeOut.
  const int timeOut = SlotControlId(DialogSlot::PropertiesGrid, editor::kGridValueOffset) + 3;
  const Outcome outcome = Edit(4, params, CaptionOf(4), [&](const Driver& dialog) {
    EXPECT_EQ(dialog.TextOf(timeOut), "5000");
    dialog.Type(timeOut, "");
    // Losing focus is simulated directly, without moving the focus, to trigger the refill with the
    // default.
    SendMessageA(dialog.Find(timeOut), WM_KILLFOCUS, 0, 0);
    shown = dialog.TextOf(timeOut);
    dialog.Click(editor::kOkButtonId);
  });
  ASSERT_TRUE(outcome.dialogSeen);
  // 10000 is shown after clearing, as TimeOut's default.
  EXPECT_EQ(shown, "10000");
  // TimeOut now equals its default, so it is left out and only Caching=300 is written.
  EXPECT_EQ(params.Texts(), (std::vector<std::string>{"Rect1", "", "Caching=300", ""}));
}

TEST_F(EditActionUnderWine, NullParametersLoadEmptyAndAreReplacedOnOk) {
  // First and third parameters are null host pointers.
  HostParams params({nullptr, "DVD", nullptr});
  std::string shownName = "<unread>";
  const Outcome outcome = Edit(6, params, CaptionOf(6), [&shownName](const Driver& dialog) {
    shownName = dialog.TextOf(EditId(1));
    dialog.Click(editor::kOkButtonId);
  });
  ASSERT_TRUE(outcome.dialogSeen);
  EXPECT_TRUE(outcome.result);
  EXPECT_EQ(shownName, "");
  // On OK each null entry is given a block holding an empty string.
  EXPECT_EQ(params.Texts(), (std::vector<std::string>{"", "DVD", ""}));
}

TEST_F(EditActionUnderWine, ActionsWithoutADialogAnswerFalseAtOnce) {
  // Action numbers that have no dialog, including the neighbours of valid ones such as 24, 26, 89
  // and 91.
  for (const int number : {0, 2, 24, 26, 30, 32, 89, 91}) {
    HostParams params({"Rect1", "x"});
    const std::vector<char*> before = params.Blocks();
    EXPECT_FALSE(nbEditAction(number, params.Array())) << number;
    // No block may be replaced, and no form may be left behind.
    EXPECT_EQ(params.Blocks(), before);
    EXPECT_EQ(FindForm({}), nullptr);
  }
  // A null parameter array is refused even for action 7, which does have a dialog.
  EXPECT_FALSE(nbEditAction(7, nullptr));
}

// The side buttons ask the host, and its replies reach the fields.
TEST_F(EditActionUnderWine, HostRepliesReachTheFields) {
  // The padded reply must arrive in the field trimmed to "[Picked]".
  InterfaceHost::replies[editor::kRequestVariable] = "  [Picked]  ";
  InterfaceHost::replies[editor::kRequestRectangleName] = "Rect9";
  InterfaceHost::replies[editor::kRequestColor] = "65280";
  HostParams player({"Rect1", "DVD", "D:\\"});
  Edit(6, player, CaptionOf(6), [](const Driver& dialog) {
    // The object button sends the rectangle-name request with the field's current text "Rect1" and
    // puts the reply "Rect9" in its place.
    dialog.Click(SlotControlId(DialogSlot::Edit1, editor::kObjectButtonOffset));
    EXPECT_EQ(dialog.TextOf(EditId(1)), "Rect9");
    // With all of field 3 selected, the variable reply replaces "D:\\" entirely, as the expected
    // texts show.
    SendMessageA(dialog.Find(EditId(3)), EM_SETSEL, 0, -1);
    dialog.Click(SlotControlId(DialogSlot::Edit3, editor::kVariableButtonOffset));
    dialog.Click(editor::kOkButtonId);
  });
  EXPECT_EQ(player.Texts(), (std::vector<std::string>{"Rect9", "DVD", "[Picked]"}));
  // Exactly two requests: the object button first, then the variable button.
  ASSERT_EQ(InterfaceHost::asked.size(), 2u);
  EXPECT_EQ(InterfaceHost::asked[0].code, editor::kRequestRectangleName);
  EXPECT_EQ(InterfaceHost::asked[0].text, "Rect1");
  EXPECT_EQ(InterfaceHost::asked[1].code, editor::kRequestVariable);
  EXPECT_EQ(InterfaceHost::asked[1].text, "D:\\");

  HostParams color({"Red", "Chosen"});
  Edit(90, color, CaptionOf(90), [](const Driver& dialog) {
    dialog.Click(SlotControlId(DialogSlot::Color, editor::kColorButtonOffset));
    dialog.Click(editor::kOkButtonId);
  });
  // The host's decimal reply 65280 is written back as the colour name Lime.
  EXPECT_EQ(color.Texts(), (std::vector<std::string>{"Lime", "Chosen"}));
  EXPECT_EQ(InterfaceHost::asked.back().code, editor::kRequestColor);
  EXPECT_EQ(InterfaceHost::asked.back().text, "255");  // red, as the host's decimal colour

  // A declined request changes nothing.
  InterfaceHost::replies.clear();
  HostParams declined({"Rect1"});
  Edit(7, declined, CaptionOf(7), [](const Driver& dialog) {
    dialog.Click(SlotControlId(DialogSlot::Edit1, editor::kVariableButtonOffset));
    dialog.Click(editor::kOkButtonId);
  });
  EXPECT_EQ(declined.Texts(), (std::vector<std::string>{"Rect1"}));
}

// The form: centred, its size, owned and made modal over the active window, the
// hint panel 118 pixels above the client bottom; Enter confirms, Escape cancels.
TEST_F(EditActionUnderWine, FormPlacementOwnerAndKeys) {
  // A visible, active window plays the script editor, so the dialog has an owner to find.
  HWND editorWindow = CreateWindowExA(0, "STATIC", "Script editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300,
                                      200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(editorWindow, nullptr);
  SetActiveWindow(editorWindow);
  RECT form{};
  RECT client{};
  RECT hint{};
  HWND owner = nullptr;
  bool ownerEnabled = true;
  HostParams params({"Rect1", "C:\\a.png", "", ""});
  const Outcome outcome = Edit(15, params, CaptionOf(15), [&](const Driver& dialog) {
    GetWindowRect(dialog.Dialog(), &form);
    GetClientRect(dialog.Dialog(), &client);
    GetWindowRect(dialog.Find(editor::kHintPanelId), &hint);
    // Converts the two corners of the hint rectangle from screen coordinates to dialog client
    // coordinates.
    MapWindowPoints(nullptr, dialog.Dialog(), reinterpret_cast<POINT*>(&hint), 2);
    owner = GetWindow(dialog.Dialog(), GW_OWNER);
    // Read while the dialog is open: a modal dialog disables its owner.
    ownerEnabled = IsWindowEnabled(editorWindow) != FALSE;
    dialog.Type(EditId(3), "640");
    // Enter in a text field confirms the dialog.
    HWND field = dialog.Find(EditId(3));
    // Return is posted to the text field, not to a button, to show that Enter confirms from inside
    // a field.
    PostMessageA(field, WM_KEYDOWN, VK_RETURN, 0);
  });
  ASSERT_TRUE(outcome.dialogSeen);
  EXPECT_TRUE(outcome.result);
  EXPECT_EQ(params.Texts(), (std::vector<std::string>{"Rect1", "C:\\a.png", "640", ""}));
  EXPECT_EQ(form.right - form.left, 373);
  EXPECT_EQ(form.bottom - form.top, 430);
  // Centred on the screen, within one pixel for integer rounding.
  EXPECT_NEAR(form.left, (GetSystemMetrics(SM_CXSCREEN) - 373) / 2, 1);
  EXPECT_NEAR(form.top, (GetSystemMetrics(SM_CYSCREEN) - 430) / 2, 1);
  EXPECT_EQ(hint.top, client.bottom - 118);
  EXPECT_EQ(hint.left, 8);
  EXPECT_EQ(owner, editorWindow);
  EXPECT_FALSE(ownerEnabled);
  // The owner is enabled again once the dialog has closed.
  EXPECT_TRUE(IsWindowEnabled(editorWindow));

  HostParams escaped({"Rect1", "C:\\a.png", "", ""});
  const Outcome cancelled = Edit(15, escaped, CaptionOf(15), [](const Driver& dialog) {
    dialog.Type(EditId(3), "640");
    // Escape from a field cancels even after an edit, so "640" must not be stored.
    PostMessageA(dialog.Find(EditId(3)), WM_KEYDOWN, VK_ESCAPE, 0);
  });
  EXPECT_TRUE(cancelled.dialogSeen);
  EXPECT_FALSE(cancelled.result);
  EXPECT_EQ(escaped.Texts(), (std::vector<std::string>{"Rect1", "C:\\a.png", "", ""}));
  DestroyWindow(editorWindow);
}

}  // namespace
}  // namespace lumora::test
