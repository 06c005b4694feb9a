// A recording stand-in for the DorBook host: its callbacks store what the plug-in
// sends. Install() hands them over through the real entry points and resets the
// plug-in's module-level state, so each test starts as a freshly loaded library.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/HostText.h"
#include "plugin/HostAbi.h"
#include "plugin/HostServices.h"
#include "plugin/PluginState.h"

extern "C" {
void LUMORA_STDCALL nbRegisterPlugIn(NbAddAction, NbHostProc, NbGetVar, NbSetVar);
void LUMORA_STDCALL nbRegisterScriptProcessor(NbScriptProcessor);
void LUMORA_STDCALL nbRegisterInterfaceAccess(NbInterfaceAccess);
void LUMORA_STDCALL nbInitPlugIn(void*, char**, char**, char**);
std::int32_t LUMORA_STDCALL nbExecAction(std::int32_t, char**);
bool LUMORA_STDCALL nbEditAction(std::int32_t, char**);
void LUMORA_STDCALL nbMessage(std::int32_t, std::intptr_t);
}

namespace lumora::test {

struct Registration {
  std::int32_t number;
  std::string name;
  std::string hint;
  std::vector<int> typeCodes;  // elements 0..highIndex
  std::int32_t paramCount;
};

struct FakeHost {
  static inline std::vector<Registration> registrations;
  static inline std::vector<std::pair<std::string, std::string>> sets;  // in order
  static inline std::map<std::string, std::string> variables;           // "[name]" -> value
  static inline int forbiddenCalls = 0;

  static void Install() {
    registrations.clear();
    sets.clear();
    variables.clear();
    forbiddenCalls = 0;
    Host() = {};
    State() = {};
    nbRegisterPlugIn(&AddAction, &Forbidden, &GetVar, &SetVar);
  }

  static std::string Var(const std::string& name) {
    const auto found = variables.find("[" + name + "]");
    return found == variables.end() ? std::string("<unset>") : found->second;
  }

  static void LUMORA_STDCALL AddAction(std::int32_t number, const char* name, const char* hint,
                                       const std::uint8_t* types, std::int32_t highIndex, std::int32_t count) {
    Registration r{number, name, hint, {}, count};
    for (std::int32_t i = 0; i <= highIndex; ++i) r.typeCodes.push_back(types[i]);
    registrations.push_back(r);
  }
  static void LUMORA_STDCALL Forbidden() { ++forbiddenCalls; }
  static void LUMORA_STDCALL GetVar(const char*, char**) { ++forbiddenCalls; }
  static void LUMORA_STDCALL SetVar(const char* name, const char* value) {
    sets.emplace_back(name, value);
    variables[name] = value;
  }
};

// Runs an action the way the host does: each parameter in a host-heap block.
inline std::int32_t ExecAction(std::int32_t number, const std::vector<std::string>& texts) {
  std::vector<char*> blocks;
  for (const std::string& text : texts) blocks.push_back(platform::AllocHostText(text));
  const std::int32_t result = nbExecAction(number, blocks.data());
  for (char*& block : blocks) platform::ReleaseHostText(block);
  return result;
}

}  // namespace lumora::test
