// The host's services: the callbacks the host hands over, kept in module-level
// slots that are null when the library loads, and thin wrappers that skip a call
// while its slot is null. Main thread only, like every host call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/HostAbi.h"

namespace lumora {

struct HostCallbacks {
  NbAddAction addAction = nullptr;
  NbHostProc hostProc = nullptr;  // kept, never called
  NbGetVar getVar = nullptr;      // kept, never called
  NbSetVar setVar = nullptr;
  NbScriptProcessor scriptProcessor = nullptr;
  NbInterfaceAccess interfaceAccess = nullptr;
  void* hostWindow = nullptr;  // nbWinHandle: the host's main window
};

// The slots. Assigning a default-constructed value empties them (tests do).
HostCallbacks& Host();

// nbAddAction with the type codes as one byte each; the highest index passed is
// the count minus one. An empty list is passed like a heading: one element 0,
// highest index 0, count 0.
void AddHostAction(std::int32_t number, const std::string& name, const std::string& hint,
                   const std::vector<std::uint8_t>& typeCodes);

// nbSetVar with the name wrapped in '[' and ']'.
void SetHostVariable(std::string_view name, std::string_view value);

// nbScriptProcessor: the host runs the line before this returns.
void RunHostScript(std::string_view line);

struct HostAnswer {
  bool answered = false;  // the Boolean the host returned
  std::string text;       // what the text pointer held afterwards, read whatever the Boolean
};

// nbInterfaceAccess with `input` in a host-heap block. The host may replace the
// block with its own; whatever block is there afterwards is released here.
// Without the callback: not answered, empty text.
HostAnswer AskHost(std::int32_t requestCode, std::string_view input);

}  // namespace lumora
