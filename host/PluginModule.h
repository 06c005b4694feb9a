// The plug-in as lumora-host loads it: the module and its seven entry points,
// looked up by their undecorated names as DorBook looks them up. The module
// stays loaded while the PluginModule lives; whatever can still call into the
// plug-in (its windows, the host's callbacks) must be gone before it is
// destroyed. Main thread.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/DynamicModule.h"
#include "plugin/HostAbi.h"

namespace lumora::host {

struct PluginEntryPoints {
  NbInitPlugInProc initPlugIn = nullptr;
  NbRegisterPlugInProc registerPlugIn = nullptr;
  NbRegisterScriptProcessorProc registerScriptProcessor = nullptr;
  NbRegisterInterfaceAccessProc registerInterfaceAccess = nullptr;
  NbExecActionProc execAction = nullptr;
  NbEditActionProc editAction = nullptr;
  NbMessageProc message = nullptr;
};

// The plug-in file cannot be loaded or lacks an entry point (exit status 1).
class PluginLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PluginModule {
 public:
  // Throws PluginLoadError naming the file and the system's reason, or the
  // missing entry point.
  static PluginModule Load(const std::string& path);

  const PluginEntryPoints& EntryPoints() const { return entryPoints_; }

 private:
  PluginModule(platform::DynamicModule module, const PluginEntryPoints& entryPoints)
      : module_(std::move(module)), entryPoints_(entryPoints) {}

  platform::DynamicModule module_;
  PluginEntryPoints entryPoints_;
};

}  // namespace lumora::host
