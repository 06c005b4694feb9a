// The host's requests to a player's window (message 1274): find the Rectangle's
// window again, take the window the host names, answer, disable and enable.
#include <gtest/gtest.h>

#include <string>

#include "platform/HostText.h"
#include "platform/Window.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

// The window AnswerRectangle reports; the test changes it to stand for the host making the
// Rectangle's window anew.
platform::WindowId gRectangleWindow = 0;

bool LUMORA_STDCALL AnswerRectangle(std::int32_t code, char** text) {
  // Answers only code 7 for the name Screen; the null check comes first because a string cannot be
  // built from a null pointer.
  if (code != 7 || *text == nullptr || std::string(*text) != "Screen") return false;
  platform::ReplaceHostText(*text, std::to_string(gRectangleWindow));
  return true;
}

constexpr unsigned kHostRequest = platform::kUserMessageBase + 250;

TEST(HostRequests, MoveAnswerAndEnableThePlayer) {
  FakeHost::Install();
  nbRegisterInterfaceAccess(&AnswerRectangle);
  platform::Window page(0, {0, 0, 640, 480}, "page", true);
  platform::Window first(page.Id(), {0, 0, 200, 100}, "first", true);
  platform::Window second(page.Id(), {10, 10, 300, 150}, "second", true);
  gRectangleWindow = first.Id();

  // Declared after the windows, so it is destroyed first, while the panel's parent still exists.
  TDorVLC registry;
  ASSERT_TRUE(registry.CreatePlayer("Screen", "Screen", "", ""));
  const platform::WindowId panel = registry.Find("Screen", false)->Engine().Panel();
  EXPECT_EQ(platform::WindowParent(panel), first.Id());

  EXPECT_EQ(platform::SendMessageTo(panel, kHostRequest, 0, 6), 1);
  EXPECT_EQ(platform::SendMessageTo(panel, kHostRequest, 0, 9), 0);

  gRectangleWindow = second.Id();  // the host made the Rectangle's window anew
  // Code 4 takes the window named in wParam only if it is the Rectangle's current one; code 2
  // looks that window up anew and fits the panel to its width.
  platform::SendMessageTo(panel, kHostRequest, first.Id(), 4);  // not the Rectangle's window: ignored
  EXPECT_EQ(platform::WindowParent(panel), first.Id());
  platform::SendMessageTo(panel, kHostRequest, 0, 2);
  EXPECT_EQ(platform::WindowParent(panel), second.Id());
  EXPECT_EQ(platform::WindowBounds(panel).width, platform::WindowBounds(second.Id()).width);

  gRectangleWindow = first.Id();
  platform::SendMessageTo(panel, kHostRequest, first.Id(), 4);
  EXPECT_EQ(platform::WindowParent(panel), first.Id());

  // Code 7 disables the panel, and code 8 enables it again.
  platform::SendMessageTo(panel, kHostRequest, 0, 7);
  EXPECT_FALSE(platform::IsWindowEnabled(panel));
  platform::SendMessageTo(panel, kHostRequest, 0, 8);
  EXPECT_TRUE(platform::IsWindowEnabled(panel));
}

}  // namespace
}  // namespace lumora::test
