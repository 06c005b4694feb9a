// Full screen on the Linux platform's windows: entering and leaving on request and
// with Esc (only Esc runs OnFullScreenExit), refused close requests, toggling
// while the form goes, the panel back in its Rectangle, the cursor hidden after
// the timeout and shown by a move, and a player destroyed in full screen or by
// its own OnFullScreenExit. Waits have a generous deadline; no test asserts a time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FullScreenForm.h"
#include "platform/HostText.h"
#include "platform/Screen.h"
#include "platform/Window.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

// The id AnswerScreen reports for the Rectangle; a test may change it to hand the player a new
// window.
platform::WindowId gScreen = 0;
// Every script line the player runs, in order; ExitRan searches it.
std::vector<std::string> gRun;
// Optional hook run on each script line, letting a test act from inside an event; cleared in SetUp
// and in TearDown.
std::function<void(const std::string&)> gOnScript;

// Answers only code 7, whatever the text asks for, by replacing the host text with gScreen in
// decimal; any other code is refused.
bool LUMORA_STDCALL AnswerScreen(std::int32_t code, char** text) {
  if (code != 7) return false;
  platform::ReplaceHostText(*text, std::to_string(gScreen));
  return true;
}
void LUMORA_STDCALL RecordScript(const char* line) {
  gRun.emplace_back(line);
  if (gOnScript) gOnScript(line);
}

// Pumps the loop in 10 ms slices until done holds, and returns false after 10 seconds.
bool LoopUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    platform::RunMessageLoop(10);
  }
  return true;
}

// The cursor's display count, unchanged by asking.
int CursorCount() {
  // Raising and then lowering the count once each leaves it as it was and returns its value on
  // entry: from -1, showing gives 0 and hiding gives -1 again; the tests read a negative count as
  // hidden.
  platform::ShowCursor(true);
  return platform::ShowCursor(false);
}

class FullScreen : public testing::Test {
 protected:
  void SetUp() override {
    FakeHost::Install();
    nbRegisterInterfaceAccess(&AnswerScreen);
    nbRegisterScriptProcessor(&RecordScript);
    gRun.clear();
    gOnScript = nullptr;
    // gScreen is set before CreatePlayer, so the panel is placed in screen_, where
    // PanelBackInItsRectangle expects it.
    gScreen = screen_.Id();
    registry_ = std::make_unique<TDorVLC>();
    ASSERT_TRUE(registry_->CreatePlayer("Video", "Screen", "", ""));
    player_ = registry_->Find("Video", false);
    // ExitRan looks for the GoSub line this mapping produces.
    player_->SetEvents("OnFullScreenExit=Exit");
    panel_ = player_->Engine().Panel();
    // The panel's bounds inside the Rectangle, to compare against once full screen ends.
    before_ = platform::WindowBounds(panel_);
  }
  void TearDown() override {
    // Cleared before the registry goes, so a hook that calls into registry_ cannot run during its
    // reset.
    gOnScript = nullptr;
    registry_.reset();
    platform::PumpPendingMessages();
  }

  // The panel's parent: the full-screen form while one exists, screen_ otherwise.
  platform::WindowId Form() const { return platform::WindowParent(panel_); }
  bool PanelBackInItsRectangle() const {
    const platform::Bounds now = platform::WindowBounds(panel_);
    return platform::WindowParent(panel_) == screen_.Id() && now.left == before_.left && now.top == before_.top &&
           now.width == before_.width && now.height == before_.height;
  }
  bool ExitRan() const {
    for (const std::string& line : gRun) {
      if (line == "GoSub \"Exit\"") return true;
    }
    return false;
  }

  // page_ comes before screen_, whose constructor uses its id.
  platform::Window page_{0, {0, 0, 640, 480}, "page", true};
  platform::Window screen_{page_.Id(), {10, 20, 320, 240}, "Screen", true};
  std::unique_ptr<TDorVLC> registry_;
  TDorVlcPLayer* player_ = nullptr;
  platform::WindowId panel_ = 0;
  platform::Bounds before_;
};

TEST_F(FullScreen, OnRequestTheVideoCoversTheMonitorAndComesBackQuietly) {
  player_->SetFullScreen(true);
  ASSERT_TRUE(player_->IsFullScreen());
  const platform::WindowId form = Form();
  ASSERT_NE(form, screen_.Id());
  EXPECT_EQ(platform::WindowParent(form), 0u) << "the form is a top-level window";
  EXPECT_TRUE(platform::IsWindowVisible(form));
  const platform::Bounds monitor = platform::MonitorBounds(form);
  const platform::Bounds covered = platform::WindowBounds(form);
  EXPECT_EQ(covered.width, monitor.width);
  EXPECT_EQ(covered.height, monitor.height);
  EXPECT_EQ(platform::WindowBounds(panel_).width, monitor.width);
  EXPECT_EQ(platform::WindowBounds(player_->Engine().DisplayWindow()).height, monitor.height);

  player_->SetFullScreen(true);
  EXPECT_EQ(Form(), form) << "a second request made a second form";

  player_->SetFullScreen(false);
  EXPECT_TRUE(PanelBackInItsRectangle());
  EXPECT_FALSE(platform::WindowExists(form));
  // The player forgets the form when the form's message arrives; until then
  // toggling leaves things be.
  EXPECT_TRUE(player_->IsFullScreen());
  player_->ToggleFullScreen();
  EXPECT_TRUE(PanelBackInItsRectangle());
  ASSERT_TRUE(LoopUntil([this] { return !player_->IsFullScreen(); }));
  EXPECT_FALSE(ExitRan()) << "leaving on request raised OnFullScreenExit";

  // Once the flag has dropped, toggling enters again with a new form, and toggling back leaves.
  player_->ToggleFullScreen();
  EXPECT_TRUE(player_->IsFullScreen());
  EXPECT_NE(Form(), screen_.Id());
  player_->ToggleFullScreen();
  EXPECT_TRUE(PanelBackInItsRectangle());
  EXPECT_TRUE(LoopUntil([this] { return !player_->IsFullScreen(); }));
}

TEST_F(FullScreen, EscLeavesAndRunsOnFullScreenExitWhileAltF4AndCloseAreRefused) {
  player_->SetFullScreen(true);
  const platform::WindowId form = Form();
  // Neither Alt+F4 nor a close message may end full screen: the form survives both and stays the
  // panel's parent.
  platform::DeliverFormKey(form, platform::FormKey::AltF4);
  EXPECT_TRUE(platform::WindowExists(form)) << "Alt+F4 closed the form";
  platform::SendMessageTo(form, platform::kCloseMessage, 0, 0);
  EXPECT_TRUE(platform::WindowExists(form)) << "a close request closed the form";
  EXPECT_EQ(Form(), form);

  // Esc is the one way out that raises OnFullScreenExit; afterwards the qvVlcSelf variable is
  // empty.
  platform::DeliverFormKey(form, platform::FormKey::Escape);
  EXPECT_FALSE(platform::WindowExists(form));
  EXPECT_TRUE(PanelBackInItsRectangle());
  ASSERT_TRUE(LoopUntil([this] { return !player_->IsFullScreen(); }));
  EXPECT_TRUE(ExitRan());
  EXPECT_EQ(FakeHost::Var("qvVlcSelf"), "");
}

TEST_F(FullScreen, TheCursorHidesAfterTheTimeOutAndShowsOnAMove) {
  const int start = CursorCount();
  // 30 ms makes the hide come soon; LoopUntil only waits for the count to turn negative.
  player_->SetHideCursorTimeOut(30);
  player_->SetHideCursorTimeOut(0);  // ignored
  EXPECT_EQ(player_->HideCursorTimeOut(), 30);
  player_->SetFullScreen(true);
  ASSERT_TRUE(LoopUntil([] { return CursorCount() < 0; })) << "the cursor never hid";

  platform::DeliverWindowInput(panel_, platform::WindowInput::MouseMove);
  EXPECT_GE(CursorCount(), 0) << "a move did not show the cursor";
  EXPECT_TRUE(LoopUntil([] { return CursorCount() < 0; })) << "the cursor did not hide again after a move";
  // Two more moves while the cursor is shown must not raise the count past its start, so a move
  // does not show it a second time.
  platform::DeliverWindowInput(panel_, platform::WindowInput::MouseMove);
  platform::DeliverWindowInput(panel_, platform::WindowInput::MouseMove);
  EXPECT_EQ(CursorCount(), start) << "moves raised the display count";

  // Leaving the video shows the cursor and keeps it shown; entering hides it again.
  platform::DeliverWindowInput(panel_, platform::WindowInput::MouseLeave);
  platform::RunMessageLoop(150);
  EXPECT_GE(CursorCount(), 0);
  platform::DeliverWindowInput(panel_, platform::WindowInput::MouseEnter);
  EXPECT_TRUE(LoopUntil([] { return CursorCount() < 0; }));

  player_->SetFullScreen(false);
  EXPECT_EQ(CursorCount(), start) << "full screen left the display count changed";
}

TEST_F(FullScreen, WithoutHideCursorTheCursorStays) {
  const int start = CursorCount();
  // With HideCursor off, neither entering, moving nor 150 ms past the 20 ms timeout changes the
  // count.
  player_->SetHideCursor(false);
  player_->SetHideCursorTimeOut(20);
  player_->SetFullScreen(true);
  platform::DeliverWindowInput(panel_, platform::WindowInput::MouseEnter);
  platform::DeliverWindowInput(panel_, platform::WindowInput::MouseMove);
  platform::RunMessageLoop(150);
  EXPECT_EQ(CursorCount(), start);
}

TEST_F(FullScreen, APlayerDestroyedInFullScreenTakesItsVideoBack) {
  player_->SetFullScreen(true);
  const platform::WindowId form = Form();
  // Destroying the player ends full screen with it: the form goes, and no OnFullScreenExit runs
  // even after pending messages are handled.
  ASSERT_TRUE(registry_->DestroyPlayer("Video", false));
  EXPECT_FALSE(platform::WindowExists(form));
  platform::RunMessageLoop(50);
  EXPECT_FALSE(ExitRan());
}

TEST_F(FullScreen, OnFullScreenExitMayDestroyThePlayer) {
  // The Exit script's line destroys the player from inside its own OnFullScreenExit; the test
  // passes once the registry no longer finds it.
  gOnScript = [this](const std::string& line) {
    if (line == "GoSub \"Exit\"") registry_->DestroyPlayer("Video", false);
  };
  player_->SetFullScreen(true);
  platform::DeliverFormKey(Form(), platform::FormKey::Escape);
  ASSERT_TRUE(LoopUntil([this] { return registry_->FindIndex("Video") < 0; }));
  EXPECT_TRUE(ExitRan());
}

// The host may give the Rectangle a new window while the video is away.
TEST_F(FullScreen, TheVideoGoesBackToTheRectanglesNewWindow) {
  player_->SetFullScreen(true);
  platform::Window renewed(page_.Id(), {0, 0, 200, 150}, "Screen", true);
  gScreen = renewed.Id();
  // Request code 2, as in the host requests test, makes the player look up the Rectangle's window
  // again; in full screen the panel stays in the form, and it joins renewed, taking its 200 width,
  // only on leaving.
  platform::SendMessageTo(panel_, platform::kUserMessageBase + 250, 0, 2);
  EXPECT_NE(platform::WindowParent(panel_), renewed.Id()) << "the video left full screen";
  player_->SetFullScreen(false);
  EXPECT_EQ(platform::WindowParent(panel_), renewed.Id());
  EXPECT_EQ(platform::WindowBounds(panel_).width, 200);
}

}  // namespace
}  // namespace lumora::test
