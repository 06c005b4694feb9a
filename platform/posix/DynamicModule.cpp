// Dynamic modules on Linux: dlopen (bound at once, symbols kept local), dlsym,
// dlclose, and dl_iterate_phdr / dladdr for the process's module list.
#include "platform/DynamicModule.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>


namespace lumora::platform {
namespace {

std::string TakeDlError() {
  const char* text = dlerror();
  return text != nullptr ? text : "";
}

std::string MainProgramPath() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(length));
  return path;
}

}  // namespace

DynamicModule DynamicModule::Load(const std::string& path, std::string* error) {
  if (path.empty()) {
    if (error != nullptr) *error = "no module path given";
    return DynamicModule();
  }
  dlerror();  // so that the text read below is this call's
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr && error != nullptr) *error = TakeDlError();
  return DynamicModule(handle);
}

void* DynamicModule::Symbol(const char* name) const {
  if (handle_ == nullptr || name == nullptr) return nullptr;
  return dlsym(handle_, name);
}

bool DynamicModule::Release(std::string* error, int* errorCode) {
  if (handle_ == nullptr) return true;
  dlerror();
  if (dlclose(handle_) == 0) {
    handle_ = nullptr;
    return true;
  }
  if (error != nullptr) *error = TakeDlError();
  if (errorCode != nullptr) *errorCode = 1;
  return false;
}

std::vector<std::string> LoadedModulePaths() {
  std::vector<std::string> paths;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        // The main program has an empty name and the vDSO a bare one; neither is a file path.
        const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
        if (name.find('/') != std::string::npos) static_cast<std::vector<std::string>*>(data)->push_back(name);
        return 0;
      },
      &paths);
  return paths;
}

std::string LastSystemErrorText() { return TakeDlError(); }

bool ReleaseLoadedModuleOnce(const std::string& path) {
  // RTLD_NOLOAD finds the loaded module and adds a reference of its own, which
  // the first dlclose gives back; the second is the release asked for.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return false;
  dlclose(handle);
  return dlclose(handle) == 0;
}

std::string ModulePathOf(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 || map == nullptr) return {};
  // dladdr names the main program by argv[0], which need not be a full path.
  if (map->l_name == nullptr || map->l_name[0] == '\0') return MainProgramPath();
  return map->l_name;
}

}  // namespace lumora::platform
