// The fake host with one Rectangle and, on request, the player "P" on it over the
// fake libVLC 2.2.0: what the action tests and the fuzz targets run actions in.
// Every Rectangle name the host is asked about stands for the one Rectangle.
//
// qvVlcInit runs the real loader on the fake installation. The fake's functions
// answer nothing, so libvlc_new is taken out of the table after loading: no
// libVLC instance is ever made, and opening media fails before any other libVLC
// function is asked for an answer. Main thread.
#pragma once

#include <optional>
#include <string>

#include "platform/HostText.h"
#include "platform/Window.h"
#include "plugin/PluginState.h"
#include "tests/fixtures/vlc/FakeVlc.h"
#include "tests/unit/plugin/FakeHost.h"
#include "vlc/FunctionTable.h"

namespace lumora::test {

class FakePlayerHost {
 public:
  FakePlayerHost() { rectangle_ = rectangleWindow_.Id(); }
  ~FakePlayerHost() { rectangle_ = 0; }
  FakePlayerHost(const FakePlayerHost&) = delete;
  FakePlayerHost& operator=(const FakePlayerHost&) = delete;

  // A fresh fake host (see FakeHost::Install) that answers the Rectangle.
  static void Install() {
    FakeHost::Install();
    nbRegisterInterfaceAccess(&AnswerRectangle);
  }

  // qvVlcInit on the fake installation without libvlc_new; empty when it worked,
  // else what went wrong.
  static std::string InitializeFakeVlc() {
    if (ExecAction(1, {FakeVlcFolder("vlc-2.2.0"), ""}) != 1 || !State().initialized) {
      return "qvVlcInit on the fake libVLC failed: " + FakeHost::Var("qvVlcLastError");
    }
    vlc::Vlc().libvlc_new = nullptr;
    return {};
  }

  // InitializeFakeVlc, then the player "P" on the Rectangle; empty when it worked.
  static std::string StartPlayer() {
    if (std::string failure = InitializeFakeVlc(); !failure.empty()) return failure;
    if (ExecAction(4, {"P", "", "", ""}) != 1 || FakeHost::Var("qvVlcLastError") != "<unset>") {
      return "creating the player P failed: " + FakeHost::Var("qvVlcLastError");
    }
    return {};
  }

 private:
  static bool LUMORA_STDCALL AnswerRectangle(std::int32_t code, char** text) {
    if (code != 7 || *text == nullptr || rectangle_ == 0) return false;
    platform::ReplaceHostText(*text, std::to_string(rectangle_));
    return true;
  }

  static inline platform::WindowId rectangle_ = 0;
  platform::Window page_{0, {0, 0, 640, 480}, "page", true};
  platform::Window rectangleWindow_{page_.Id(), {0, 0, 320, 240}, "P", true};
};

}  // namespace lumora::test
