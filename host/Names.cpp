// Case-insensitive names of lumora-host (ASCII letters only).
#include "host/Names.h"

#include <algorithm>

namespace lumora::host {
namespace {

// Only 'A' to 'Z' change. Bytes above 127 lie outside that range whether char is signed or not, so
// they pass through unchanged.
char FoldChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string FoldName(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldChar);
  return folded;
}

bool SameName(std::string_view a, std::string_view b) {
  // The size check comes first, so the three-iterator std::equal never reads past b. "Return"
  // matches "RETURN"; "Return" does not match "Returns".
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldChar(x) == FoldChar(y); });
}

}  // namespace lumora::host
