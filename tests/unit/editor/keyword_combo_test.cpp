// The keyword list: captions shown, keywords stored, foreign values kept aside,
// and the subroutine mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/KeywordComboModel.h"

namespace lumora::editor {
namespace {

// AddItem takes the keyword, then the caption. An empty caption shows the keyword, and an item
// with an empty keyword is not added, which leaves two items.
KeywordComboModel SourceTypes() {
  KeywordComboModel combo;
  combo.AddItem("MediaFile", "Media File");
  combo.AddItem("URL", "");
  combo.AddItem("", "ignored");
  return combo;
}

// SetValue matches keywords in any case. GetValue returns the keyword in its listed spelling,
// while Text shows the caption. Nothing is selected before a value is set, so GetValue starts
// empty.
TEST(KeywordComboTest, ItemsShowCaptionsAndStandForKeywords) {
  KeywordComboModel combo = SourceTypes();
  EXPECT_EQ(combo.Items(), (std::vector<std::string>{"Media File", "URL"}));
  EXPECT_EQ(combo.Keywords(), (std::vector<std::string>{"MediaFile", "URL"}));
  EXPECT_EQ(combo.GetValue(), "");

  combo.SetValue("mediafile");
  EXPECT_EQ(combo.ItemIndex(), 0);
  EXPECT_EQ(combo.Text(), "Media File");
  EXPECT_EQ(combo.GetValue(), "MediaFile");
  EXPECT_FALSE(combo.ToolTipShown());
}

// Matching is whole and exact apart from case. A bracketed variable, a leading space or an extra
// letter each select nothing, give an empty GetValue and go into the tooltip, which shows only
// while no item is chosen. An empty value leaves no tooltip.
TEST(KeywordComboTest, ForeignValueSelectsNothingAndBecomesTheToolTip) {
  const char* foreign[] = {"[SourceVar]", " URL", "MediaFiles"};
  for (const char* value : foreign) {
    KeywordComboModel combo = SourceTypes();
    combo.SetValue(value);
    EXPECT_EQ(combo.ItemIndex(), -1) << value;
    EXPECT_EQ(combo.GetValue(), "") << value;
    EXPECT_EQ(combo.ToolTip(), value);
    EXPECT_TRUE(combo.ToolTipShown());
    combo.ChooseItem(1);  // choosing hides the tip, choosing nothing shows it again
    EXPECT_FALSE(combo.ToolTipShown());
    combo.ChooseItem(-1);
    EXPECT_TRUE(combo.ToolTipShown());
  }
  KeywordComboModel empty = SourceTypes();
  empty.SetValue("");
  EXPECT_EQ(empty.ToolTip(), "");
  EXPECT_FALSE(empty.ToolTipShown());
}

// SetValue and SetItemIndex change the selection silently; only ChooseItem raises OnChange. Typing
// in the drop-down list changes neither the value nor the count.
TEST(KeywordComboTest, OnlyTheUsersChangesRaiseOnChange) {
  KeywordComboModel combo = SourceTypes();
  int changes = 0;
  combo.SetOnChange([&] { ++changes; });
  combo.SetValue("URL");
  combo.SetItemIndex(0);
  EXPECT_EQ(changes, 0);
  combo.ChooseItem(1);
  EXPECT_EQ(changes, 1);
  combo.TypeText("x");  // a drop-down list takes no typing
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo.GetValue(), "URL");
}

// With a subroutine source, SetSubroutine switches to cmSubroutine and replaces the keyword items
// with the host's names in their given order. An exact name in any case wins. Failing that, the
// first name that begins with the stored text is chosen. An unmatched name stays as text with
// nothing selected, and an empty name chooses none.
TEST(KeywordComboTest, SubroutineModeListsTheHostsSubroutinesAndShowsAName) {
  const std::vector<std::string> subroutines{"PlayAll", "Play", "Stop"};
  const struct {
    const char* stored;
    int selected;
    const char* shown;
  } cases[] = {
      {"Play", 1, "Play"},  // the exact name before a longer one that begins with it
      {"stop", 2, "Stop"},        {"Pl", 0, "PlayAll"},
      {"Missing", -1, "Missing"}, {"", -1, ""},  // no name chooses no subroutine
  };
  for (const auto& c : cases) {
    KeywordComboModel combo([&] { return subroutines; });
    combo.AddItem("OnPlaying", "");
    combo.SetSubroutine(c.stored);
    EXPECT_EQ(combo.Mode(), TComboBoxMode::cmSubroutine);
    EXPECT_EQ(combo.Items(), subroutines);  // unsorted
    EXPECT_EQ(combo.ItemIndex(), c.selected) << c.stored;
    EXPECT_EQ(combo.GetValue(), c.shown) << c.stored;
  }
  // In subroutine mode, typed text becomes the value. Without a source the list is empty, but the
  // stored name is still returned.
  KeywordComboModel combo([&] { return subroutines; });
  combo.SetMode(TComboBoxMode::cmSubroutine);
  combo.TypeText("NewSub");
  EXPECT_EQ(combo.GetValue(), "NewSub");
  KeywordComboModel noHost;
  noHost.SetSubroutine("Play");
  EXPECT_TRUE(noHost.Items().empty());
  EXPECT_EQ(noHost.GetValue(), "Play");
}

// Switching to subroutine mode and back leaves the two subroutine names as items with only one
// keyword. K then matches nothing, and choosing item 1, which has no keyword, gives its text, B.
TEST(KeywordComboTest, ItemsWithoutKeywordsGiveTheirText) {
  KeywordComboModel combo([] { return std::vector<std::string>{"A", "B"}; });
  combo.AddItem("K", "");
  combo.SetMode(TComboBoxMode::cmNormalEx);
  combo.SetMode(TComboBoxMode::cmSubroutine);
  combo.SetMode(TComboBoxMode::cmNormalEx);  // two items, one keyword
  combo.SetValue("K");
  EXPECT_EQ(combo.ItemIndex(), -1);
  combo.ChooseItem(1);
  EXPECT_EQ(combo.GetValue(), "B");
}

// ComboWidth is the panel width less 8 and the right margin. The margin is capped at the width
// less 8, which is 142 for 150, and the drop-down count is kept at one or more.
TEST(KeywordComboTest, ComboWidthFollowsThePanelAndItsMargin) {
  KeywordComboModel combo;
  combo.SetWidth(150);
  EXPECT_EQ(combo.ComboWidth(), 150 - 8 - combo.ComboRightMargin());
  combo.SetComboRightMargin(1000);
  EXPECT_EQ(combo.ComboRightMargin(), 142);
  combo.SetDropDownCount(0);
  EXPECT_EQ(combo.DropDownCount(), 1);
}

}  // namespace
}  // namespace lumora::editor
