// Dynamic modules (DLLs, shared objects): loading by full path, looking names up,
// releasing, and listing what the process has loaded. Main thread, except
// Symbol(), which may be called from any thread while the module is held.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lumora::platform {

class DynamicModule {
 public:
  DynamicModule() = default;
  ~DynamicModule();
  DynamicModule(DynamicModule&& other) noexcept;
  DynamicModule& operator=(DynamicModule&& other) noexcept;
  DynamicModule(const DynamicModule&) = delete;
  DynamicModule& operator=(const DynamicModule&) = delete;

  // Loads the module at `path`. On failure the result is empty and `error`
  // (when given) receives the system's text for the failure. An empty path fails
  // (on Linux it would otherwise name the main program).
  static DynamicModule Load(const std::string& path, std::string* error = nullptr);

  bool IsLoaded() const { return handle_ != nullptr; }
  void* NativeHandle() const { return handle_; }

  // The address of an exported name, or null.
  void* Symbol(const char* name) const;

  // Releases the module. True when it was released (or nothing was held); on
  // failure `error` receives the system's text, `errorCode` the system's error
  // number (GetLastError; 1 on Linux, whose dlclose has none), and the module
  // stays held, so that the caller may try again.
  bool Release(std::string* error = nullptr, int* errorCode = nullptr);

 private:
  explicit DynamicModule(void* handle) : handle_(handle) {}
  void* handle_ = nullptr;
};

// Full paths of every module loaded in the process (PSAPI on Windows,
// dl_iterate_phdr on Linux), the main executable included where the system
// lists it (Windows does, Linux does not; nor does it list the kernel's vDSO,
// which is no file). Empty when the system cannot list them.
std::vector<std::string> LoadedModulePaths();

// The system's message text for the last error of this thread (GetLastError /
// dlerror); empty when there is none.
std::string LastSystemErrorText();

// Releases once the module loaded from exactly `path`, if the process has it
// (GetModuleHandle + FreeLibrary; on Linux dlopen without loading + dlclose).
// False when no such module is loaded or the release fails.
bool ReleaseLoadedModuleOnce(const std::string& path);

// The full path of the module (DLL, shared object or the main program) containing
// `address`; empty when no module contains it.
std::string ModulePathOf(const void* address);

}  // namespace lumora::platform
