// On Linux the host's 8-bit code page is UTF-8: nothing to convert.
#include "platform/TextCodec.h"

namespace lumora::platform {

std::string AnsiToUtf8(std::string_view ansi) { return std::string(ansi); }
std::string Utf8ToAnsi(std::string_view utf8) { return std::string(utf8); }
char LocaleDecimalSeparator() { return '.'; }

}  // namespace lumora::platform
