// What only the Windows platform has: global-heap blocks for the host, a system
// module loaded and listed through PSAPI, window timers and WM_QUIT in the
// message loop, the host's own windows as parents, binary standard streams.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/Console.h"
#include "platform/DynamicModule.h"
#include "platform/HostText.h"
#include "platform/MessageWindow.h"
#include "platform/Window.h"

namespace lumora::platform {
namespace {

bool ListedIgnoringCase(const std::vector<std::string>& paths, const std::string& path) {
  return std::any_of(paths.begin(), paths.end(),
                     [&path](const std::string& p) { return lstrcmpiA(p.c_str(), path.c_str()) == 0; });
}

// "abc" plus its terminating NUL gives 4 bytes. For a GMEM_FIXED block, GlobalHandle of the
// pointer is the pointer itself.
TEST(Win32HostTextTest, BlocksAreFixedGlobalMemory) {
  char* block = AllocHostText("abc");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 4u);
  EXPECT_EQ(GlobalHandle(block), static_cast<HGLOBAL>(block));
  FreeHostText(block);
  // A block the host allocated is released the same way.
  char* hostBlock = static_cast<char*>(GlobalAlloc(GMEM_FIXED, 8));
  ReleaseHostText(hostBlock);
  EXPECT_EQ(hostBlock, nullptr);
}

TEST(Win32DynamicModuleTest, ASystemModuleIsListedWhileHeld) {
  char folder[MAX_PATH];
  ASSERT_GT(GetSystemDirectoryA(folder, MAX_PATH), 0u);
  // A module of the system folder that this program does not import.
  struct Candidate {
    const char* name;
    const char* symbol;
  };
  std::string path;
  const char* symbol = nullptr;
  // The first candidate not yet loaded is taken, so its appearance in and disappearance from the
  // list can both be observed.
  for (const Candidate& c : {Candidate{"version.dll", "GetFileVersionInfoSizeA"}, Candidate{"mpr.dll", "WNetGetUserA"},
                             Candidate{"netapi32.dll", "NetApiBufferFree"}}) {
    if (GetModuleHandleA(c.name) == nullptr) {
      path = std::string(folder) + "\\" + c.name;
      symbol = c.symbol;
      break;
    }
  }
  // This fails only if all three candidates were already loaded.
  ASSERT_FALSE(path.empty());
  ASSERT_FALSE(ListedIgnoringCase(LoadedModulePaths(), path));

  std::string error;
  DynamicModule module = DynamicModule::Load(path, &error);
  ASSERT_TRUE(module.IsLoaded()) << error;
  EXPECT_TRUE(ListedIgnoringCase(LoadedModulePaths(), path));
  EXPECT_NE(module.Symbol(symbol), nullptr);
  // The address of a function in this program identifies the program's own module.
  const std::string exeOfTest = ModulePathOf(reinterpret_cast<const void*>(&ListedIgnoringCase));
  EXPECT_EQ(LoadedModulePaths().front(), exeOfTest);  // Windows lists the program first
  EXPECT_EQ(lstrcmpiA(ModulePathOf(module.NativeHandle()).c_str(), path.c_str()), 0);

  EXPECT_TRUE(module.Release(&error)) << error;
  EXPECT_FALSE(ListedIgnoringCase(LoadedModulePaths(), path));
}

TEST(Win32DynamicModuleTest, ErrorTextsEndWithoutALineBreak) {
  std::string error;
  // Loading a file that does not exist must produce an error text. System message texts can end
  // with CR LF, and neither character may remain at the end.
  DynamicModule::Load("C:\\lumora\\missing.dll", &error);
  ASSERT_FALSE(error.empty());
  EXPECT_NE(error.back(), '\n');
  EXPECT_NE(error.back(), '\r');
}

TEST(Win32MessageWindowTest, WindowTimersReachTheHandlerInTheLoop) {
  int ticks = 0;
  MessageWindow window([&ticks](unsigned message, std::uintptr_t, std::intptr_t) -> std::intptr_t {
    if (message == WM_TIMER) ++ticks;
    return 0;
  });
  HWND hwnd = reinterpret_cast<HWND>(window.Id());
  ASSERT_NE(SetTimer(hwnd, 1, 10, nullptr), 0u);
  // This runs at most 500 rounds of 20 ms each and stops as soon as two ticks have arrived.
  for (int i = 0; i < 500 && ticks < 2; ++i) RunMessageLoop(20);
  KillTimer(hwnd, 1);
  EXPECT_GE(ticks, 2);
  // Message-only: not among the top-level windows that broadcasts reach.
  EXPECT_NE(FindWindowExW(HWND_MESSAGE, nullptr, L"LumoraMessageWindow", nullptr), nullptr);
}

TEST(Win32MessageWindowTest, QuitIsLeftForTheHostsLoop) {
  PostQuitMessage(3);
  // Neither this call nor the pump may remove WM_QUIT, or the peek below would find nothing.
  RunMessageLoop(10000);  // returns at the quit message, not after ten seconds
  PumpPendingMessages();
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST(Win32WindowTest, TheHostsOwnWindowsServeAsParents) {
  HWND host = CreateWindowExW(0, L"STATIC", L"host page", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  if (host == nullptr) GTEST_SKIP() << "no top-level window (Wine needs an X display)";
  HWND rectangle = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 20, 30, 200, 100, host, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(rectangle, nullptr);
  const auto rectangleId = reinterpret_cast<WindowId>(rectangle);
  EXPECT_EQ(WindowParent(rectangleId), reinterpret_cast<WindowId>(host));
  EXPECT_EQ(WindowBounds(rectangleId).left, 20);
  EXPECT_EQ(WindowBounds(rectangleId).height, 100);

  // The panel starts as a top-level window (parent 0) and is then moved under the host's child.
  auto top = std::make_unique<Window>(0, Bounds{0, 0, 300, 200}, "panel", false);
  const Window inner(top->Id(), Bounds{1, 2, 30, 40}, "", true);
  ASSERT_TRUE(SetWindowParent(top->Id(), rectangleId));
  EXPECT_EQ(WindowParent(top->Id()), rectangleId);
  EXPECT_TRUE(SetWindowBounds(top->Id(), Bounds{5, 5, 100, 50}));
  EXPECT_EQ(WindowBounds(top->Id()).left, 5);
  EXPECT_EQ(WindowBounds(top->Id()).width, 100);

  // Destroying a window destroys its descendants, so both Window objects now refer to destroyed
  // handles before `top` is reset.
  DestroyWindow(host);  // the host tears its page down with our panel inside
  EXPECT_FALSE(WindowExists(top->Id()));
  EXPECT_FALSE(WindowExists(inner.Id()));
  top.reset();
}

TEST(Win32ConsoleTest, StandardStreamsBecomeBinary) {
  UseBinaryStandardStreams();
  for (FILE* stream : {stdout, stderr}) {
    // _setmode answers the previous mode, so this confirms that each stream was already binary.
    EXPECT_EQ(_setmode(_fileno(stream), _O_BINARY), _O_BINARY);
  }
}

}  // namespace
}  // namespace lumora::platform
