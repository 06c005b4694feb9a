// The seven entry points the host calls, on its main thread. Each one catches
// everything: no exception ever crosses into the host. This file is the one place
// of plugin/ that reaches up to the layers above: the action handlers, the
// player registry (for the shutdown notice) and the action editor.
#include <cstdint>

#include "actions/ActionHandlers.h"
#include "editor/EditAction.h"
#include "platform/HostText.h"
#include "players/DorVlc.h"
#include "platform/ResourceText.h"
#include "plugin/ActionTable.h"
#include "plugin/HostAbi.h"
#include "plugin/HostServices.h"
#include "resources/TextIds.h"

namespace {

constexpr std::int32_t kShutdownMessage = 2;

void ReplaceIfGiven(char** slot, unsigned textId) {
  if (slot != nullptr) lumora::platform::ReplaceHostText(*slot, lumora::platform::LoadResourceText(textId));
}

}  // namespace

extern "C" {

LUMORA_EXPORT void LUMORA_STDCALL nbInitPlugIn(void* hostWindow, char** title, char** publisher, char** hint) {
  try {
    lumora::Host().hostWindow = hostWindow;
    ReplaceIfGiven(title, lumora::text::kPluginTitle);
    ReplaceIfGiven(publisher, lumora::text::kPluginPublisher);
    ReplaceIfGiven(hint, lumora::text::kPluginHint);
  } catch (...) {
  }
}

LUMORA_EXPORT void LUMORA_STDCALL nbRegisterPlugIn(NbAddAction addAction, NbHostProc hostProc, NbGetVar getVar,
                                                   NbSetVar setVar) {
  try {
    auto& host = lumora::Host();
    host.addAction = addAction;
    host.hostProc = hostProc;
    host.getVar = getVar;
    host.setVar = setVar;
    lumora::RegisterActions();
  } catch (...) {
  }
}

LUMORA_EXPORT void LUMORA_STDCALL nbRegisterScriptProcessor(NbScriptProcessor scriptProcessor) {
  lumora::Host().scriptProcessor = scriptProcessor;
}

LUMORA_EXPORT void LUMORA_STDCALL nbRegisterInterfaceAccess(NbInterfaceAccess interfaceAccess) {
  lumora::Host().interfaceAccess = interfaceAccess;
}

LUMORA_EXPORT std::int32_t LUMORA_STDCALL nbExecAction(std::int32_t number, char** params) {
  try {
    return lumora::ExecuteAction(number, params);
  } catch (...) {
    return 0;
  }
}

LUMORA_EXPORT bool LUMORA_STDCALL nbEditAction(std::int32_t number, char** params) {
  try {
    return lumora::editor::EditAction(number, params);
  } catch (...) {
    return false;
  }
}

LUMORA_EXPORT void LUMORA_STDCALL nbMessage(std::int32_t code, std::intptr_t /*param*/) {
  try {
    if (code == kShutdownMessage) lumora::ShutDownPlugin();
  } catch (...) {
  }
}

}  // extern "C"
