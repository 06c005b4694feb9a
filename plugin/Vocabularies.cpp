// Keyword matching and action names. Any thread.
#include "plugin/Vocabularies.h"

namespace lumora {

namespace {

// Only ASCII A to Z are folded; bytes from 0x80 up fall outside that range and stay unchanged.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

namespace vocabulary_detail {

int FindName(const std::string_view* names, std::size_t count, std::string_view text) {
  for (std::size_t i = 0; i < count; ++i) {
    // The first match wins, so a duplicated name would resolve to its lower index.
    if (EqualsIgnoringCase(names[i], text)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vocabulary_detail

std::string_view ActionName(int number) {
  // Number 90 maps to the qvVlcColorBox name; ordinal 26 gets the same name through KeywordNameAt.
  if (number == kColorBoxActionNumber) return KeywordName(TDorVlcActions::qvVlcColorBox);
  return KeywordNameAt<TDorVlcActions>(number);
}

}  // namespace lumora
