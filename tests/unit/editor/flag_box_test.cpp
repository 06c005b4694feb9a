// The tri-state flag box: a keyword when ticked, nothing when clear, and a stored
// text it does not know kept in the grayed state.
#include <gtest/gtest.h>

#include "editor/FlagBoxModel.h"

namespace lumora::editor {
namespace {

// SetValue takes the value, the ticked keyword, whether to read booleans, and the unticked text.
// The keyword matches in any case and reads back in its given spelling. Any other text, even one
// with a leading space, greys the box, is kept verbatim and shows the tooltip. In boolean mode
// true ticks the box and anything else clears it, so there is no grey state.
TEST(FlagBoxTest, SetValueChoosesTheStateAndGetValueGivesTheTextBack) {
  const struct {
    const char* value;
    bool useBoolean;
    FlagState state;
    const char* readBack;
  } cases[] = {
      {"", false, FlagState::Unticked, "Off"},
      {"ShowErrors", false, FlagState::Ticked, "ShowErrors"},
      {"showerrors", false, FlagState::Ticked, "ShowErrors"},
      {"[Flag]", false, FlagState::Grayed, "[Flag]"},
      {" ShowErrors", false, FlagState::Grayed, " ShowErrors"},
      {"Off", false, FlagState::Unticked, "Off"},  // the unticked text
      {"true", true, FlagState::Ticked, "ShowErrors"},
      {"[Flag]", true, FlagState::Unticked, "Off"},
  };
  for (const auto& c : cases) {
    FlagBoxModel box;
    box.SetValue(c.value, "ShowErrors", c.useBoolean, "Off");
    EXPECT_EQ(box.State(), c.state) << c.value;
    EXPECT_EQ(box.GetValue(), c.readBack) << c.value;
    EXPECT_EQ(box.ToolTipShown(), c.state == FlagState::Grayed) << c.value;
  }
}

// With no stored foreign text, a click toggles between two states. With one, the cycle runs grey,
// clear, ticked and back to grey, which brings back the stored text.
TEST(FlagBoxTest, ClicksCycleThroughTheThirdStateOnlyWhenAForeignTextExists) {
  FlagBoxModel plain;
  plain.SetValue("", "UseDefaults", false, "");
  plain.Click();
  EXPECT_EQ(plain.GetValue(), "UseDefaults");
  plain.Click();
  EXPECT_EQ(plain.State(), FlagState::Unticked);

  FlagBoxModel foreign;
  foreign.SetValue("[v]", "UseDefaults", false, "");
  foreign.Click();
  EXPECT_EQ(foreign.State(), FlagState::Unticked);
  EXPECT_EQ(foreign.GetValue(), "");
  foreign.Click();
  EXPECT_EQ(foreign.State(), FlagState::Ticked);
  foreign.Click();
  EXPECT_EQ(foreign.GetValue(), "[v]");  // the stored text is back
}

// A second SetValue clears the earlier foreign text and disallows grey, and setting the same
// foreign text twice still ends grey. AutoWidth adds 18 to the measured caption width of 40.
TEST(FlagBoxTest, ASecondLoadStartsFromAFreshBox) {
  FlagBoxModel box;
  box.SetValue("[v]", "ReplaceAll", false, "");
  box.SetValue("", "ReplaceAll", false, "");
  EXPECT_EQ(box.State(), FlagState::Unticked);
  EXPECT_FALSE(box.AllowGrayed());
  box.SetForeignText("x");
  box.SetForeignText("x");
  EXPECT_EQ(box.State(), FlagState::Grayed);
  EXPECT_EQ(box.AutoWidth([](std::string_view) { return 40; }), 58);
}

}  // namespace
}  // namespace lumora::editor
