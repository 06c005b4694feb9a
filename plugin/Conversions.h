// Conversions of action parameter texts into values and of values into the texts
// written to host variables. Parameter texts arrive exactly as the host passed them:
// 8-bit, in the host's code page, not necessarily valid UTF-8, and untrimmed. No
// conversion trims: a number with a blank before, inside or after it is not a
// number. Every conversion is independent of the C locale (setlocale), so results
// never change with the process's locale settings.
//
// Pure functions: any thread. Returned views point to static storage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// A parameter is present when its text is not empty (blanks count as present).
bool IsPresent(std::string_view text);

// Decimal integers: an optional '+' or '-', then one or more ASCII digits, nothing
// else. No blanks, no hexadecimal; a value outside the type's range fails.
std::optional<std::int32_t> ParseInteger(std::string_view text);
std::optional<std::int64_t> ParseInteger64(std::string_view text);

// Real numbers as action parameters write them: only digits, '-' and a decimal
// separator, where '.' and ',' both count as the separator. That is an optional
// leading '-', digits with at most one separator (".5" and "5." are accepted), and at
// least one digit. Blanks, '+', exponents and a second separator ("1.2,3") fail, as
// do values beyond the range of double.
std::optional<double> ParseReal(std::string_view text);

// Booleans. A decimal integer text (an optional sign and digits only, whatever its
// size) is refused, so "1" and "0" are not Booleans. A real number in the locale form
// is true when it is not zero: an optional sign, digits with at most one
// platform::LocaleDecimalSeparator(), an optional exponent ("e" or "E", optional
// sign, digits), at least one digit before the exponent, and no blanks anywhere
// (" 0.5" is not a number and therefore not a Boolean). Any other text must be
// "True" or "False", or, when acceptCheckedWords (while the player registry exists),
// "Checked" or "UnChecked", letters without regard to case, no blanks.
std::optional<bool> ParseBoolean(std::string_view text, bool acceptCheckedWords);

// "True" or "False".
std::string_view BooleanText(bool value);

// Cuts `text` at every delimiter and trims each piece (see Trim). The piece after the
// last delimiter is always added, even when empty: an empty text gives one empty
// piece, "a;" gives "a" and "".
std::vector<std::string> SplitList(std::string_view text, char delimiter = ';');

// The lines of a host list ("one per line"): joined with CR LF, no line break
// after the last one; no lines give empty text.
std::string JoinLines(const std::vector<std::string>& lines);

// A "key=value" list item, cut at the first '='; both sides trimmed. An item without
// '=' is all key, with an empty value.
struct KeyValue {
  std::string key;
  std::string value;
};
KeyValue SplitKeyValue(std::string_view item);

// Removes blanks and control characters (bytes up to ' ') from both ends. Bytes from
// 0x80 up are text in the host's code page and are kept.
std::string Trim(std::string_view text);

}  // namespace lumora
