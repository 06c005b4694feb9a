// lumora-automate: plays the author in front of the editor dialogs that another
// process (lumora-host.exe running an EditAction script) opens. It reads its
// sessions from the script's "# automate:" lines, one dialog each, in order:
//
//   # automate: <dialog caption> | type <id> <text> | choose <id> <index> | click <id>
//               | window <class>
//
// For each session it waits for a visible top-level window with that caption,
// then types into, chooses in or clicks the controls with those ids (found among
// all descendants, see editor/EditorControlIds.h) as the user would, or waits for
// a visible top-level window of a class to appear (the help viewer's, say), and
// waits for the dialog to close. Every wait has a deadline; a dialog still open at the
// end is closed, so that the host never hangs. Exit status 0 when every session
// ran and its dialog closed, 1 otherwise (the reason on standard error).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/wine/editor/DialogAutomation.h"

namespace {

using lumora::test::Control;
using lumora::test::WaitFor;

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t cut; (cut = text.find(separator, start)) != std::string::npos; start = cut + separator.size()) {
    pieces.push_back(text.substr(start, cut - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// One step of a session; false (with the reason printed) when it cannot run.
bool RunStep(HWND dialog, const std::string& step) {
  const std::size_t verbEnd = step.find(' ');
  const std::string verb = step.substr(0, verbEnd);
  const std::string rest = verbEnd == std::string::npos ? std::string() : step.substr(verbEnd + 1);
  if (verb == "window") {
    HWND window = nullptr;
    if (WaitFor([&] { return (window = FindWindowA(rest.c_str(), nullptr)) != nullptr && IsWindowVisible(window); },
                std::chrono::seconds(10))) {
      return true;
    }
    std::fprintf(stderr, "lumora-automate: no window of class \"%s\"\n", rest.c_str());
    return false;
  }
  const std::size_t idEnd = rest.find(' ');
  const int id = std::atoi(rest.substr(0, idEnd).c_str());
  const std::string argument = idEnd == std::string::npos ? std::string() : rest.substr(idEnd + 1);
  const HWND control = Control(dialog, id);
  if (control == nullptr) {
    std::fprintf(stderr, "lumora-automate: no control %d for \"%s\"\n", id, step.c_str());
    return false;
  }
  if (verb == "type") {
    SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argument.c_str()));
  } else if (verb == "choose") {
    SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(std::atoi(argument.c_str())), 0);
    SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control));
  } else if (verb == "click") {
    // Posted: the click may end the dialog's modal loop, and with it the window.
    PostMessageA(control, BM_CLICK, 0, 0);
  } else {
    std::fprintf(stderr, "lumora-automate: unknown step \"%s\"\n", step.c_str());
    return false;
  }
  return true;
}

bool RunSession(const std::string& line) {
  const std::vector<std::string> pieces = Split(line, " | ");
  const std::string& caption = pieces.front();
  HWND dialog = nullptr;
  // The first dialog of a process loads its DLLs and fonts: it may take a while.
  if (!WaitFor([&] { return (dialog = FindWindowA(nullptr, caption.c_str())) != nullptr && IsWindowVisible(dialog); },
               std::chrono::seconds(30))) {
    std::fprintf(stderr, "lumora-automate: no dialog \"%s\"\n", caption.c_str());
    return false;
  }
  bool ran = true;
  for (std::size_t i = 1; i < pieces.size() && ran; ++i) ran = RunStep(dialog, pieces[i]);
  if (WaitFor([&] { return !IsWindow(dialog); }, std::chrono::seconds(10))) return ran;
  std::fprintf(stderr, "lumora-automate: \"%s\" stayed open; closing it\n", caption.c_str());
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumora-automate SCRIPT\n");
    return 2;
  }
  std::ifstream script(argv[1]);
  if (!script) {
    std::fprintf(stderr, "lumora-automate: cannot read %s\n", argv[1]);
    return 2;
  }
  const std::string prefix = "# automate: ";
  bool allRan = true;
  for (std::string line; std::getline(script, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(prefix, 0) == 0) allRan = RunSession(line.substr(prefix.size())) && allRan;
  }
  return allRan ? 0 : 1;
}
