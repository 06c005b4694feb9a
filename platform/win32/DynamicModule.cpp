// Dynamic modules on Windows: LoadLibraryA, GetProcAddress, FreeLibrary. The
// module list comes from PSAPI, loaded only while listing, so that the plug-in
// imports nothing beyond what it always needs.
#include "platform/DynamicModule.h"

#include <windows.h>

#include <utility>


#include "platform/win32/SystemErrorText.h"

namespace lumora::platform {
namespace {

using EnumProcessModulesFunction = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*);
using GetModuleFileNameExAFunction = DWORD(WINAPI*)(HANDLE, HMODULE, char*, DWORD);

// Calls `query`(buffer, size), which answers the characters written, with a
// larger buffer while the answer fills the buffer (the path was cut short).
template <typename Query>
std::string GrowingPath(Query query) {
  for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
    std::string path(size, '\0');
    const DWORD length = query(path.data(), size);
    if (length == 0) return {};
    if (length < size) {
      path.resize(length);
      return path;
    }
  }
  return {};
}

std::vector<HMODULE> ProcessModules(EnumProcessModulesFunction enumerate) {
  std::vector<HMODULE> modules(256);
  for (;;) {
    const DWORD capacity = static_cast<DWORD>(modules.size() * sizeof(HMODULE));
    DWORD needed = 0;
    if (!enumerate(GetCurrentProcess(), modules.data(), capacity, &needed)) return {};
    if (needed <= capacity) {
      modules.resize(needed / sizeof(HMODULE));
      return modules;
    }
    modules.resize(needed / sizeof(HMODULE) + 16);  // a little room for modules loaded meanwhile
  }
}

}  // namespace

DynamicModule DynamicModule::Load(const std::string& path, std::string* error) {
  if (path.empty()) {
    if (error != nullptr) *error = win32::SystemErrorText(ERROR_INVALID_PARAMETER);
    return DynamicModule();
  }
  HMODULE module = LoadLibraryA(path.c_str());
  if (module == nullptr && error != nullptr) *error = win32::SystemErrorText(GetLastError());
  return DynamicModule(module);
}

void* DynamicModule::Symbol(const char* name) const {
  if (handle_ == nullptr || name == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

bool DynamicModule::Release(std::string* error, int* errorCode) {
  if (handle_ == nullptr) return true;
  if (FreeLibrary(static_cast<HMODULE>(handle_))) {
    handle_ = nullptr;
    return true;
  }
  const DWORD code = GetLastError();
  if (error != nullptr) *error = win32::SystemErrorText(code);
  if (errorCode != nullptr) *errorCode = static_cast<int>(code);
  return false;
}

std::vector<std::string> LoadedModulePaths() {
  const DynamicModule psapi = DynamicModule::Load("psapi.dll");
  const auto enumerate = reinterpret_cast<EnumProcessModulesFunction>(psapi.Symbol("EnumProcessModules"));
  const auto fileName = reinterpret_cast<GetModuleFileNameExAFunction>(psapi.Symbol("GetModuleFileNameExA"));
  if (enumerate == nullptr || fileName == nullptr) return {};
  std::vector<std::string> paths;
  for (HMODULE module : ProcessModules(enumerate)) {
    std::string path =
        GrowingPath([&](char* buffer, DWORD size) { return fileName(GetCurrentProcess(), module, buffer, size); });
    if (!path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

bool ReleaseLoadedModuleOnce(const std::string& path) {
  HMODULE module = GetModuleHandleA(path.c_str());
  return module != nullptr && FreeLibrary(module);
}

std::string ModulePathOf(const void* address) {
  HMODULE module = nullptr;
  // A null name would be taken as the main program's.
  if (address == nullptr ||
      !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCWSTR>(address), &module)) {
    return {};
  }
  return GrowingPath([module](char* buffer, DWORD size) { return GetModuleFileNameA(module, buffer, size); });
}

}  // namespace lumora::platform
