// A stand-in plug-in that tests lumora-host itself. Its probe actions call the
// host's callbacks the way a plug-in may: set variables, send script lines (which
// may run probe actions again), ask for window handles and subroutine names,
// replace a parameter block, post a message whose handler sends a GoSub later,
// and call the two callbacks a plug-in must never call. Its nbEditAction edits
// probeParams' parameters as a dialog closed with OK would. It answers the shutdown
// message by setting [probeShutdown]. Main thread (the host's), like every plug-in.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/HostText.h"
#include "platform/MessageWindow.h"
#include "plugin/HostAbi.h"

namespace {

struct Callbacks {
  NbAddAction addAction = nullptr;
  NbHostProc second = nullptr;
  NbGetVar getVar = nullptr;
  NbSetVar setVar = nullptr;
  NbScriptProcessor scriptProcessor = nullptr;
  NbInterfaceAccess interfaceAccess = nullptr;
} gHost;

constexpr unsigned kRunLabelMessage = lumora::platform::kUserMessageBase + 1;
std::unique_ptr<lumora::platform::MessageWindow> gPoster;
std::vector<std::string> gPostedLabels;

std::string Param(char** params, int index) { return params[index] != nullptr ? params[index] : ""; }

void SetVar(const std::string& name, const std::string& value) {
  gHost.setVar(("[" + name + "]").c_str(), value.c_str());
}

void Register(std::int32_t number, const char* name, const char* hint, std::vector<std::uint8_t> codes) {
  const auto count = static_cast<std::int32_t>(codes.size());
  if (codes.empty()) codes.push_back(0);
  gHost.addAction(number, name, hint, codes.data(), static_cast<std::int32_t>(codes.size()) - 1, count);
}

// "null" or the text in quotes, for the first `count` parameters.
std::string DescribeParams(char** params, int count) {
  std::string description;
  for (int i = 0; i < count; ++i) {
    if (i > 0) description += ',';
    description += params[i] == nullptr ? std::string("null") : "'" + std::string(params[i]) + "'";
  }
  return description;
}

// The answer text, with a window handle shown as "handle" so that transcripts
// stay the same from run to run.
std::string ShowAnswer(std::int32_t code, const char* text) {
  if (text == nullptr) return "<null>";
  const std::string answer(text);
  if (code == 7 && !answer.empty() && answer != "0" && answer.find_first_not_of("0123456789") == std::string::npos) {
    return "handle";
  }
  return answer;
}

void PostGoSub(const std::string& label) {
  if (!gPoster) {
    gPoster = std::make_unique<lumora::platform::MessageWindow>(
        [](unsigned message, std::uintptr_t wParam, std::intptr_t) -> std::intptr_t {
          if (message != kRunLabelMessage || wParam >= gPostedLabels.size()) return 0;
          gHost.scriptProcessor(("GoSub \"" + gPostedLabels[wParam] + "\"").c_str());
          return 0;
        });
  }
  gPostedLabels.push_back(label);
  lumora::platform::PostMessageTo(gPoster->Id(), kRunLabelMessage, gPostedLabels.size() - 1, 0);
}

std::int32_t Execute(std::int32_t number, char** params) {
  switch (number) {
    case 1:  // probeSet: value; result variable
      SetVar(Param(params, 1), Param(params, 0));
      return 1;
    case 2:  // probeParams: two texts; result variable
      SetVar(Param(params, 2), DescribeParams(params, 2));
      return 1;
    case 3:  // probeGoSub: a label, sent as the one script line plug-ins send
      gHost.scriptProcessor(("GoSub \"" + Param(params, 0) + "\"").c_str());
      return 7;
    case 4: {  // probeAccess: request code; input text; result variable
      const std::int32_t code = std::atoi(Param(params, 0).c_str());
      char* text = lumora::platform::AllocHostText(Param(params, 1));
      const bool answered = gHost.interfaceAccess(code, &text);
      const std::string shown = ShowAnswer(code, text);
      lumora::platform::FreeHostText(text);
      SetVar(Param(params, 2), (answered ? "True|" : "False|") + shown);
      return 1;
    }
    case 5: {  // probeForbidden: "getVar", "second", or "thread" (nbSetVar off the main thread)
      const std::string which = Param(params, 0);
      if (which == "getVar") {
        char* value = nullptr;
        gHost.getVar("[x]", &value);
      } else if (which == "thread") {
        std::thread([] { SetVar("fromThread", "x"); }).join();
      } else {
        gHost.second();
      }
      return 1;
    }
    case 6:  // probeReplace: puts a block of its own in place of its parameter
      lumora::platform::FreeHostText(params[0]);
      params[0] = lumora::platform::AllocHostText("replaced by the plug-in");
      return 1;
    case 7:  // probePost: a label to GoSub when the host pumps messages
      PostGoSub(Param(params, 0));
      return 1;
    case 8:  // probeSend: any text as a script line
      gHost.scriptProcessor(Param(params, 0).c_str());
      return 1;
    default:
      return 0;
  }
}

}  // namespace

extern "C" {

LUMORA_EXPORT void LUMORA_STDCALL nbInitPlugIn(void*, char** title, char** publisher, char** hint) {
  lumora::platform::ReplaceHostText(*title, "Probe");
  lumora::platform::ReplaceHostText(*publisher, "Lumora tests");
  lumora::platform::ReplaceHostText(*hint, "");
}

LUMORA_EXPORT void LUMORA_STDCALL nbRegisterPlugIn(NbAddAction addAction, NbHostProc second, NbGetVar getVar,
                                                   NbSetVar setVar) {
  gHost.addAction = addAction;
  gHost.second = second;
  gHost.getVar = getVar;
  gHost.setVar = setVar;
  Register(0, "Probe", "", {});
  Register(1, "probeSet", "Set a variable.", {1, 6});
  Register(2, "probeParams", "Show \\ parameters.", {1, 1, 6});
  Register(3, "probeGoSub", "Run a subroutine.", {1});
  Register(4, "probeAccess", "Ask the host.", {4, 1, 6});
  Register(5, "probeForbidden", "Call a forbidden callback.", {1});
  Register(6, "probeReplace", "Replace the parameter block.", {1});
  Register(7, "probePost", "GoSub later.", {1});
  Register(8, "probeSend", "Send a script line.", {1});
}

LUMORA_EXPORT void LUMORA_STDCALL nbRegisterScriptProcessor(NbScriptProcessor scriptProcessor) {
  gHost.scriptProcessor = scriptProcessor;
}

LUMORA_EXPORT void LUMORA_STDCALL nbRegisterInterfaceAccess(NbInterfaceAccess interfaceAccess) {
  gHost.interfaceAccess = interfaceAccess;
}

LUMORA_EXPORT std::int32_t LUMORA_STDCALL nbExecAction(std::int32_t number, char** params) {
  try {
    return Execute(number, params);
  } catch (...) {
    return 0;
  }
}

// Edits like a dialog closed with OK for probeParams (2): each of its three
// elements becomes a new block naming its index and its old text ("null" for a
// null pointer), the first with a line break and a backslash. Any other action
// is cancelled: false, the array untouched.
LUMORA_EXPORT bool LUMORA_STDCALL nbEditAction(std::int32_t number, char** params) {
  if (number != 2) return false;
  for (int i = 0; i < 3; ++i) {
    std::string text = "edited " + std::to_string(i) + " from " + DescribeParams(params + i, 1);
    if (i == 0) text += "\r\nC:\\probe";
    lumora::platform::ReplaceHostText(params[i], text);
  }
  return true;
}

LUMORA_EXPORT void LUMORA_STDCALL nbMessage(std::int32_t code, std::intptr_t) {
  if (code != 2) return;
  gPoster.reset();
  SetVar("probeShutdown", "done");
}

}  // extern "C"
