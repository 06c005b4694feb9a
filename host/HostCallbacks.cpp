// The host callbacks of lumora-host, routed to the active host object.
#include "host/HostCallbacks.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace lumora::host {
namespace {

std::atomic<HostCallbackTarget*> gTarget{nullptr};
std::thread::id gMainThread;  // written before gTarget is published
std::atomic<bool> gViolation{false};

void ReportViolation(const char* which, const char* what) {
  std::fprintf(stderr, "ERROR %s callback called%s\n", which, what);
  std::fflush(stderr);
  // Cleared only when a new ActiveHostScope is created.
  gViolation.store(true);
}

// The active host when the call is allowed here, else null (after reporting a
// call from the wrong thread).
HostCallbackTarget* TargetFor(const char* which) {
  HostCallbackTarget* target = gTarget.load();
  if (target == nullptr) return nullptr;
  if (std::this_thread::get_id() != gMainThread) {
    ReportViolation(which, " off the main thread");
    return nullptr;
  }
  return target;
}

void LUMORA_STDCALL AddAction(std::int32_t number, const char* name, const char* hint, const std::uint8_t* typeCodes,
                              std::int32_t highIndex, std::int32_t paramCount) {
  if (HostCallbackTarget* target = TargetFor("nbAddAction")) {
    target->OnAddAction(number, name, hint, typeCodes, highIndex, paramCount);
  }
}

// These two report without looking for a target or thread, so they count as violations even with
// no host bound.
void LUMORA_STDCALL Second() { ReportViolation("second", ""); }

void LUMORA_STDCALL GetVar(const char*, char**) { ReportViolation("nbGetVar", ""); }

void LUMORA_STDCALL SetVar(const char* name, const char* value) {
  if (HostCallbackTarget* target = TargetFor("nbSetVar")) target->OnSetVar(name, value);
}

void LUMORA_STDCALL ScriptProcessor(const char* line) {
  if (HostCallbackTarget* target = TargetFor("nbScriptProcessor")) target->OnScriptLine(line);
}

bool LUMORA_STDCALL InterfaceAccess(std::int32_t code, char** text) {
  HostCallbackTarget* target = TargetFor("nbInterfaceAccess");
  // Without an allowed target the plug-in gets false and OnInterfaceAccess is never reached.
  return target != nullptr && target->OnInterfaceAccess(code, text);
}

}  // namespace

ActiveHostScope::ActiveHostScope(HostCallbackTarget& target) {
  gMainThread = std::this_thread::get_id();
  gViolation.store(false);
  // Stored last: TargetFor reads gMainThread only after loading a non-null target, so the thread
  // id must already be in place.
  gTarget.store(&target);
}

// Only the binding goes; gViolation keeps its value, so CallbackViolationSeen still answers after
// the host is gone.
ActiveHostScope::~ActiveHostScope() { gTarget.store(nullptr); }

bool CallbackViolationSeen() { return gViolation.load(); }

HostCallbackSet HostCallbacks() {
  // Positional aggregate initialisation, so this order must match the fields of HostCallbackSet.
  return {AddAction, Second, GetVar, SetVar, ScriptProcessor, InterfaceAccess};
}

}  // namespace lumora::host
