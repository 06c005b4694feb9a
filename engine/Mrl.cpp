/*
 * Turns media texts into host paths and folders into DVD MRLs. CleanMediaText cuts a URL prefix
 * and percent-decodes the rest, DvdMrl percent-encodes a folder behind a dvd scheme, and
 * IsDvdIfoFile checks a file name's extension.
 */
#include "engine/Mrl.h"

#include <string_view>

#include "platform/FileSystem.h"
#include "platform/TextCodec.h"
#include "plugin/Vocabularies.h"

namespace lumora {
namespace {

constexpr std::string_view kUrlPrefixEnd = ":///";

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      decoded += ' ';
      continue;
    }
    // An escape needs two more characters. "%zz", "%00" and a '%' near the end are kept as they
    // are.
    if (c == '%' && i + 2 < text.size()) {
      const int high = HexDigitValue(text[i + 1]);
      const int low = HexDigitValue(text[i + 2]);
      const int byte = high * 16 + low;
      // A zero byte would cut the text short wherever it is used as a path.
      if (high >= 0 && low >= 0 && byte != 0) {
        decoded += static_cast<char>(byte);
        i += 2;
        continue;
      }
    }
    decoded += c;
  }
  return decoded;
}

// Every other byte is escaped, including each byte of a multi-byte UTF-8 character; spaces stay as
// they are.
bool KeepsUnencoded(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '_' ||
         byte == ' ';
}

}  // namespace

std::string CleanMediaText(const std::string& text) {
  const std::size_t prefix = text.find(kUrlPrefixEnd);
  if (prefix == std::string::npos) return platform::Utf8ToAnsi(text);
  std::size_t rest = prefix + kUrlPrefixEnd.size();
  // Where absolute paths begin with "/", the URL's third slash is that root.
  if (platform::kPathSeparator == '/') --rest;
  return platform::Utf8ToAnsi(UrlDecode(std::string_view(text).substr(rest)));
}

std::string DvdMrl(const std::string& folder, bool skipDvdMenu) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string mrl = skipDvdMenu ? "dvdsimple:///" : "dvd:///";
  for (const char c : platform::AnsiToUtf8(folder)) {
    const auto byte = static_cast<unsigned char>(c);
    if (KeepsUnencoded(byte)) {
      mrl += c;
    } else {
      mrl += '%';
      mrl += kHex[byte >> 4];
      mrl += kHex[byte & 0x0F];
    }
  }
  return mrl;
}

bool IsDvdIfoFile(const std::string& fileName) {
  const std::size_t dot = fileName.find_last_of('.');
  if (dot == std::string::npos) return false;
  // The dot must belong to the last path part, so "x.d/VIDEO_TS" is false, while "VTS_01_0.ifo" is
  // true.
  if (fileName.find_first_of("\\/", dot) != std::string::npos) return false;
  return EqualsIgnoringCase(std::string_view(fileName).substr(dot), ".IFO");
}

}  // namespace lumora
