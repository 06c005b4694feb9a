// Loading the plug-in and binding its entry points.
#include "host/PluginModule.h"

#include <cctype>

namespace lumora::host {
namespace {

// Proc is one of the entry point pointer types; the symbol's address is cast to it.
template <typename Proc>
void Bind(const platform::DynamicModule& module, const std::string& path, const char* name, Proc& proc) {
  void* address = module.Symbol(name);
  // The message names both the file and the missing symbol.
  if (address == nullptr) throw PluginLoadError("the plug-in " + path + " has no entry point " + name);
  proc = reinterpret_cast<Proc>(address);
}

}  // namespace

PluginModule PluginModule::Load(const std::string& path) {
  std::string error;
  platform::DynamicModule module = platform::DynamicModule::Load(path, &error);
  if (!module.IsLoaded()) {
    while (!error.empty() && std::isspace(static_cast<unsigned char>(error.back()))) error.pop_back();
    throw PluginLoadError("cannot load the plug-in " + path + (error.empty() ? std::string() : ": " + error));
  }
  // Binds in this order; the first missing entry point stops the load with its name.
  PluginEntryPoints entry;
  Bind(module, path, "nbInitPlugIn", entry.initPlugIn);
  Bind(module, path, "nbRegisterPlugIn", entry.registerPlugIn);
  Bind(module, path, "nbRegisterScriptProcessor", entry.registerScriptProcessor);
  Bind(module, path, "nbRegisterInterfaceAccess", entry.registerInterfaceAccess);
  Bind(module, path, "nbExecAction", entry.execAction);
  Bind(module, path, "nbEditAction", entry.editAction);
  Bind(module, path, "nbMessage", entry.message);
  // The module moves into the PluginModule, so it stays loaded for as long as the bound entry
  // pointers are held there.
  return PluginModule(std::move(module), entry);
}

}  // namespace lumora::host
