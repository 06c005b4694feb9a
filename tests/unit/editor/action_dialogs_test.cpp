// The per-action dialogs: which actions have one, how each is laid out, and how
// parameters go in and come back out.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/ActionDialogs.h"
#include "editor/EditorParameters.h"
#include "platform/HostText.h"
#include "platform/TextCodec.h"

namespace lumora::editor {
namespace {

using Stored = std::vector<std::optional<std::string>>;

// Builds the dialog for an action number and loads the given parameter texts into it. The result
// is null for a number without a dialog, so a caller that dereferences it must pass a registered
// number. The subroutine source is moved into the builder and feeds the subroutine combos.
std::unique_ptr<EditorDialog> Loaded(int number, const std::vector<std::string>& params,
                                     SubroutineSource subroutines = {}) {
  auto dialog = BuildActionDialog(number, std::move(subroutines));
  if (dialog) dialog->Load(params);
  return dialog;
}

// Scans from -1 to 92, so numbers just outside the registered set and the gaps inside it, such as
// 2, 24, 26 and 30, are checked too. HasActionDialog and BuildActionDialog must agree on every
// number.
TEST(ActionDialogsTest, OnlyTheRegisteredEditableActionsHaveADialog) {
  const std::vector<int> withDialog = {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                       16, 17, 18, 19, 20, 21, 22, 23, 25, 27, 28, 29, 31, 90};
  for (int number = -1; number <= 92; ++number) {
    const bool expected = std::find(withDialog.begin(), withDialog.end(), number) != withDialog.end();
    EXPECT_EQ(HasActionDialog(number), expected) << number;
    EXPECT_EQ(BuildActionDialog(number, {}) != nullptr, expected) << number;
  }
}

// Each row gives the caption, help context, form height and width, and parameter count of one
// registered action.
TEST(ActionDialogsTest, FormCaptionHelpAndSize) {
  const struct {
    int number;
    const char* caption;
    int help;
    int height;
    int width;
    int params;
  } cases[] = {
      {1, "qvVlcInit Properties", 28, 265, 373, 2},
      {3, "qvVlcGet Properties", 30, 300, 373, 2},
      {4, "qvVlcPlayerCreate Properties", 4, 590, 438, 4},
      {5, "qvVlcPlayerDestroy Properties", 5, 235, 373, 1},
      {6, "qvVlcPlayerMrl Properties", 8, 365, 373, 3},
      {7, "qvVlcPlayerPlay Properties", 9, 235, 373, 1},
      {8, "qvVlcPlayerPause Properties", 10, 235, 373, 1},
      {9, "qvVlcPlayerStop Properties", 11, 235, 373, 1},
      {10, "qvVlcPlayerSet Properties", 12, 365, 373, 3},
      {11, "qvVlcPlayerGet Properties", 13, 365, 373, 3},
      {12, "qvVlcPlayerConfigSet Properties", 14, 365, 373, 3},
      {13, "qvVlcPlayerConfigGet Properties", 6, 365, 373, 3},
      {14, "qvVlcPlayerSetAction Properties", 32, 365, 373, 3},
      {15, "qvVlcPlayerSnapshot Properties", 16, 430, 373, 4},
      {16, "qvVlcStrings Properties", 46, 340, 473, 2},
      {17, "qvVlcPlayerCursor Properties", 17, 300, 373, 2},
      {18, "qvVlcPlayerVideoGet Properties", 26, 365, 373, 3},
      {19, "qvVlcPlayerVideoSet Properties", 27, 365, 373, 3},
      {20, "qvVlcPlayerAudioGet Properties", 33, 365, 373, 3},
      {21, "qvVlcPlayerAudioSet Properties", 34, 365, 373, 3},
      {22, "qvVlcPlayerAudioGetEx Properties", 35, 430, 373, 4},
      {23, "qvVlcPlayerNextFrame Properties", 7, 235, 373, 1},
      {25, "qvVlcSet Properties", 39, 300, 373, 2},
      {27, "qvVlcPlayerNavGet Properties", 43, 365, 373, 3},
      {28, "qvVlcPlayerNavGoTo Properties", 44, 365, 373, 3},
      {29, "qvVlcMediaMetaWrite Properties", 45, 365, 424, 3},
      {31, "qvVlcMediaMetaRead Properties", 19, 340, 373, 2},
      {90, "qvVlcColorBox Properties", 41, 300, 373, 2},
  };
  // Beyond the table, every dialog's hint panel is 23 narrower than its form, its caption is the
  // hint caption plus " Properties", its hint text is not empty, and its logo text is the same for
  // all.
  for (const auto& c : cases) {
    const auto dialog = BuildActionDialog(c.number, {});
    ASSERT_TRUE(dialog) << c.number;
    EXPECT_EQ(dialog->Caption(), c.caption);
    EXPECT_EQ(dialog->HelpContext(), c.help) << c.number;
    EXPECT_EQ(dialog->FormHeight(), c.height) << c.number;
    EXPECT_EQ(dialog->FormWidth(), c.width) << c.number;
    // For example, action 16 is 473 wide, so its hint panel is 450.
    EXPECT_EQ(dialog->Hint().Width(), c.width - 23) << c.number;
    EXPECT_EQ(dialog->ParameterCount(), c.params) << c.number;
    EXPECT_EQ(dialog->Caption(), dialog->Hint().caption + " Properties");
    EXPECT_FALSE(dialog->Hint().text.empty()) << c.number;
    EXPECT_EQ(dialog->Hint().logoText, "Lumora 0.1b");
  }
}

// Hint texts are compared exactly, trailing spaces and \r line breaks included, so editing a hint
// string means editing its row here.
TEST(ActionDialogsTest, HintTexts) {
  const struct {
    int number;
    const char* text;
  } cases[] = {
      {1,
       "Define the VLC libraries root folder and initialize the Plugin. Empty path to VLC folder  =  use "
       "installed VLC (if any).\rNOTE: 32-bit VLC ONLY! "},
      {5, "Destroy a Media Player object.\r\"ALL\" = destroy all players."},
      {6, "Define MRL (Media Resourse Locator). "},
      {7, "Start / Resume playback."},
      {22, "Get information about the audio."},
      {25, "Setting the general properties of the plugin. "},
      {29, "Write meta-data to a LOCAL media file. "},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildActionDialog(c.number, {})->Hint().text, c.text) << c.number;
}

// Realistic parameters come back unchanged after OK without changes.
TEST(ActionDialogsTest, ParametersComeBackAsTheyWereLoaded) {
  // Each case is loaded and stored with no edits. Store must return a value, not nullopt, for
  // every parameter, equal to the loaded text. The cases cover keywords, key=value lists,
  // bracketed variables, paths and an empty string. Action 12 appears twice, so a colour value and
  // a numeric value both pass through the same dialog.
  const struct {
    int number;
    std::vector<std::string> params;
  } cases[] = {
      {1, {"C:\\VLC", "ShowErrors"}},
      {3, {"PlayersList", "Players"}},
      {4, {"Rect1", "C:\\hand.cur", "AutoPlay=True;BkgColor=Red", "OnPlaying=Started;OnDropFiles=Dropped"}},
      {5, {"All"}},
      {6, {"Rect1", "DVD", "D:\\"}},
      {10, {"Rect1", "FullScreen", "Invert"}},
      {11, {"[p]", "MediaLocation", "Where"}},
      {12, {"Rect1", "BkgColor", "10,20,30"}},
      {12, {"Rect1", "TimeOut", "5000"}},
      {13, {"Rect1", "UseStateString", "v"}},
      {14, {"Rect1", "OnMouseExit", "Left"}},
      {15, {"Rect1", "C:\\shot.png", "320", ""}},
      {16, {"sPlaying=Playing;sError=Error", "UseDefaults"}},
      {17, {"Rect1", "C:\\hand.ani"}},
      {18, {"Rect1", "VideoHeight", "h"}},
      {19, {"Rect1", "DeinterlaceMode", "Yadif"}},
      {20, {"Rect1", "AudioTrackList", "tracks"}},
      {21, {"Rect1", "AudioDelay", "-50"}},
      {22, {"Rect1", "TrackNumberByID", "2", "n"}},
      {23, {"Rect1"}},
      {25, {"ShowErrors", "True"}},
      {27, {"Rect1", "VideoTitleList", "titles"}},
      {28, {"Rect1", "VideoChapter", "3"}},
      {29, {"C:\\a.mp3", "Title=Song;EncodedBy=me", "ReplaceAll"}},
      {31, {"Rect1", "Artist=a;NowPlaying=n"}},
      {90, {"Fuchsia", "Chosen"}},
  };
  for (const auto& c : cases) {
    const Stored stored = Loaded(c.number, c.params)->Store();
    // The size is checked before indexing, so a short Store result fails here instead of being
    // read past its end.
    ASSERT_EQ(stored.size(), c.params.size()) << c.number;
    for (std::size_t i = 0; i < stored.size(); ++i) {
      EXPECT_EQ(stored[i], std::optional<std::string>(c.params[i])) << c.number << " p" << i;
    }
  }
}

// A key=value entry whose value equals its row's default is dropped from the stored list.
// AutoRewind=True shows as True in the grid but stores as an empty list, while False differs from
// the default and is written back as AutoRewind=False.
TEST(ActionDialogsTest, ValuesEqualToTheirDefaultsAreNotWritten) {
  auto create = Loaded(4, {"Rect1", "", "AutoRewind=True", ""});
  EXPECT_EQ(create->PropertiesGrid()->DisplayValue(2), "True");
  EXPECT_EQ(create->Store()[2], "");
  create->PropertiesGrid()->SetValue(2, "False");
  EXPECT_EQ(create->Store()[2], "AutoRewind=False");

  // State texts are in the host's code page, as the string table hands them out.
  const std::string paused = platform::Utf8ToAnsi("Пауза");
  // The paused text equals its own default, so only sError=Error survives Store. Row 4 of the list
  // grid is the paused row, and its caption and default come back in the host code page byte for
  // byte.
  auto strings = Loaded(16, {"sPaused=" + paused + ";sError=Error", ""});
  EXPECT_EQ(strings->Store()[0], "sError=Error");
  EXPECT_EQ(strings->ListGrid()->Row(4).caption, paused);
  EXPECT_EQ(strings->ListGrid()->Row(4).defaultValue, paused);
}

// Store gives nullopt for a parameter the dialog cannot show, which leaves that parameter as it
// was.
TEST(ActionDialogsTest, ForeignKeywordAndEmptyListLeaveTheirParameterAlone) {
  // [Control] is not one of the keywords, so nothing is selected and the text moves to the
  // tooltip. Parameter 1 comes back as nullopt, while the player name and the result are still
  // written.
  auto get = Loaded(11, {"Rect1", "[Control]", "r"});
  EXPECT_EQ(get->Combo(2)->ItemIndex(), -1);
  EXPECT_TRUE(get->Combo(2)->ToolTipShown());
  EXPECT_EQ(get->Combo(2)->ToolTip(), "[Control]");
  EXPECT_EQ(get->Store(), (Stored{"Rect1", std::nullopt, "r"}));

  // An empty first parameter selects nothing and stores nullopt, yet the empty second parameter is
  // written as an empty string.
  auto vlcGet = Loaded(3, {"", ""});
  EXPECT_EQ(vlcGet->Store(), (Stored{std::nullopt, ""}));

  // OnStart matches no name exactly, so the combo falls back to the first name that begins with
  // it. Combo(1) is the subroutine list and stores parameter 2, while Combo(2) holds the event
  // keywords for parameter 1.
  auto setAction = Loaded(14, {"Rect1", "", "OnStart"}, [] { return std::vector<std::string>{"OnStartAll"}; });
  EXPECT_EQ(setAction->Combo(1)->Text(), "OnStartAll");  // the first subroutine that begins with the name
  EXPECT_EQ(setAction->Store(), (Stored{"Rect1", std::nullopt, "OnStartAll"}));
  setAction->Combo(1)->TypeText("");
  EXPECT_EQ(setAction->Store()[2], "");  // always written, empty included
}

// For the BkgColor keyword the colour field takes the place of the plain value field for the same
// parameter. Switching keywords swaps which one is visible and carries the typed text across, so
// the stored value comes from whichever field is showing.
TEST(ActionDialogsTest, ConfigSetShowsTheColourFieldForTheBackgroundColour) {
  auto dialog = Loaded(12, {"Rect1", "BkgColor", "Red"});
  EditFieldModel& value = *dialog->Edit(3);
  ColorFieldModel& color = *dialog->ColorField();
  EXPECT_TRUE(color.Visible());
  EXPECT_FALSE(value.Visible());
  EXPECT_EQ(color.ColorText(), "Red");
  EXPECT_EQ(color.GetBounds().top, 140);

  color.SetColorText("Lime");
  // Choosing AutoPlay, a True/False keyword, hides the colour field and relabels the value field.
  // The field now holds the colour text typed just before.
  dialog->Combo(2)->ChooseItem(dialog->Combo(2)->IndexOfKeyword("AutoPlay"));
  EXPECT_TRUE(value.Visible());
  EXPECT_FALSE(color.Visible());
  EXPECT_EQ(value.Caption(), "Value (True or False):");
  EXPECT_EQ(value.Text(), "Lime");
  value.SetText("True");
  EXPECT_EQ(dialog->Store()[2], "True");

  dialog->Combo(2)->ChooseItem(dialog->Combo(2)->IndexOfKeyword("Caching"));
  EXPECT_EQ(value.Caption(), "Value:");
  dialog->Combo(2)->ChooseItem(dialog->Combo(2)->IndexOfKeyword("BkgColor"));
  EXPECT_TRUE(color.Visible());
  EXPECT_EQ(color.ColorText(), "True");  // what was typed moves across
  EXPECT_EQ(dialog->Store(), (Stored{"Rect1", "BkgColor", "True"}));

  // The keyword is matched without regard to case and stored in its listed spelling, so hidecursor
  // comes back as HideCursor.
  auto boolean = Loaded(12, {"Rect1", "hidecursor", "False"});
  EXPECT_EQ(boolean->Edit(3)->Caption(), "Value (True or False):");
  EXPECT_FALSE(boolean->ColorField()->Visible());
  EXPECT_EQ(boolean->Store(), (Stored{"Rect1", "HideCursor", "False"}));
}

// The source type in parameter 1 picks the caption and mode of the MRL field, and matching ignores
// case, as url shows. A source not in the list, such as Folder, or an empty one gives the general
// caption with the emOpenFileEx mode.
TEST(ActionDialogsTest, MrlFieldFollowsTheSourceType) {
  const struct {
    const char* source;
    const char* caption;
    TEditMode mode;
  } cases[] = {
      {"MediaFile", "Name of a Media File:", TEditMode::emOpenFileEx},
      {"url", "URL-adress:", TEditMode::emNone},
      {"DVD", "DVD folder or disc:", TEditMode::emOpenFolder},
      {"Folder", "MRL (media file, URL-adress, DVD-disc):", TEditMode::emOpenFileEx},  // not offered
      {"", "MRL (media file, URL-adress, DVD-disc):", TEditMode::emOpenFileEx},
  };
  for (const auto& c : cases) {
    auto dialog = Loaded(6, {"Rect1", c.source, "x"});
    EXPECT_EQ(dialog->Edit(3)->Caption(), c.caption) << c.source;
    EXPECT_EQ(dialog->Edit(3)->Mode(), c.mode) << c.source;
  }
  auto url = Loaded(6, {"Rect1", "URL", "http://host/a"});
  EXPECT_FALSE(url->Edit(3)->ButtonVisible(EditButton::File));
  // Choosing item 0, Media File, relabels the field and brings back the File button that the URL
  // mode hides.
  url->Combo(2)->ChooseItem(0);
  EXPECT_EQ(url->Edit(3)->Caption(), "Name of a Media File:");
  EXPECT_TRUE(url->Edit(3)->ButtonVisible(EditButton::File));
  EXPECT_EQ(url->Combo(2)->Items(), (std::vector<std::string>{"Media File", "URL", "DVD"}));
}

// The loaded keyword is TrackIDByName, yet after Load the caption is the identifier one. The
// caption follows the keyword only when ChooseItem is called: items 1, 2 and 3 give the name,
// sequence-number and identifier captions.
TEST(ActionDialogsTest, TrackQueryCaptionChangesOnlyWhenTheUserChooses) {
  auto dialog = Loaded(22, {"Rect1", "TrackIDByName", "English", "id"});
  EXPECT_EQ(dialog->Edit(3)->Caption(), "Identifier (ID) of the track (empty = current):");
  dialog->Combo(2)->ChooseItem(1);
  EXPECT_EQ(dialog->Edit(3)->Caption(), "Name of track (empty = current):");
  dialog->Combo(2)->ChooseItem(2);
  EXPECT_EQ(dialog->Edit(3)->Caption(), "Sequence number of the track (empty = current):");
  dialog->Combo(2)->ChooseItem(3);
  EXPECT_EQ(dialog->Edit(3)->Caption(), "Identifier (ID) of the track (empty = current):");
}

// Checks slot order and fixed geometry for a few dialogs. These tops, widths and row counts are
// the values the layouts set, so changing a layout means changing them here.
TEST(ActionDialogsTest, LayoutsPlaceTheirSlots) {
  const auto create = BuildActionDialog(4, {});
  // Action 4 stacks, in this order, the player name, a rectangle picture, a note, the cursor file,
  // a 12-row property grid and a 22-row event grid.
  EXPECT_EQ(create->Slots(),
            (std::vector<DialogSlot>{DialogSlot::Edit1, DialogSlot::RectanglePicture, DialogSlot::NoteLabel,
                                     DialogSlot::Edit2, DialogSlot::PropertiesGrid, DialogSlot::ListGrid}));
  EXPECT_EQ(create->Edit(1)->Width(), 415);
  EXPECT_EQ(create->Edit(2)->GetBounds().top, 135);
  EXPECT_EQ(create->Edit(2)->Mode(), TEditMode::emDorOpenFileEx);
  EXPECT_EQ(create->Edit(2)->fileBoxTitle, "Select a cursor file");
  EXPECT_EQ(create->NoteLabel()->bounds.width, 295);
  const ValueGridModel& properties = *create->PropertiesGrid();
  EXPECT_EQ(properties.GetBounds().top, 210);
  EXPECT_EQ(properties.Height(), 100);
  EXPECT_EQ(properties.KeyColumnWidth(), 204);
  EXPECT_EQ(properties.RowCount(), 12);
  EXPECT_EQ(properties.Row(8).key, "BkgColor");
  EXPECT_EQ(properties.Row(8).defaultValue, "Black");
  // BkgColor is row 8 with default Black and a Color row kind, unlike the Subroutine rows of the
  // event grid.
  EXPECT_EQ(properties.Row(8).kind, RowKind::Color);
  EXPECT_EQ(properties.Row(0).caption, "Overlay");
  const ValueGridModel& events = *create->ListGrid();
  EXPECT_EQ(events.GetBounds().top, 325);
  EXPECT_EQ(events.DropDownRows(), 6);
  EXPECT_EQ(events.RowCount(), 22);
  EXPECT_EQ(events.Row(0).key, "OnMediaChanged");
  EXPECT_EQ(events.Row(21).caption, "Drop Files");
  EXPECT_EQ(events.Row(0).kind, RowKind::Subroutine);

  // The subroutine combo sits below the 22-keyword event combo, at top 140 against 75.
  const auto setAction = BuildActionDialog(14, [] { return std::vector<std::string>{"A"}; });
  const KeywordComboModel& subroutine = *setAction->Combo(1);
  EXPECT_EQ(subroutine.GetBounds().top, 140);
  EXPECT_EQ(subroutine.Width(), 320);
  EXPECT_EQ(subroutine.DropDownCount(), 6);
  EXPECT_EQ(subroutine.Mode(), TComboBoxMode::cmSubroutine);
  EXPECT_EQ(setAction->Combo(2)->Keywords().size(), 22u);
  EXPECT_EQ(setAction->Combo(2)->GetBounds().top, 75);

  // Action 1 edits a folder and places its flag at left 20, and a ticked flag stores ShowErrors.
  const auto init = BuildActionDialog(1, {});
  EXPECT_EQ(init->Edit(1)->Mode(), TEditMode::emOpenFolder);
  EXPECT_EQ(init->Flag()->Left(), 20);
  EXPECT_EQ(init->Flag()->Caption(), "Show error messages");
  EXPECT_EQ(init->FlagTickedText(), "ShowErrors");

  const auto videoSet = BuildActionDialog(19, {});
  EXPECT_EQ(videoSet->Combo(2)->Keywords().front(), "AspectRatio");
  EXPECT_EQ(videoSet->Combo(2)->Items()[4], "Contrast");
  EXPECT_EQ(videoSet->Edit(1)->Caption(), "Name of the Media Player object:");
  EXPECT_EQ(videoSet->Edit(1)->Mode(), TEditMode::emRectangleEx);

  // The meta-read list has 11 rows, and the meta-write grid of action 29 is 401 wide inside its
  // wider 424 form.
  const auto metaRead = BuildActionDialog(31, {});
  EXPECT_EQ(metaRead->ListGrid()->RowCount(), 11);
  EXPECT_EQ(metaRead->ListGrid()->Row(8).caption, "Now playing");
  EXPECT_EQ(BuildActionDialog(29, {})->ListGrid()->Width(), 401);
}

// Drives the raw host path. ReadParameters turns the char* array into texts, loading null ones as
// empty, and WriteParameters writes the stored list back. A null slot that gets a value receives a
// newly allocated block, while a nullopt slot keeps its original pointer, so the keyword block is
// the same one allocated before the load.
TEST(ActionDialogsTest, NullParameterLoadsEmptyAndIsWrittenOnStore) {
  // A Get with a null player name, a variable where the keyword goes and no result.
  char* params[3] = {nullptr, platform::AllocHostText("[Control]"), nullptr};
  char* const keyword = params[1];
  auto dialog = BuildActionDialog(11, {});
  dialog->Load(ReadParameters(params, dialog->ParameterCount()));
  EXPECT_EQ(dialog->Edit(1)->Text(), "");
  dialog->Edit(3)->SetText("Result");
  WriteParameters(params, dialog->Store());
  ASSERT_NE(params[0], nullptr);
  EXPECT_STREQ(params[0], "");
  EXPECT_EQ(params[1], keyword);  // the same block, untouched
  EXPECT_STREQ(params[1], "[Control]");
  EXPECT_STREQ(params[2], "Result");
  // Every slot, including those WriteParameters allocated, is released with the host release
  // function.
  for (char*& text : params) platform::ReleaseHostText(text);
}

}  // namespace
}  // namespace lumora::editor
