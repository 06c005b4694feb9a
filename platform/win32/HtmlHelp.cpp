// HTML Help on Windows: "HtmlHelpA" of the HTML Help control, loaded on the first
// request. Help windows are owned by the root owner of the active window (the
// host), not by the editor's dialog, so that a topic stays open after the dialog
// closes; when this module is unloaded they are all closed.
#include "platform/HtmlHelp.h"

#include <windows.h>

#include "platform/DynamicModule.h"
#include "platform/FileSystem.h"
#include "platform/FloatingPoint.h"
#include "platform/HtmlHelpText.h"

namespace lumora::platform {
namespace {

constexpr UINT kHelpContext = 15;  // HH_HELP_CONTEXT
constexpr UINT kCloseAll = 18;     // HH_CLOSE_ALL

using HtmlHelpFunction = HWND(WINAPI*)(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);

// The loaded control. The module is released after the destructor's body, which
// closes the help windows only if this process ever opened one: unloading must
// not call into the control otherwise.
class HtmlHelpControl {
 public:
  HtmlHelpControl() = default;
  ~HtmlHelpControl() {
    if (windowOpened_) function_(nullptr, nullptr, kCloseAll, 0);
  }
  HtmlHelpControl(const HtmlHelpControl&) = delete;
  HtmlHelpControl& operator=(const HtmlHelpControl&) = delete;

  // Null when the control or its entry is missing (looked for once).
  HtmlHelpFunction Function() {
    if (!searched_) {
      searched_ = true;
      module_ = DynamicModule::Load("HHCtrl.ocx");
      if (module_.IsLoaded()) function_ = reinterpret_cast<HtmlHelpFunction>(module_.Symbol("HtmlHelpA"));
    }
    return function_;
  }

  void NoteWindowOpened() { windowOpened_ = true; }

 private:
  DynamicModule module_;
  HtmlHelpFunction function_ = nullptr;
  bool searched_ = false;
  bool windowOpened_ = false;
};

HtmlHelpControl& Control() {
  static HtmlHelpControl control;
  return control;
}

HWND HelpOwner() {
  HWND active = GetActiveWindow();
  return active != nullptr ? GetAncestor(active, GA_ROOTOWNER) : nullptr;
}

}  // namespace

bool ShowHtmlHelpContext(const std::string& chmFile, int context) {
  if (!IsHtmlHelpFile(chmFile)) return false;
  const std::string file = HelpFileBeside(chmFile, PluginModuleFolder());
  // HTML Help reports a missing file in a message box of its own; the caller
  // decides what a missing help file means.
  if (!FileExists(file)) return false;
  HtmlHelpControl& control = Control();
  const HtmlHelpFunction htmlHelp = control.Function();
  if (htmlHelp == nullptr) return false;
  HWND window = nullptr;
  RunWithFloatingPointExceptionsMasked(
      [&] { window = htmlHelp(HelpOwner(), file.c_str(), kHelpContext, static_cast<DWORD_PTR>(context)); });
  if (window == nullptr) return false;
  control.NoteWindowOpened();
  return true;
}

}  // namespace lumora::platform
