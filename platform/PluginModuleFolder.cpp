// The folder of the module holding the platform code, the same way on every
// system: the path of the module that contains this function, cut after its last
// separator (Windows paths may hold either "\" or "/").
#include "platform/DynamicModule.h"
#include "platform/HtmlHelp.h"

namespace lumora::platform {

std::string PluginModuleFolder() {
  const std::string path = ModulePathOf(reinterpret_cast<const void*>(&PluginModuleFolder));
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

}  // namespace lumora::platform
