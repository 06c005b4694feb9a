// The module that holds this code, found by an address inside it.
#include "platform/win32/ThisModule.h"

namespace lumora::platform::win32 {

HMODULE ThisModule() {
  HMODULE module = nullptr;
  // The reference count stays as it is: the module cannot go away while its own code runs.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

}  // namespace lumora::platform::win32
