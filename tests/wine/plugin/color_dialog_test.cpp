// qvVlcColorBox with the real colour dialog, opened through nbExecAction and
// answered by automation: a helper thread finds the dialog, measures it and
// presses a button. Every wait has a deadline; a dialog that will not close ends
// the program rather than hanging it. Needs an X display (xvfb-run).
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "actions/ColorBoxAction.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kDialogDeadline = std::chrono::seconds(15);  // the first dialog loads comdlg32 and fonts
constexpr auto kCloseDeadline = std::chrono::seconds(5);
constexpr auto kPoll = std::chrono::milliseconds(20);

struct DialogSearch {
  bool visibleOnly;
  HWND found = nullptr;
};

BOOL CALLBACK MatchOurDialog(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<DialogSearch*>(context);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[16] = {};
  GetClassNameA(window, className, sizeof(className));
  if (process != GetCurrentProcessId() || std::string(className) != "#32770" ||
      (search.visibleOnly && !IsWindowVisible(window))) {
    return TRUE;
  }
  search.found = window;
  return FALSE;
}

// A dialog-class window of this process (visible ones only when asked), or null.
HWND FindOurDialog(bool visibleOnly) {
  DialogSearch search{visibleOnly};
  EnumWindows(&MatchOurDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Waits until `done` answers true or the deadline passes; answers `done`.
template <typename Condition>
bool WaitFor(Condition done, Clock::duration timeout) {
  for (const auto deadline = Clock::now() + timeout; Clock::now() < deadline; std::this_thread::sleep_for(kPoll)) {
    if (done()) return true;
  }
  return done();
}

struct SeenDialog {
  bool found = false;
  bool closedByTheButton = false;
  RECT bounds{};
  HWND owner = nullptr;
};

// Answers the next colour dialog with `button` (IDOK or IDCANCEL) from a thread
// of its own, while the main thread sits in the modal dialog. The main thread
// calls Returned() when the action is back, then Finish().
class DialogAnswerer {
 public:
  explicit DialogAnswerer(int button) : thread_([this, button] { Answer(button); }) {}
  ~DialogAnswerer() {
    returned_ = true;
    if (thread_.joinable()) thread_.join();
  }
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;

  void Returned() { returned_ = true; }
  SeenDialog Finish() {
    thread_.join();
    return seen_;
  }

 private:
  void Answer(int button) {
    HWND dialog = nullptr;
    WaitFor([&] { return returned_ || (dialog = FindOurDialog(true)) != nullptr; }, kDialogDeadline);
    if (dialog != nullptr) {
      seen_.found = true;
      GetWindowRect(dialog, &seen_.bounds);
      seen_.owner = GetWindow(dialog, GW_OWNER);
      seen_.closedByTheButton = Press(dialog, button);
    }
    // Whatever went wrong, close what appeared: cancel, then close.
    for (int closer : {IDCANCEL, 0}) {
      if (returned_) break;
      if (HWND stray = FindOurDialog(false)) {
        if (closer != 0) {
          Press(stray, closer);
        } else {
          PostMessageA(stray, WM_CLOSE, 0, 0);
        }
      }
      WaitFor([&] { return bool(returned_); }, kCloseDeadline);
    }
    if (!WaitFor([&] { return bool(returned_); }, kCloseDeadline)) {
      std::fprintf(stderr, "the colour dialog action does not return: ending the test program\n");
      std::fflush(stderr);
      TerminateProcess(GetCurrentProcess(), 3);
    }
  }

  // Clicks the dialog's button; answers whether the dialog then went away.
  static bool Press(HWND dialog, int button) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
    return WaitFor([&] { return !IsWindow(dialog); }, kCloseDeadline);
  }

  std::atomic<bool> returned_{false};
  SeenDialog seen_;
  std::thread thread_;
};

// A plain top-level window of the main thread, owned by `owner` when given.
class TopLevelWindow {
 public:
  explicit TopLevelWindow(HWND owner = nullptr, DWORD style = WS_OVERLAPPEDWINDOW)
      : window_(CreateWindowExA(0, "STATIC", "Lumora test window", style, 10, 10, 200, 100, owner, nullptr,
                                GetModuleHandleA(nullptr), nullptr)) {}
  ~TopLevelWindow() { DestroyWindow(window_); }
  TopLevelWindow(const TopLevelWindow&) = delete;
  TopLevelWindow& operator=(const TopLevelWindow&) = delete;
  HWND Handle() const { return window_; }

 private:
  HWND window_;
};

class ColorDialogUnderWine : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeHost::Install();
    ColorBoxState() = {};
    ColorBoxDialog() = &platform::ShowColorDialog;
    TopLevelWindow probe;
    if (probe.Handle() == nullptr) GTEST_SKIP() << "no top-level window (Wine needs an X display)";
  }
  void TearDown() override { ColorBoxState() = {}; }

  struct Outcome {
    std::int32_t result = 0;
    std::string answer;
    SeenDialog dialog;
  };

  // Runs the action with `initial` and answers its dialog with `button`.
  static Outcome Run(const char* initial, int button) {
    std::string initialText = initial;
    std::string variable = "Choice";
    char* params[] = {initialText.data(), variable.data()};
    DialogAnswerer answerer(button);
    Outcome outcome;
    outcome.result = nbExecAction(90, params);
    answerer.Returned();
    outcome.dialog = answerer.Finish();
    outcome.answer = FakeHost::Var("Choice");
    if (outcome.dialog.found) {
      EXPECT_TRUE(outcome.dialog.closedByTheButton) << initial;
    }
    return outcome;
  }

  // The dialog sits horizontally centred, with a third of the free height above it.
  static void ExpectPlacedOnTheScreen(const SeenDialog& dialog) {
    const int width = dialog.bounds.right - dialog.bounds.left;
    const int height = dialog.bounds.bottom - dialog.bounds.top;
    EXPECT_NEAR(dialog.bounds.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, 3);
    EXPECT_NEAR(dialog.bounds.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 3, 3);
  }
};

TEST_F(ColorDialogUnderWine, OpensOnTheInitialColourAndRemembersTheLastChoice) {
  TopLevelWindow application;
  TopLevelWindow host(application.Handle());
  nbInitPlugIn(host.Handle(), nullptr, nullptr, nullptr);

  const Outcome red = Run("Red", IDOK);
  ASSERT_TRUE(red.dialog.found) << "no colour dialog appeared";
  EXPECT_EQ(red.result, 1);
  EXPECT_EQ(red.answer, "Red");
  ExpectPlacedOnTheScreen(red.dialog);
  EXPECT_EQ(red.dialog.owner, application.Handle());  // the host window's owner

  const Outcome components = Run("10, 20, 30", IDOK);
  ASSERT_TRUE(components.dialog.found);
  EXPECT_EQ(components.answer, "10,20,30");
  ExpectPlacedOnTheScreen(components.dialog);
  // Opened fully, with the custom-colour editor beside the basic palette.
  EXPECT_GT(components.dialog.bounds.right - components.dialog.bounds.left,
            red.dialog.bounds.right - red.dialog.bounds.left);

  const Outcome cancelled = Run("Blue", IDCANCEL);
  ASSERT_TRUE(cancelled.dialog.found);
  EXPECT_EQ(cancelled.result, 1);
  EXPECT_EQ(cancelled.answer, "");

  // Neither an unknown text nor an integer is an initial colour: the dialog opens
  // on the last colour chosen, which the cancelled dialog did not change.
  for (const char* initial : {"not a colour", "255"}) {
    const Outcome remembered = Run(initial, IDOK);
    ASSERT_TRUE(remembered.dialog.found) << initial;
    EXPECT_EQ(remembered.answer, "10,20,30") << initial;
  }
  EXPECT_TRUE(IsWindowEnabled(application.Handle()));  // the modal owner is given back
}

// Without an owner of the host window, the dialog belongs to the root owner of the
// active window: a pop-up form leads to the window that owns it.
TEST_F(ColorDialogUnderWine, OwnerWithoutAnOwnedHostWindow) {
  TopLevelWindow application;
  TopLevelWindow form(application.Handle(), WS_POPUP | WS_CAPTION | WS_VISIBLE);
  SetActiveWindow(form.Handle());
  ASSERT_EQ(GetActiveWindow(), form.Handle());
  TopLevelWindow unownedHost;

  for (HWND hostWindow : {HWND{nullptr}, unownedHost.Handle()}) {
    nbInitPlugIn(hostWindow, nullptr, nullptr, nullptr);
    const Outcome outcome = Run("Lime", IDOK);
    ASSERT_TRUE(outcome.dialog.found);
    EXPECT_EQ(outcome.dialog.owner, application.Handle()) << (hostWindow == nullptr ? "no host window" : "unowned host");
    EXPECT_EQ(outcome.answer, "Lime");
    ExpectPlacedOnTheScreen(outcome.dialog);
    SetActiveWindow(form.Handle());  // the closed dialog handed activation back to its owner
  }
}

}  // namespace
}  // namespace lumora::test
