// Conversions between 8-bit text in a Windows code page and UTF-16, the form the
// system's W functions take. Bytes or characters the target cannot represent are
// replaced the way the system converter replaces them. Any thread.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace lumora::platform::win32 {

std::wstring ToWide(std::string_view text, UINT codePage);
std::string FromWide(std::wstring_view text, UINT codePage);

}  // namespace lumora::platform::win32
