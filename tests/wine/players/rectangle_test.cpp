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

// Every Rectangle name the test uses stands for the one Rectangle window.
bool __stdcall AnswerObjectWindow(std::int32_t code, char** text) {
  if (code != 7 || *text == nullptr || std::string(*text) == "Elsewhere") return false;
  platform::ReplaceHostText(*text, std::to_string(reinterpret_cast<std::uintptr_t>(gRectangle)));
  return true;
}

// A 32 x 32 monochrome cursor file.
std::string WriteCursorFile(const std::string& name) {
  std::vector<unsigned char> bytes = {0, 0, 2, 0, 1, 0,                      // reserved, cursor, one image
                                      32, 32, 0, 0, 1, 0, 1, 0,              // size, colours, hot spot (1, 1)
                                      0x30, 0x01, 0, 0, 22, 0, 0, 0,         // 304 bytes at offset 22
                                      40, 0, 0, 0, 32, 0, 0, 0, 64, 0, 0, 0,  // BITMAPINFOHEADER
                                      1, 0, 1, 0};
  bytes.resize(22 + 40, 0);
  bytes.insert(bytes.end(), {0, 0, 0, 0, 255, 255, 255, 0});  // black and white
  bytes.resize(bytes.size() + 128, 0x00);                    // XOR mask
  bytes.resize(bytes.size() + 128, 0xFF);                    // AND mask
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  const std::string path = std::string(folder) + name;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return path;
}

TEST(PlayersInRectangles, ThePanelFillsTheRectanglesClientArea) {
  FakeHost::Install();
  platform::Window page(0, {0, 0, 800, 600}, "page", true);
  platform::Window rectangle(page.Id(), {40, 30, 320, 200}, "Screen", true);
  gRectangle = reinterpret_cast<HWND>(rectangle.Id());
  nbRegisterInterfaceAccess(&AnswerObjectWindow);

  ASSERT_EQ(ExecAction(1, {FakeVlcFolder("vlc-2.2.0"), ""}), 1);
  ASSERT_EQ(FakeHost::Var("qvVlcLastError"), "<unset>");
  ASSERT_EQ(ExecAction(4, {"Screen", "", "", ""}), 1);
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
  EXPECT_EQ(ExecAction(4, {"Elsewhere", "", "", ""}), 1);
  EXPECT_EQ(DorVlc()->FindIndex("Elsewhere"), -1);

  EXPECT_EQ(ExecAction(5, {"All"}), 1);
  EXPECT_EQ(IsWindow(panel), FALSE);
  EXPECT_EQ(ExecAction(2, {}), 1);
}

TEST(PlayersInRectangles, CursorFilesLoadOnceAndNumberFromSix) {
  FakeHost::Install();
  platform::Window page(0, {0, 0, 800, 600}, "page", true);
  platform::Window rectangle(page.Id(), {0, 0, 100, 100}, "Rect", true);
  gRectangle = reinterpret_cast<HWND>(rectangle.Id());
  nbRegisterInterfaceAccess(&AnswerObjectWindow);
  const std::string arrow = WriteCursorFile("lumora-arrow.cur");
  const std::string other = WriteCursorFile("lumora-other.cur");
  ASSERT_EQ(ExecAction(1, {FakeVlcFolder("vlc-2.2.0"), ""}), 1);

  const struct {
    const char* player;
    std::string cursor;
    int id;
  } cases[] = {{"A", arrow, 6}, {"B", arrow, 6}, {"C", other, 7}, {"D", "", 0}, {"E", "Z:\\no\\such.cur", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    ASSERT_EQ(ExecAction(4, {c.player, c.cursor, "", ""}), 1);
    TDorVlcPLayer* player = DorVlc()->Find(c.player, false);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CursorId, c.id);
  }
  ASSERT_NE(DorVlc()->Cursor(7), nullptr);
  EXPECT_TRUE(DorVlc()->Cursor(7)->IsLoaded());

  // Over the video, player C shows its own cursor.
  const HWND panel = reinterpret_cast<HWND>(DorVlc()->Find("C", false)->Engine().Panel());
  SendMessageW(panel, WM_SETCURSOR, reinterpret_cast<WPARAM>(panel), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), static_cast<HCURSOR>(DorVlc()->Cursor(7)->NativeHandle()));
  EXPECT_EQ(DorVlc()->Find("D", false)->Engine().Cursor(), nullptr);
  EXPECT_EQ(DorVlc()->Cursor(8), nullptr);
  EXPECT_EQ(ExecAction(2, {}), 1);
  DeleteFileA(arrow.c_str());
  DeleteFileA(other.c_str());
}

}  // namespace
}  // namespace lumora::test
