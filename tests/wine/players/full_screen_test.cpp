// Full screen and dropped files on real windows: the form's kind, owner and size,
// entering and leaving (only Esc runs OnFullScreenExit), Alt+F4 refused where it
// closes an ordinary window, the panel back in its Rectangle, the cursor hidden
// after the timeout and shown by a move, and a real WM_DROPFILES. libVLC is a fake
// installation: nothing here plays. Waits have a generous deadline.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/HostText.h"
#include "platform/MessageWindow.h"
#include "platform/Window.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "plugin/HostServices.h"
#include "tests/fixtures/vlc/FakeVlc.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

// Plain __stdcall callbacks carry no context, so they share these globals with the tests.
HWND gRectangle = nullptr;
std::vector<std::string> gRun;
std::string gDroppedWhileRunning;

// Request 7 is answered with the Rectangle's handle written as decimal text, and every other code
// is refused.
bool __stdcall AnswerObjectWindow(std::int32_t code, char** text) {
  if (code != 7) return false;
  platform::ReplaceHostText(*text, std::to_string(reinterpret_cast<std::uintptr_t>(gRectangle)));
  return true;
}

void __stdcall RecordScript(const char* line) {
  gRun.emplace_back(line);
  if (std::string(line) == "GoSub \"Drop\"") gDroppedWhileRunning = FakeHost::Var("Screen.DroppedFiles");
}

// The loop pumps messages in 10 ms slices until `done` holds, and gives up after 10 seconds.
bool LoopUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    platform::RunMessageLoop(10);
  }
  return true;
}

bool Ran(const std::string& script) {
  for (const std::string& line : gRun) {
    if (line == script) return true;
  }
  return false;
}

bool CursorShowing() {
  CURSORINFO info{};
  info.cbSize = sizeof info;
  return GetCursorInfo(&info) && (info.flags & CURSOR_SHOWING) != 0;
}

RECT Rect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A host with an owned main window (as the authoring host has), a page and one
// Rectangle, and a player "Screen" in it.
class FullScreenOnWindows : public testing::Test {
 protected:
  void SetUp() override {
    FakeHost::Install();
    nbRegisterInterfaceAccess(&AnswerObjectWindow);
    nbRegisterScriptProcessor(&RecordScript);
    gRun.clear();
    // This sentinel tells "the Drop script never ran" apart from an empty list.
    gDroppedWhileRunning = "<not run>";
    // The host window is owned by owner_, so the full-screen form is expected to be owned by
    // owner_ as well.
    hostMain_ = CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 10, 10, reinterpret_cast<HWND>(owner_.Id()),
                                nullptr, nullptr, nullptr);
    ASSERT_NE(hostMain_, nullptr);
    Host().hostWindow = hostMain_;
    gRectangle = reinterpret_cast<HWND>(rectangle_.Id());
    // The fake installation is initialised first (action 1), then the player "Screen" is created
    // (action 4).
    ASSERT_EQ(ExecAction(1, {FakeVlcFolder("vlc-2.2.0"), ""}), 1);
    ASSERT_EQ(ExecAction(4, {"Screen", "", "", ""}), 1);
    player_ = DorVlc()->Find("Screen", false);
    ASSERT_NE(player_, nullptr);
    player_->SetEvents("OnFullScreenExit=Exit;OnDropFiles=Drop");
    panel_ = reinterpret_cast<HWND>(player_->Engine().Panel());
    // The panel's screen rectangle before full screen, which PanelBackInItsRectangle compares
    // against.
    before_ = Rect(panel_);
  }
  void TearDown() override {
    ExecAction(2, {});
    DestroyWindow(hostMain_);
    // Pumping lets the destroy messages queued by the two calls above be processed before the next
    // test.
    platform::PumpPendingMessages();
  }

  bool PanelBackInItsRectangle() const { return GetParent(panel_) == gRectangle && Same(Rect(panel_), before_); }

  // Members are built in declaration order, so page_ exists before rectangle_ takes page_.Id() as
  // its parent.
  platform::Window owner_{0, {0, 0, 200, 100}, "owner", false};
  platform::Window page_{0, {0, 0, 800, 600}, "page", true};
  platform::Window rectangle_{page_.Id(), {40, 30, 320, 200}, "Screen", true};
  HWND hostMain_ = nullptr;
  TDorVlcPLayer* player_ = nullptr;
  HWND panel_ = nullptr;
  RECT before_{};
};

TEST_F(FullScreenOnWindows, ABorderlessTopMostBlackFormCoversTheMonitor) {
  player_->SetFullScreen(true);
  const HWND form = GetParent(panel_);
  ASSERT_NE(form, gRectangle);
  EXPECT_TRUE(IsWindowVisible(form));
  EXPECT_TRUE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_TOPMOST);
  const LONG style = GetWindowLongW(form, GWL_STYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_CHILD));
  EXPECT_EQ(reinterpret_cast<HBRUSH>(GetClassLongPtrW(form, GCLP_HBRBACKGROUND)), GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(GetWindow(form, GW_OWNER), reinterpret_cast<HWND>(owner_.Id())) << "not owned by the host's owner";

  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTONEAREST), &monitor);
  EXPECT_TRUE(Same(Rect(form), monitor.rcMonitor));
  EXPECT_TRUE(Same(Rect(panel_), monitor.rcMonitor)) << "the video does not fill the form";

  // A second request must reuse the form that already exists.
  player_->SetFullScreen(true);
  EXPECT_EQ(GetParent(panel_), form) << "a second request made a second form";

  player_->SetFullScreen(false);
  EXPECT_FALSE(IsWindow(form));
  EXPECT_TRUE(PanelBackInItsRectangle());
  EXPECT_TRUE(IsWindowVisible(panel_));
  // IsFullScreen is waited for, because it may only change once messages have been processed.
  ASSERT_TRUE(LoopUntil([this] { return !player_->IsFullScreen(); }));
  EXPECT_FALSE(Ran("GoSub \"Exit\"")) << "leaving on request raised OnFullScreenExit";
}

TEST_F(FullScreenOnWindows, WithoutAnOwnerOfTheHostWindowTheFormHasNone) {
  // page_ has no parent and no owner, so the form must get no owner either.
  Host().hostWindow = reinterpret_cast<void*>(page_.Id());  // top-level, unowned
  player_->SetFullScreen(true);
  EXPECT_EQ(GetWindow(GetParent(panel_), GW_OWNER), nullptr);
  player_->SetFullScreen(false);
}

TEST_F(FullScreenOnWindows, AltF4IsRefusedAndEscLeavesWithOnFullScreenExit) {
  // Alt+F4 closes an ordinary window through the system's default handling...
  const HWND ordinary = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                        nullptr, nullptr);
  // In lParam, 1 is the repeat count and bit 29 marks Alt as held.
  PostMessageW(ordinary, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
  ASSERT_TRUE(LoopUntil([ordinary] { return !IsWindow(ordinary); })) << "the system does not close on Alt+F4";

  // ...but not the full-screen form, nor does a plain close request.
  player_->SetFullScreen(true);
  const HWND form = GetParent(panel_);
  PostMessageW(form, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
  PostMessageW(form, WM_CLOSE, 0, 0);
  // 200 ms gives both posted messages time to be handled before the checks.
  platform::RunMessageLoop(200);
  ASSERT_TRUE(IsWindow(form));
  EXPECT_EQ(GetParent(panel_), form);
  EXPECT_TRUE(player_->IsFullScreen());

  PostMessageW(form, WM_KEYDOWN, VK_ESCAPE, 1);
  ASSERT_TRUE(LoopUntil([this] { return !player_->IsFullScreen(); }));
  EXPECT_FALSE(IsWindow(form));
  EXPECT_TRUE(PanelBackInItsRectangle());
  EXPECT_TRUE(Ran("GoSub \"Exit\""));
}

TEST_F(FullScreenOnWindows, TheCursorHidesAfterTheTimeOutAndShowsOnAMove) {
  ASSERT_TRUE(CursorShowing());
  player_->SetHideCursorTimeOut(300);
  player_->SetFullScreen(true);
  ASSERT_TRUE(LoopUntil([] { return !CursorShowing(); })) << "the cursor never hid";

  // Two moves are sent so that at least one counts as a move even if the first only registers the
  // pointer's entry.
  SendMessageW(panel_, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));  // entering, if the pointer was not over it yet
  SendMessageW(panel_, WM_MOUSEMOVE, 0, MAKELPARAM(6, 6));
  EXPECT_TRUE(CursorShowing()) << "a move did not show the cursor";
  EXPECT_TRUE(LoopUntil([] { return !CursorShowing(); })) << "the cursor did not hide again after a move";

  player_->SetFullScreen(false);
  EXPECT_TRUE(CursorShowing()) << "leaving full screen left the cursor hidden";
}

// A drop as the shell makes it: DROPFILES and the ANSI names, double-NUL ended.
HDROP MakeDrop(const std::vector<std::string>& names) {
  // Each name is NUL-ended and one more NUL closes the list. For example, {"C:\\a.avi"} becomes
  // "C:\\a.avi\0\0".
  std::string list;
  for (const std::string& name : names) list += name + '\0';
  list += '\0';
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + list.size());
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  // pFiles is the offset of the names from the start of the block, directly after the header.
  // fWide FALSE marks the names as ANSI.
  header->pFiles = sizeof(DROPFILES);
  header->fWide = FALSE;
  std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), list.data(), list.size());
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

TEST_F(FullScreenOnWindows, DroppedFilesAreOneLineEachWhileOnDropFilesRuns) {
  EXPECT_FALSE(GetWindowLongW(panel_, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  player_->SetAcceptFiles(true);
  EXPECT_TRUE(GetWindowLongW(panel_, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) << "not registered with the shell";

  // The three names must arrive one per line, joined by CR LF with no trailing break, while
  // OnDropFiles runs.
  SendMessageW(panel_, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"C:\\a.avi", "D:\\b c.mp3", "E:\\z.mkv"})), 0);
  EXPECT_EQ(gDroppedWhileRunning, "C:\\a.avi\r\nD:\\b c.mp3\r\nE:\\z.mkv");
  EXPECT_EQ(FakeHost::Var("Screen.DroppedFiles"), "");

  player_->SetAcceptFiles(false);
  EXPECT_FALSE(GetWindowLongW(panel_, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  gRun.clear();
  // With AcceptFiles off, the same drop message must not start the Drop script.
  SendMessageW(panel_, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"C:\\x.avi"})), 0);
  EXPECT_FALSE(Ran("GoSub \"Drop\"")) << "a drop was taken with AcceptFiles false";
}

}  // namespace
}  // namespace lumora::test
