// The string table on Windows: LoadStringW from the module that holds this code
// (the plug-in's DLL, or a test program that links the resources), handed out in
// the ANSI code page.
#include "platform/ResourceText.h"

#include <windows.h>

#include <iterator>

#include "platform/win32/ThisModule.h"
#include "platform/win32/WideText.h"

namespace lumora::platform {

std::string LoadResourceText(unsigned id) {
  wchar_t buffer[1024];  // LoadStringW truncates longer texts to 1023 characters and their zero
  const int length = LoadStringW(win32::ThisModule(), id, buffer, static_cast<int>(std::size(buffer)));
  if (length <= 0) return {};
  return win32::FromWide(std::wstring_view(buffer, static_cast<std::size_t>(length)), CP_ACP);
}

}  // namespace lumora::platform
