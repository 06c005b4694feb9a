// The key/value grid: its list text in both directions, defaults, row kinds and
// the host requests of its ellipsis buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/ValueGridModel.h"

namespace lumora::editor {
namespace {

// A grid as the player properties use it: defaults compared, several kinds.
ValueGridModel PropertiesGrid() {
  ValueGridModel grid;
  grid.SetCompareDefaults(true);
  grid.AddRow("AutoPlay", "Auto playback", "False", RowKind::Boolean);
  grid.AddRow("AutoRewind", "", "True", RowKind::Boolean);
  grid.AddRow("TimeOut", "", "10000", RowKind::Text);
  grid.AddRow("Gap", "", "", RowKind::Separator);
  grid.AddRow("sPaused", "Pause", "Pause", RowKind::String);
  grid.AddRow("BkgColor", "", "Black", RowKind::Color);
  return grid;
}

TEST(ValueGridTest, ListTextReadsBackOnlyWhatDiffersFromTheDefaults) {
  const struct {
    const char* written;
    const char* readBack;
  } cases[] = {
      {"", ""},
      {"AutoRewind=True", ""},
      {"AutoRewind=true", ""},  // a default in other letter case is still the default
      {"AutoRewind=False", "AutoRewind=False"},
      {" AutoPlay = True ;TimeOut=500", "AutoPlay=True;TimeOut=500"},
      {"timeout=500", "TimeOut=500"},  // keys name rows in any letter case
      {"TimeOut=", ""},                // an empty value sets nothing
      {"=5;TimeOut=7", "TimeOut=7"},
      {"Unknown=1;TimeOut=7", "TimeOut=7"},
      {"TimeOut=a=b", "TimeOut=a=b"},      // cut at the first '='
      {"sPaused=pause", "sPaused=pause"},  // string rows keep letter case
      {"sPaused=Pause", ""},
      {"BkgColor=black", ""},
      {"BkgColor=Red", "BkgColor=Red"},
      {"Gap=x", ""},                                                 // a separator is never written
      {"BkgColor=Red;AutoPlay=True", "AutoPlay=True;BkgColor=Red"},  // row order, not text order
  };
  for (const auto& c : cases) {
    ValueGridModel grid = PropertiesGrid();
    grid.SetValues(c.written);
    EXPECT_EQ(grid.Values(), c.readBack) << c.written;
  }
}

TEST(ValueGridTest, OnlyAsManyPiecesAsRowsAreRead) {
  ValueGridModel grid;
  grid.AddRow("A", "", "", RowKind::Text);
  grid.AddRow("B", "", "", RowKind::Text);
  grid.SetValues("A=1;;B=2");  // the empty piece counts: B is the third piece of two rows
  EXPECT_EQ(grid.Values(), "A=1");
  grid.SetValues("B=2;A=3;B=4");
  EXPECT_EQ(grid.Values(), "A=3;B=2");
}

TEST(ValueGridTest, WithoutCompareDefaultsEveryValueIsWrittenAndNoDefaultIsKept) {
  ValueGridModel grid;
  grid.AddRow("AutoPlay", "", "False", RowKind::Boolean);
  EXPECT_EQ(grid.Row(0).value, "");
  EXPECT_FALSE(grid.Row(0).defaultValue);
  grid.SetValues("AutoPlay=False");
  EXPECT_EQ(grid.Values(), "AutoPlay=False");
  EXPECT_FALSE(grid.ShowsDefault(0));
}

TEST(ValueGridTest, ClearedValueShowsItsDefaultInGray) {
  ValueGridModel grid = PropertiesGrid();
  EXPECT_EQ(grid.Row(1).value, "True");  // defaults are the initial values
  grid.SetValue(1, "");
  EXPECT_EQ(grid.DisplayValue(1), "True");
  EXPECT_TRUE(grid.ShowsDefault(1));
  grid.SetValue(1, "TRUE");
  EXPECT_TRUE(grid.ShowsDefault(1));
  grid.SetValue(1, "False");
  EXPECT_FALSE(grid.ShowsDefault(1));
  grid.SetValue(4, "PAUSE");
  EXPECT_FALSE(grid.ShowsDefault(4));
  EXPECT_EQ(grid.Values(), "AutoRewind=False;sPaused=PAUSE");
  // A row the grid added itself has no default: nothing is drawn as default then.
  grid.SetMode(TDorValueEditorMode::vemEx);
  grid.AddEmptyRow();
  EXPECT_FALSE(grid.ShowsDefault(0));
  EXPECT_EQ(grid.DisplayValue(1), "False");
}

TEST(ValueGridTest, KindsDecideListsButtonsAndSelection) {
  std::vector<std::string> unsorted{"zeta", "Alpha", "beta"};
  int asked = 0;
  ValueGridModel grid([&] {
    ++asked;
    return unsorted;
  });
  grid.AddRow("Flag", "", "", RowKind::Boolean);
  grid.AddRow("OnPlaying", "", "", RowKind::Subroutine);
  grid.AddRow("OnPaused", "", "", RowKind::Subroutine);
  grid.AddRow("Gap", "", "", RowKind::Separator);
  grid.AddRow("Text", "", "", RowKind::Text);
  EXPECT_EQ(grid.PickList(0), (std::vector<std::string>{"True", "False"}));
  EXPECT_EQ(grid.PickList(1), (std::vector<std::string>{"Alpha", "beta", "zeta"}));
  EXPECT_EQ(grid.PickList(2), grid.PickList(1));
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(grid.HasPickList(4));
  EXPECT_TRUE(grid.HasEllipsis(4));
  EXPECT_FALSE(grid.HasEllipsis(1));
  EXPECT_FALSE(grid.CanSelect(3));
  EXPECT_TRUE(grid.CanSelect(4));
}

TEST(ValueGridTest, EllipsisRequestsAndReplies) {
  ValueGridModel grid;
  grid.SetFileSettings({"Pick a file", "extra", "Media|*.mp4"});
  grid.AddRow("Var", "", "", RowKind::Text);
  grid.AddRow("Color", "", "", RowKind::Color);
  grid.AddRow("File", "", "", RowKind::File);
  grid.AddRow("Flag", "", "", RowKind::Boolean);
  grid.SetValues("Var=[x];Color=clRed;File=a.mp4");

  EXPECT_EQ(grid.EllipsisRequest(0)->code, 14);
  EXPECT_EQ(grid.EllipsisRequest(0)->text, "[x]");
  EXPECT_EQ(grid.EllipsisRequest(1)->code, 10);
  EXPECT_EQ(grid.EllipsisRequest(1)->text, "255");
  EXPECT_EQ(grid.EllipsisRequest(2)->code, 15);
  EXPECT_EQ(grid.EllipsisRequest(2)->text, "Pick a file\ra.mp4\rextra\rMedia|*.mp4\r1");
  EXPECT_FALSE(grid.EllipsisRequest(3));

  EXPECT_TRUE(grid.ApplyEllipsisReply(0, "  [y] "));
  EXPECT_EQ(grid.Row(0).value, "[y]");
  EXPECT_TRUE(grid.ApplyEllipsisReply(1, " 65280 "));
  EXPECT_EQ(grid.Row(1).value, "Lime");
  EXPECT_TRUE(grid.ApplyEllipsisReply(1, "1193046"));
  EXPECT_EQ(grid.Row(1).value, "86,52,18");
  EXPECT_FALSE(grid.ApplyEllipsisReply(1, "Red"));
  EXPECT_EQ(grid.Row(1).value, "86,52,18");
  grid.SetValue(1, "nonsense");
  EXPECT_EQ(grid.EllipsisRequest(1)->text, "0");  // an unknown colour starts the dialog on black
}

TEST(ValueGridTest, NameMappedSharedListShowsNamesAndWritesValues) {
  ValueGridModel grid;
  grid.SetCompareDefaults(true);
  grid.SetSharedListMapsNames(true);
  grid.AddSharedEntry("Stereo", "1");
  grid.AddSharedEntry("Left", "3");
  grid.AddRow("Channel", "", "1", RowKind::SharedList);
  grid.AddSharedEntry("Fast", "2");
  grid.AddRow("Speed", "", "", RowKind::SharedList);
  EXPECT_EQ(grid.PickList(0), (std::vector<std::string>{"Stereo", "Left"}));
  EXPECT_EQ(grid.PickList(1), (std::vector<std::string>{"Fast"}));
  EXPECT_EQ(grid.Row(0).value, "Stereo");
  EXPECT_TRUE(grid.ShowsDefault(0));
  grid.SetValue(0, "");
  EXPECT_EQ(grid.DisplayValue(0), "Stereo");
  grid.SetValues("Channel=3;Speed=9");
  EXPECT_EQ(grid.Row(0).value, "Left");
  EXPECT_EQ(grid.Values(), "Channel=3;Speed=9");  // a value the list lacks stands for itself
}

TEST(ValueGridTest, KeyColumnFitsTheWidestCaption) {
  ValueGridModel grid;
  grid.SetKeyColumnWidth(100);
  grid.AddRow("A", "Short", "", RowKind::Text);
  grid.AddRow("B", "A much longer caption", "", RowKind::Text);
  const TextMeasure sixPerChar = [](std::string_view text) { return static_cast<int>(text.size()) * 6; };
  grid.FitKeyColumn(sixPerChar);
  EXPECT_EQ(grid.KeyColumnWidth(), 21 * 6 + 5);
  EXPECT_EQ(grid.Row(0).caption, "Short");
}

TEST(ValueGridTest, ExModeAddsAndDeletesRowsBelowAShorterGrid) {
  ValueGridModel grid;
  grid.AddRow("A", "", "", RowKind::Text);
  grid.AddRow("B", "", "", RowKind::Color);
  EXPECT_EQ(grid.GridBounds().height, 142 - 33);
  grid.SetMode(TDorValueEditorMode::vemEx);
  EXPECT_EQ(grid.GridBounds().height, 142 - 63);
  EXPECT_EQ(grid.AddButtonBounds().top, 142 - 29);
  EXPECT_EQ(grid.AddEmptyRow(), 2);
  EXPECT_EQ(grid.DeleteRow(1), 0);              // the row above
  EXPECT_EQ(grid.Row(1).kind, RowKind::Plain);  // the deleted row's kind went with it
  EXPECT_EQ(grid.DeleteRow(0), 0);              // the first row at least
  EXPECT_EQ(grid.DeleteRow(0), -1);
  EXPECT_EQ(grid.RowCount(), 0);
}

}  // namespace
}  // namespace lumora::editor
