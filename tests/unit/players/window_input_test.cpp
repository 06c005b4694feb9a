// Mouse and size input over a player's panel runs the author's subroutines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HostText.h"
#include "platform/Window.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

platform::WindowId gScreen = 0;
std::vector<std::string> gRun;

// Answers only interface request 7, replacing the host text with the decimal id in gScreen; any
// other code is refused and the text is left as it came.
bool LUMORA_STDCALL AnswerScreen(std::int32_t code, char** text) {
  if (code != 7) return false;
  platform::ReplaceHostText(*text, std::to_string(gScreen));
  return true;
}
// Stores every script line the plug-in hands to the host, so each case can count them and compare
// the GoSub text.
void LUMORA_STDCALL RecordScript(const char* line) { gRun.emplace_back(line); }

TEST(WindowInput, ReachesTheSubroutineOfEachEvent) {
  FakeHost::Install();
  nbRegisterInterfaceAccess(&AnswerScreen);
  nbRegisterScriptProcessor(&RecordScript);
  gRun.clear();
  platform::Window page(0, {0, 0, 640, 480}, "page", true);
  platform::Window screen(page.Id(), {0, 0, 320, 240}, "Screen", true);
  gScreen = screen.Id();
  TDorVLC registry;
  ASSERT_TRUE(registry.CreatePlayer("Screen", "Screen", "", ""));
  TDorVlcPLayer& player = *registry.Find("Screen", false);
  // Each event key is paired with a subroutine name; delivering Click, for example, must run GoSub
  // "Left".
  player.SetEvents(
      "OnDblClick=Dbl;OnLeftClick=Left;OnRightClick=Right;OnMiddleClick=Middle;OnMouseEnter=In;OnMouseExit=Out;"
      "OnResize=Size");
  const platform::WindowId panel = player.Engine().Panel();

  const struct {
    platform::WindowInput input;
    const char* script;
  } cases[] = {
      {platform::WindowInput::DoubleClick, "GoSub \"Dbl\""},   {platform::WindowInput::Click, "GoSub \"Left\""},
      {platform::WindowInput::RightButtonUp, "GoSub \"Right\""}, {platform::WindowInput::MiddleButtonUp, "GoSub \"Middle\""},
      {platform::WindowInput::MouseEnter, "GoSub \"In\""},      {platform::WindowInput::MouseLeave, "GoSub \"Out\""},
      {platform::WindowInput::Resize, "GoSub \"Size\""},
  };
  // gRun is cleared before each input, so exactly one recorded line proves that one input ran one
  // subroutine and nothing else.
  for (const auto& c : cases) {
    gRun.clear();
    platform::DeliverWindowInput(panel, c.input);
    ASSERT_EQ(gRun.size(), 1u) << c.script;
    EXPECT_EQ(gRun.front(), c.script);
    EXPECT_EQ(FakeHost::Var("qvVlcSelf"), "");  // set only while the subroutine runs
  }

  // A new size of the panel reaches the display window and the author.
  gRun.clear();
  // Resizing the engine must carry the width of 200 to its display window and also run a script
  // line.
  player.Engine().SetBounds({0, 0, 200, 100});
  EXPECT_EQ(platform::WindowBounds(player.Engine().DisplayWindow()).width, 200);
  EXPECT_FALSE(gRun.empty());
}

}  // namespace
}  // namespace lumora::test
