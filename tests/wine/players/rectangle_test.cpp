// Players in real Rectangle windows: the host answers request code 7 with the
// Rectangle's window, the player's panel becomes its child and fills its client
// area. libVLC is a fake installation: creating players calls none of it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HostText.h"
#include "platform/Window.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "tests/fixtures/vlc/FakeVlc.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

HWND gRectangle = nullptr;

bool __stdcall AnswerObjectWindow(std::int32_t code, char** text) {
  if (code != 7 || *text == nullptr || std::string(*text) != "Screen") return false;
  platform::ReplaceHostText(*text, std::to_string(reinterpret_cast<std::uintptr_t>(gRectangle)));
  return true;
}

std::int32_t Exec(std::int32_t number, const std::vector<std::string>& texts) {
  std::vector<char*> blocks;
  for (const std::string& text : texts) blocks.push_back(platform::AllocHostText(text));
  const std::int32_t result = nbExecAction(number, blocks.data());
  for (char*& block : blocks) platform::ReleaseHostText(block);
  return result;
}

TEST(PlayersInRectangles, ThePanelFillsTheRectanglesClientArea) {
  FakeHost::Install();
  platform::Window page(0, {0, 0, 800, 600}, "page", true);
  platform::Window rectangle(page.Id(), {40, 30, 320, 200}, "Screen", true);
  gRectangle = reinterpret_cast<HWND>(rectangle.Id());
  nbRegisterInterfaceAccess(&AnswerObjectWindow);

  ASSERT_EQ(Exec(1, {FakeVlcFolder("vlc-2.2.0"), ""}), 1);
  ASSERT_EQ(FakeHost::Var("qvVlcLastError"), "<unset>");
  ASSERT_EQ(Exec(4, {"Screen", "", "", ""}), 1);
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "<unset>");

  TDorVlcPLayer* player = DorVlc()->Find("screen", false);
  ASSERT_NE(player, nullptr);
  const HWND panel = reinterpret_cast<HWND>(player->Engine().Panel());
  EXPECT_EQ(GetParent(panel), gRectangle);
  RECT client{}, bounds{};
  GetClientRect(gRectangle, &client);
  GetWindowRect(panel, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, client.right);
  EXPECT_EQ(bounds.bottom - bounds.top, client.bottom);
  EXPECT_TRUE(IsWindowVisible(panel));
  EXPECT_EQ(GetParent(reinterpret_cast<HWND>(player->Engine().DisplayWindow())), panel);

  // A Rectangle the host does not know: no player, no report.
  EXPECT_EQ(Exec(4, {"Elsewhere", "", "", ""}), 1);
  EXPECT_EQ(DorVlc()->FindIndex("Elsewhere"), -1);

  EXPECT_EQ(Exec(5, {"All"}), 1);
  EXPECT_EQ(IsWindow(panel), FALSE);
  EXPECT_EQ(Exec(2, {}), 1);
}

}  // namespace
}  // namespace lumora::test
