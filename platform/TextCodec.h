// Conversion between the host's 8-bit ANSI code page and UTF-8. On Windows the
// ANSI code page is the process's (CP_ACP, 1251 on a Russian system); on Linux
// both are UTF-8 and the conversions are the identity. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace lumora::platform {

// Bytes that are not valid in the source encoding never fail the call: they are
// replaced the way the system converter replaces them.
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);

// The decimal separator of the user's locale ('.' on Linux), used by the
// locale-form real-number conversion.
char LocaleDecimalSeparator();

}  // namespace lumora::platform
