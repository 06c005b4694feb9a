// The callbacks lumora-host hands to the plug-in. They are plain functions with
// the host's calling convention (the plug-in keeps bare function pointers), so
// they reach the host object through one binding: while an ActiveHostScope
// lives, every callback goes to its target.
//
// Every callback must come on the thread that created the scope (the host's main
// thread). One that comes on another thread is a violation: it is reported as
// "ERROR <callback> callback called off the main thread" on stderr and not run.
// The second callback of nbRegisterPlugIn and nbGetVar must never be called;
// they report "ERROR <which> callback called" whenever they come. Any other
// callback without an active host does nothing.
#pragma once

#include <cstdint>

#include "plugin/HostAbi.h"

namespace lumora::host {

// What the host does for each callback. Implementations never throw: nothing may
// unwind through the plug-in's frames.
class HostCallbackTarget {
 public:
  virtual void OnAddAction(std::int32_t number, const char* name, const char* hint, const std::uint8_t* typeCodes,
                           std::int32_t highIndex, std::int32_t paramCount) noexcept = 0;
  virtual void OnSetVar(const char* name, const char* value) noexcept = 0;
  virtual void OnScriptLine(const char* line) noexcept = 0;
  virtual bool OnInterfaceAccess(std::int32_t code, char** text) noexcept = 0;

 protected:
  ~HostCallbackTarget() = default;
};

// Binds the callbacks to `target` and clears the violation record.
class ActiveHostScope {
 public:
  explicit ActiveHostScope(HostCallbackTarget& target);
  ~ActiveHostScope();
  ActiveHostScope(const ActiveHostScope&) = delete;
  ActiveHostScope& operator=(const ActiveHostScope&) = delete;
};

struct HostCallbackSet {
  NbAddAction addAction;
  NbHostProc second;
  NbGetVar getVar;
  NbSetVar setVar;
  NbScriptProcessor scriptProcessor;
  NbInterfaceAccess interfaceAccess;
};

HostCallbackSet HostCallbacks();

// True when a forbidden or misplaced callback was called since the last
// ActiveHostScope was created. Any thread.
bool CallbackViolationSeen();

}  // namespace lumora::host
