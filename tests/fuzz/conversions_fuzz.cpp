// Feeds the input, as one parameter text, to every conversion of action
// parameters and checks what each promises: an integer that parses prints back
// as its canonical decimal text; a real number only comes from the characters
// allowed and equals what the C library reads from the same text; a Boolean
// that parses without the Checked words parses the same with them, and integer
// texts are never Booleans; a colour reads back from its own text; Trim is
// idempotent and leaves no blank at either end; list pieces and key=value
// halves hold no delimiter and are trimmed; joined lines split back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/Colors.h"
#include "plugin/Conversions.h"
#include "plugin/Vocabularies.h"
#include "tests/fuzz/FuzzCheck.h"

namespace lumora::fuzz {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "+007" and "-0" print as "7" and "0": no '+', no leading zeros, no minus zero.
std::string CanonicalInteger(std::string_view text) {
  const bool negative = text.front() == '-';
  if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  return (negative && text != "0" ? "-" : "") + std::string(text);
}

bool IsIntegerText(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

void CheckIntegers(std::string_view text) {
  const std::optional<std::int32_t> value32 = ParseInteger(text);
  const std::optional<std::int64_t> value64 = ParseInteger64(text);
  if (value32) {
    LUMORA_FUZZ_CHECK(std::to_string(*value32) == CanonicalInteger(text));
    LUMORA_FUZZ_CHECK(value64 && *value64 == *value32);
  }
  if (value64) {
    LUMORA_FUZZ_CHECK(std::to_string(*value64) == CanonicalInteger(text));
    LUMORA_FUZZ_CHECK(ParseInteger64(std::to_string(*value64)) == value64);
    LUMORA_FUZZ_CHECK(value32.has_value() == (*value64 >= INT32_MIN && *value64 <= INT32_MAX));
  } else {
    // Only texts beyond 64 bits may look like integers and still fail.
    LUMORA_FUZZ_CHECK(!IsIntegerText(text) || CanonicalInteger(text).size() >= 19);
  }
}

void CheckReal(std::string_view text) {
  const std::optional<double> value = ParseReal(text);
  if (!value) return;
  LUMORA_FUZZ_CHECK(std::isfinite(*value));
  std::string normal;
  for (const char c : text) {
    LUMORA_FUZZ_CHECK(IsDigit(c) || c == '-' || c == '.' || c == ',');
    normal.push_back(c == ',' ? '.' : c);
  }
  LUMORA_FUZZ_CHECK(*value >= 0 || text.front() == '-');
  LUMORA_FUZZ_CHECK(std::strtod(normal.c_str(), nullptr) == *value);
}

void CheckBoolean(std::string_view text) {
  const std::optional<bool> plain = ParseBoolean(text, false);
  const std::optional<bool> withChecked = ParseBoolean(text, true);
  if (plain) LUMORA_FUZZ_CHECK(withChecked == plain);
  if (withChecked && !plain) {
    LUMORA_FUZZ_CHECK(EqualsIgnoringCase(text, "Checked") || EqualsIgnoringCase(text, "UnChecked"));
  }
  if (IsIntegerText(text)) LUMORA_FUZZ_CHECK(!withChecked);
  if (EqualsIgnoringCase(text, "True")) LUMORA_FUZZ_CHECK(plain == true);
  if (EqualsIgnoringCase(text, "False")) LUMORA_FUZZ_CHECK(plain == false);
  if (withChecked) LUMORA_FUZZ_CHECK(ParseBoolean(BooleanText(*withChecked), false) == withChecked);
}

void CheckColor(std::string_view text) {
  const std::optional<Color> color = ParseColor(text);
  if (!color) return;
  const std::string written = ColorText(*color);
  LUMORA_FUZZ_CHECK(ParseColor(written) == color);
  LUMORA_FUZZ_CHECK(ColorText(*ParseColor(written)) == written);
}

void CheckTrimmed(std::string_view piece) {
  LUMORA_FUZZ_CHECK(piece.empty() || (!IsBlank(piece.front()) && !IsBlank(piece.back())));
}

void CheckTrim(std::string_view text) {
  const std::string trimmed = Trim(text);
  CheckTrimmed(trimmed);
  LUMORA_FUZZ_CHECK(Trim(trimmed) == trimmed);
  // What went was blanks at the ends: the rest stands in the text as it was.
  const std::size_t at = text.find(trimmed);
  LUMORA_FUZZ_CHECK(at != std::string_view::npos);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i < at || i >= at + trimmed.size()) LUMORA_FUZZ_CHECK(IsBlank(text[i]));
  }
}

void CheckSplit(std::string_view text, char delimiter) {
  const std::vector<std::string> pieces = SplitList(text, delimiter);
  std::size_t delimiters = 0;
  for (const char c : text) delimiters += c == delimiter ? 1 : 0;
  LUMORA_FUZZ_CHECK(pieces.size() == delimiters + 1);
  for (const std::string& piece : pieces) {
    LUMORA_FUZZ_CHECK(piece.find(delimiter) == std::string::npos);
    CheckTrimmed(piece);
    const KeyValue item = SplitKeyValue(piece);
    LUMORA_FUZZ_CHECK(item.key.find('=') == std::string::npos);
    CheckTrimmed(item.key);
    CheckTrimmed(item.value);
    if (piece.find('=') == std::string::npos) {
      LUMORA_FUZZ_CHECK(item.key == piece && item.value.empty());
    } else {
      LUMORA_FUZZ_CHECK(item.key == Trim(piece.substr(0, piece.find('='))));
      LUMORA_FUZZ_CHECK(item.value == Trim(piece.substr(piece.find('=') + 1)));
    }
  }
}

void CheckJoinLines(std::string_view text) {
  // Lines without line breaks of their own come back from the joined text.
  std::vector<std::string> lines;
  for (const std::string& line : SplitList(text, '\n')) {
    if (line.find('\r') == std::string::npos) lines.push_back(line);
  }
  const std::string joined = JoinLines(lines);
  std::vector<std::string> back;
  std::string_view rest = joined;
  for (std::size_t cut; (cut = rest.find("\r\n")) != std::string_view::npos; rest.remove_prefix(cut + 2)) {
    back.emplace_back(rest.substr(0, cut));
  }
  back.emplace_back(rest);
  if (lines.empty()) {
    LUMORA_FUZZ_CHECK(joined.empty());
  } else {
    LUMORA_FUZZ_CHECK(back == lines);
  }
}

}  // namespace
}  // namespace lumora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumora::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckIntegers(text);
  CheckReal(text);
  CheckBoolean(text);
  CheckColor(text);
  CheckTrim(text);
  CheckSplit(text, ';');
  CheckSplit(text, ',');
  if (!text.empty()) CheckSplit(text.substr(1), text.front());
  CheckJoinLines(text);
  return 0;
}
