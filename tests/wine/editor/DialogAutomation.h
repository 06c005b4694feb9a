// Automation of the plug-in's forms from a second thread, for the Windows tests:
// while the main thread sits in a form's modal loop, a script finds the form by
// its caption and its controls by their ids, types, clicks and captures the form
// into screens/<name>.bmp beside bin/ (a ctest step converts them to PNG). Every
// wait has a deadline; a form that will not close ends the program rather than
// hanging it.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "editor/EditorControlIds.h"
#include "tests/wine/support/DialogAutomation.h"

namespace lumora::test {

inline constexpr auto kDialogDeadline = std::chrono::seconds(20);
inline constexpr auto kCloseDeadline = std::chrono::seconds(5);

struct FormSearch {
  std::string caption;
  HWND found = nullptr;
};

inline BOOL CALLBACK MatchForm(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<FormSearch*>(context);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[32] = {};
  GetClassNameA(window, className, sizeof className);
  char caption[128] = {};
  GetWindowTextA(window, caption, sizeof caption);
  if (process == GetCurrentProcessId() && std::string(className) == "LumoraForm" && IsWindowVisible(window) &&
      (search.caption.empty() || search.caption == caption)) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

// A visible editor dialog of this process, with `caption` unless empty.
inline HWND FindForm(const std::string& caption) {
  FormSearch search{caption};
  EnumWindows(&MatchForm, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

struct ControlSearch {
  int id;
  HWND found = nullptr;
};

inline BOOL CALLBACK MatchControl(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<ControlSearch*>(context);
  if (GetDlgCtrlID(window) != search.id) return TRUE;
  search.found = window;
  return FALSE;
}

// The control with `id` anywhere inside `dialog`.
inline HWND Control(HWND dialog, int id) {
  ControlSearch search{id};
  EnumChildWindows(dialog, &MatchControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

inline std::string Text(HWND window) {
  char text[512] = {};
  SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

// What a script does to the open dialog, from the automation thread.
class Driver {
 public:
  explicit Driver(HWND dialog) : dialog_(dialog) {}
  HWND Dialog() const { return dialog_; }
  HWND Find(int id) const { return Control(dialog_, id); }

  void Type(int id, const std::string& text) const {
    SendMessageA(Find(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // Chooses item `index` of a drop-down as the user does: the selection, then its notice.
  void Choose(int id, int index) const {
    HWND combo = Find(id);
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
  }
  void Click(int id) const { SendMessageA(Find(id), BM_CLICK, 0, 0); }
  bool Visible(int id) const { return IsWindowVisible(Find(id)) != FALSE; }
  std::string TextOf(int id) const { return Text(Find(id)); }

  // The dialog as the screen shows it, into screens/<name>.bmp.
  void Capture(const std::string& name) const;

 private:
  HWND dialog_;
};

inline std::string ScreensFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  folder = folder.substr(0, folder.find_last_of("\\/"));  // bin
  folder = folder.substr(0, folder.find_last_of("\\/"));  // the build folder
  folder += "\\screens";
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

// The dialog as the screen shows it, into a 24-bit .bmp file.
inline void Driver::Capture(const std::string& name) const {
  RedrawWindow(dialog_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME | RDW_ERASE);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  RECT bounds{};
  GetWindowRect(dialog_, &bounds);
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, bounds.left, bounds.top, SRCCOPY);
  SelectObject(memory, previous);

  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  const int stride = (width * 3 + 3) & ~3;
  std::vector<char> pixels(static_cast<std::size_t>(stride) * height);
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), reinterpret_cast<BITMAPINFO*>(&header),
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);

  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  const std::string path = ScreensFolder() + "\\" + name + ".bmp";
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&header, sizeof header, 1, out);
    std::fwrite(pixels.data(), 1, pixels.size(), out);
    std::fclose(out);
  }
}

using Script = std::function<void(const Driver&)>;

// Runs `script` on the next dialog with `caption` from a thread of its own, while
// the main thread sits in nbEditAction. Whatever the script leaves open is
// cancelled, then closed.
class DialogScript {
 public:
  DialogScript(std::string caption, Script script)
      : thread_([this, caption = std::move(caption), script = std::move(script)] { Run(caption, script); }) {}
  ~DialogScript() {
    returned_ = true;
    if (thread_.joinable()) thread_.join();
  }
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  void Returned() { returned_ = true; }
  bool Finish() {
    thread_.join();
    return found_;
  }

 private:
  void Run(const std::string& caption, const Script& script) {
    HWND dialog = nullptr;
    WaitFor([&] { return returned_ || (dialog = FindForm(caption)) != nullptr; }, kDialogDeadline);
    if (dialog != nullptr) {
      found_ = true;
      script(Driver(dialog));
    }
    if (!WaitFor([&] { return bool(returned_); }, kCloseDeadline)) {
      if (HWND stray = FindForm({})) SendMessageA(Control(stray, editor::kCancelButtonId), BM_CLICK, 0, 0);
    }
    if (!WaitFor([&] { return bool(returned_); }, kCloseDeadline)) {
      if (HWND stray = FindForm({})) PostMessageA(stray, WM_CLOSE, 0, 0);
    }
    if (!WaitFor([&] { return bool(returned_); }, kCloseDeadline)) {
      std::fprintf(stderr, "the editor dialog does not return: ending the test program\n");
      std::fflush(stderr);
      TerminateProcess(GetCurrentProcess(), 3);
    }
  }

  std::atomic<bool> returned_{false};
  bool found_ = false;
  std::thread thread_;
};

}  // namespace lumora::test
