// MultiByteToWideChar / WideCharToMultiByte with explicit lengths, so that texts
// may hold zero bytes and need no terminator.
#include "platform/win32/WideText.h"

#include <climits>
#include <stdexcept>

namespace lumora::platform::win32 {
namespace {

// The system functions count in int; a longer text would be misread, not converted.
int CheckedLength(std::size_t length) {
  if (length > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long to convert");
  return static_cast<int>(length);
}

}  // namespace

std::wstring ToWide(std::string_view text, UINT codePage) {
  const int length = CheckedLength(text.size());
  if (length == 0) return {};
  const int needed = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  if (needed <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), needed);
  return wide;
}

std::string FromWide(std::wstring_view text, UINT codePage) {
  const int length = CheckedLength(text.size());
  if (length == 0) return {};
  const int needed = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return {};
  std::string narrow(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), length, narrow.data(), needed, nullptr, nullptr);
  return narrow;
}

}  // namespace lumora::platform::win32
