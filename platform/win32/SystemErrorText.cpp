// FormatMessage texts for Windows error numbers, in the ANSI code page.
#include "platform/win32/SystemErrorText.h"

#include <windows.h>

#include "platform/DynamicModule.h"

namespace lumora::platform {
namespace win32 {

std::string SystemErrorText(unsigned long code) {
  // Code 0 means no error and gets an empty text instead of a system message.
  if (code == 0) return {};
  char* buffer = nullptr;
  // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text and store its address in
  // buffer, hence the pointer-to-pointer cast and the LocalFree below; on failure buffer stays
  // null.
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::string text(buffer != nullptr ? buffer : "", buffer != nullptr ? length : 0);
  LocalFree(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace win32

std::string LastSystemErrorText() { return win32::SystemErrorText(GetLastError()); }

}  // namespace lumora::platform
