// Answers a modal dialog of this process from a helper thread while the main
// thread sits in it: the helper finds the dialog (window class "#32770"), hands
// it to an answer function, and, whatever the answer did, makes sure the dialog
// closes: cancel, then WM_CLOSE, then ending the program rather than hanging it.
// Every wait has a deadline. Needs an X display (xvfb-run).
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace lumora::test {

using Clock = std::chrono::steady_clock;

// Waits until `done` answers true or the deadline passes; answers `done`.
template <typename Condition>
bool WaitFor(Condition done, Clock::duration timeout) {
  for (const auto deadline = Clock::now() + timeout; Clock::now() < deadline;
       std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
    if (done()) return true;
  }
  return done();
}

inline BOOL CALLBACK MatchOurVisibleDialog(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[16] = {};
  GetClassNameA(window, className, sizeof(className));
  if (process != GetCurrentProcessId() || std::string(className) != "#32770" || !IsWindowVisible(window)) {
    return TRUE;
  }
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// A visible dialog-class window of this process, or null.
inline HWND FindOurDialog() {
  HWND found = nullptr;
  EnumWindows(&MatchOurVisibleDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Clicks a dialog button by its command id; answers whether the dialog then closed.
inline bool PressDialogButton(HWND dialog, int button) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
  return WaitFor([&] { return !IsWindow(dialog); }, std::chrono::seconds(5));
}

class DialogAnswerer {
 public:
  // `answer` runs on the helper thread with the dialog once it is visible.
  explicit DialogAnswerer(std::function<void(HWND dialog)> answer)
      : answer_(std::move(answer)), thread_([this] { Run(); }) {}
  ~DialogAnswerer() {
    returned_ = true;
    if (thread_.joinable()) thread_.join();
  }
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;

  // Called by the main thread once the dialog call is back; answers whether a
  // dialog was seen at all.
  bool Returned() {
    returned_ = true;
    thread_.join();
    return found_;
  }

 private:
  void Run() {
    HWND dialog = nullptr;
    // The first dialog of a process loads its DLLs and fonts: it may take a while.
    WaitFor([&] { return returned_ || (dialog = FindOurDialog()) != nullptr; }, std::chrono::seconds(20));
    if (dialog != nullptr && !returned_) {
      found_ = true;
      answer_(dialog);
    }
    for (int closer : {IDCANCEL, 0}) {
      if (WaitFor([&] { return bool(returned_); }, std::chrono::seconds(5))) return;
      if (HWND stray = FindOurDialog()) {
        if (closer != 0) {
          PressDialogButton(stray, closer);
        } else {
          PostMessageA(stray, WM_CLOSE, 0, 0);
        }
      }
    }
    if (!WaitFor([&] { return bool(returned_); }, std::chrono::seconds(5))) {
      std::fprintf(stderr, "a dialog does not close: ending the test program\n");
      std::fflush(stderr);
      TerminateProcess(GetCurrentProcess(), 3);
    }
  }

  std::function<void(HWND)> answer_;
  std::atomic<bool> returned_{false};
  std::atomic<bool> found_{false};
  std::thread thread_;
};

}  // namespace lumora::test
