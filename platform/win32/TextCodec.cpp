// The host's ANSI code page (CP_ACP) and UTF-8, converted through UTF-16.
#include "platform/TextCodec.h"

#include "platform/win32/WideText.h"

namespace lumora::platform {

std::string AnsiToUtf8(std::string_view ansi) { return win32::FromWide(win32::ToWide(ansi, CP_ACP), CP_UTF8); }

std::string Utf8ToAnsi(std::string_view utf8) { return win32::FromWide(win32::ToWide(utf8, CP_UTF8), CP_ACP); }

char LocaleDecimalSeparator() {
  char separator[8] = {};
  // The answer counts the terminating zero: 2 for a one-character separator.
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) < 2) return '.';
  return separator[0];
}

}  // namespace lumora::platform
