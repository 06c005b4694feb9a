// Parameter text conversions. Any thread.
#include "plugin/Conversions.h"

#include <charconv>
#include <system_error>

#include "platform/TextCodec.h"
#include "plugin/Vocabularies.h"

namespace lumora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The unsigned cast keeps bytes from 0x80 up out of this class, so code-page text is never
// trimmed.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsSign(char c) { return c == '+' || c == '-'; }

template <typename Integer>
std::optional<Integer> ParseDecimal(std::string_view text) {
  // std::from_chars takes '-' but not '+'; "+-5" must not get through as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // After '+' the next character must be a digit, so "+" alone and "+-5" both fail.
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  }
  Integer value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
  // from_chars rejects leading blanks and values out of range; stop != end also refuses trailing
  // text such as "12a".
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(const std::string& text, std::chars_format format) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, format);
  // Only a match covering the whole text counts.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// An optional sign and one or more digits, nothing else.
bool LooksLikeInteger(std::string_view text) {
  // Any length of digits counts, so a 20-digit text is still an integer here although it would
  // overflow.
  if (!text.empty() && IsSign(text.front())) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// The platform's standard real-number form with the locale's decimal separator:
// [sign] digits [separator digits] [e [sign] digits], at least one mantissa digit.
std::optional<double> ParseLocaleReal(std::string_view text, char separator) {
  // This builds a text that from_chars accepts: the locale separator becomes '.' and a leading '+'
  // is dropped. With ',' as separator, "+1,5e-3" becomes "1.5e-3".
  std::string normal;
  normal.reserve(text.size());
  std::size_t i = 0;
  auto takeDigits = [&] {
    std::size_t count = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++count) normal.push_back(text[i]);
    return count;
  };
  if (i < text.size() && IsSign(text[i])) {
    if (text[i] == '-') normal.push_back('-');
    ++i;
  }
  std::size_t mantissaDigits = takeDigits();
  if (i < text.size() && text[i] == separator) {
    normal.push_back('.');
    ++i;
    mantissaDigits += takeDigits();
  }
  // At least one mantissa digit is required, so "," and "e5" fail.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    normal.push_back('e');
    ++i;
    if (i < text.size() && IsSign(text[i])) normal.push_back(text[i++]);
    // An exponent needs digits, so "1e" and "1e+" fail.
    if (takeDigits() == 0) return std::nullopt;
  }
  // Anything left over, such as a blank, fails.
  if (i != text.size()) return std::nullopt;
  return ParseDouble(normal, std::chars_format::general);
}

}  // namespace

bool IsPresent(std::string_view text) { return !text.empty(); }

std::optional<std::int32_t> ParseInteger(std::string_view text) { return ParseDecimal<std::int32_t>(text); }

std::optional<std::int64_t> ParseInteger64(std::string_view text) { return ParseDecimal<std::int64_t>(text); }

std::optional<double> ParseReal(std::string_view text) {
  std::string normal;
  normal.reserve(text.size());
  int separators = 0;
  for (char c : text) {
    if (c == '.' || c == ',') {
      // A second separator fails at once, so "1.2,3" never reaches from_chars.
      if (++separators > 1) return std::nullopt;
      normal.push_back('.');
    } else if (IsDigit(c) || c == '-') {
      normal.push_back(c);
    } else {
      return std::nullopt;
    }
  }
  // The fixed format takes no exponent; a '-' anywhere but in front stops it early
  // and so fails the whole-text check.
  return ParseDouble(normal, std::chars_format::fixed);
}

std::optional<bool> ParseBoolean(std::string_view text, bool acceptCheckedWords) {
  // The integer check comes first, so "1" is refused even though it would also parse as a real.
  if (LooksLikeInteger(text)) return std::nullopt;
  // A real in locale form is true unless it is zero: with ',' as separator, "0,0" is false and
  // "2,5" is true.
  if (const auto real = ParseLocaleReal(text, platform::LocaleDecimalSeparator())) return *real != 0;
  if (EqualsIgnoringCase(text, BooleanText(true))) return true;
  if (EqualsIgnoringCase(text, BooleanText(false))) return false;
  if (acceptCheckedWords) {
    if (EqualsIgnoringCase(text, "Checked")) return true;
    if (EqualsIgnoringCase(text, "UnChecked")) return false;
  }
  return std::nullopt;
}

std::string_view BooleanText(bool value) { return value ? "True" : "False"; }

std::vector<std::string> SplitList(std::string_view text, char delimiter) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t cut = text.find(delimiter);
    // With no delimiter left, cut is npos and substr takes the rest of the text, which adds the
    // final piece even when it is empty.
    pieces.push_back(Trim(text.substr(0, cut)));
    if (cut == std::string_view::npos) return pieces;
    text.remove_prefix(cut + 1);
  }
}

KeyValue SplitKeyValue(std::string_view item) {
  const std::size_t equals = item.find('=');
  // An item without '=' is all key, with an empty value.
  if (equals == std::string_view::npos) return {Trim(item), {}};
  return {Trim(item.substr(0, equals)), Trim(item.substr(equals + 1))};
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // CR LF goes only between lines, so a single line comes back unchanged.
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

std::string Trim(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace lumora
