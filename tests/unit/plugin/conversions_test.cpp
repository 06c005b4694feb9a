// Parameter conversions: numbers, Booleans, lists, trimming; huge and arbitrary input.
#include "plugin/Conversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "platform/TextCodec.h"

namespace lumora {
namespace {

// One optional sign, then digits that fit in 32 bits; leading zeros are allowed, but spaces, hex,
// exponents and fractions are not.
TEST(ConversionsTest, Integers) {
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"0", 0},
      {"-5", -5},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"+-5", std::nullopt},
      {"-+5", std::nullopt},
      {"--5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1 2", std::nullopt},
      {"0x10", std::nullopt},
      {"$10", std::nullopt},
      {"1e3", std::nullopt},
      {"1.0", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

// Each bound of int64 is accepted, and one past the maximum is refused.
TEST(ConversionsTest, Integers64) {
  EXPECT_EQ(ParseInteger64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(ParseInteger64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseInteger64("+3600000"), 3600000);
  EXPECT_EQ(ParseInteger64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseInteger64("1 000"), std::nullopt);
}

// Exactly one decimal mark, either a point or a comma, with digits on at least one side; a minus
// is allowed, a plus is not. Exponents, inf and nan are refused, and "1.2,3" fails because it has
// two marks.
TEST(ConversionsTest, RealsTakePointOrCommaAndNothingElse) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1.5", 1.5},
      {"1,5", 1.5},
      {"-2,25", -2.25},
      {"10", 10.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"-0", 0.0},
      {"1 .5", std::nullopt},
      {" 1.5", std::nullopt},
      {"1.5 ", std::nullopt},
      {"+1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"1E3", std::nullopt},
      {"1.2,3", std::nullopt},
      {"1..2", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"5-3", std::nullopt},
      {"--1", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << '"' << c.text << '"';
}

// The conversions must not follow the C locale: a comma locale must not change them.
TEST(ConversionsTest, RealsIgnoreTheCLocale) {
  // The name is copied into a std::string because the pointer setlocale returns may be overwritten
  // by the next setlocale call.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  const char* commaLocale = nullptr;
  // Candidate names for Linux and for Windows; the first one that is installed is kept.
  for (const char* name : {"de_DE.UTF-8", "de_DE", "German_Germany.1252", "German"}) {
    if (std::setlocale(LC_NUMERIC, name)) {
      commaLocale = name;
      break;
    }
  }
  // The skip happens only when every setlocale call failed, which leaves the locale unchanged, so
  // no restore is needed on that path.
  if (!commaLocale) GTEST_SKIP() << "no locale with a decimal comma installed";
  EXPECT_EQ(ParseReal("1.5"), 1.5);
  EXPECT_EQ(ParseReal("1,5"), 1.5);
  EXPECT_EQ(ParseInteger("-12"), -12);
  // Restored after the EXPECTs, which do not return early, so later tests run in the previous
  // numeric locale.
  std::setlocale(LC_NUMERIC, previous.c_str());
}

// Reals here follow the locale's decimal separator, unlike ParseReal; otherSeparator is whichever
// of point and comma the locale does not use, so the refused case holds in either locale.
TEST(ConversionsTest, Booleans) {
  const std::string separator(1, platform::LocaleDecimalSeparator());
  const std::string otherSeparator = separator == "." ? "," : ".";
  const struct {
    std::string text;
    std::optional<bool> withoutChecked;
    std::optional<bool> withChecked;
  } cases[] = {
      {"True", true, true},
      {"TRUE", true, true},
      {"true", true, true},
      {"False", false, false},
      {"fALSE", false, false},
      {"Checked", std::nullopt, true},
      {"UNCHECKED", std::nullopt, false},
      // Integer texts are refused, whatever their size.
      {"1", std::nullopt, std::nullopt},
      {"0", std::nullopt, std::nullopt},
      {"-1", std::nullopt, std::nullopt},
      {"+1", std::nullopt, std::nullopt},
      {"99999999999", std::nullopt, std::nullopt},
      // Other real numbers in the locale form: true when not zero.
      {"0" + separator + "5", true, true},
      {"-0" + separator + "5", true, true},
      {"0" + separator + "0", false, false},
      {"1" + separator, true, true},
      {"1e3", true, true},
      {"0E5", false, false},
      {"+2" + separator + "5e-3", true, true},
      {"0" + otherSeparator + "5", std::nullopt, std::nullopt},
      {" 0" + separator + "5", std::nullopt, std::nullopt},
      {"0" + separator + "5 ", std::nullopt, std::nullopt},
      {"1e", std::nullopt, std::nullopt},
      {"e5", std::nullopt, std::nullopt},
      {separator, std::nullopt, std::nullopt},
      {" True", std::nullopt, std::nullopt},
      {"True ", std::nullopt, std::nullopt},
      {"Tru", std::nullopt, std::nullopt},
      {"Yes", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // The second argument allows Checked and Unchecked; without it they are refused, while True
    // and False work either way.
    EXPECT_EQ(ParseBoolean(c.text, false), c.withoutChecked) << '"' << c.text << '"';
    EXPECT_EQ(ParseBoolean(c.text, true), c.withChecked) << '"' << c.text << '"';
  }
  EXPECT_EQ(BooleanText(true), "True");
  EXPECT_EQ(BooleanText(false), "False");
}

// Pieces are split on ';' unless another separator is given, and each piece is trimmed. A trailing
// separator yields a final empty piece, and empty input yields one empty piece.
TEST(ConversionsTest, SplitListTrimsAndKeepsTheLastPiece) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(SplitList(""), Pieces{""});
  EXPECT_EQ(SplitList("AutoPlay=True"), Pieces{"AutoPlay=True"});
  EXPECT_EQ(SplitList(" a ; b ;"), (Pieces{"a", "b", ""}));
  EXPECT_EQ(SplitList(";;"), (Pieces{"", "", ""}));
  // Only two pieces come out, because the trailing CRLF is trimmed off "b" and no separator
  // follows it.
  EXPECT_EQ(SplitList("a\t;\r\nb\r\n"), (Pieces{"a", "b"}));
  EXPECT_EQ(SplitList("1, 2;3", ','), (Pieces{"1", "2;3"}));
}

// CRLF goes only between items, so empty items still count: {"a", "", "b"} gives two line breaks
// in a row.
TEST(ConversionsTest, JoinLinesPutsLineBreaksBetweenOnly) {
  EXPECT_EQ(JoinLines({}), "");
  EXPECT_EQ(JoinLines({""}), "");
  EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb");
}

// The split happens at the first '=', and both sides are trimmed; an item without '=' becomes all
// key with an empty value.
TEST(ConversionsTest, SplitKeyValueAtTheFirstEquals) {
  const struct {
    const char* item;
    const char* key;
    const char* value;
  } cases[] = {
      {"AutoPlay = True", "AutoPlay", "True"},
      {"Title=a=b", "Title", "a=b"},
      {"OnPlaying", "OnPlaying", ""},
      {"=v", "", "v"},
      {" k = ", "k", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const KeyValue kv = SplitKeyValue(c.item);
    EXPECT_EQ(kv.key, c.key) << c.item;
    EXPECT_EQ(kv.value, c.value) << c.item;
  }
}

// Spaces and control bytes below 0x20 are trimmed from both ends, while 0x7F and bytes above it
// stay as text. IsPresent is true for any non-empty text, even one that is only blank.
TEST(ConversionsTest, TrimDropsBlanksAndControlsButKeepsHighBytes) {
  EXPECT_EQ(Trim(" \t\r\n\x01 a b \x1F"), "a b");
  EXPECT_EQ(Trim("\xA0\xC0\xA0"), "\xA0\xC0\xA0");  // high bytes are text, not blanks
  EXPECT_EQ(Trim("\x7F"), "\x7F");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_TRUE(IsPresent(" "));
  EXPECT_FALSE(IsPresent(""));
}

// The 1 MiB inputs are pseudo-random bytes, all nines, a long fraction, all semicolons and all
// spaces. Both integer parsers must refuse each one; the other calls only have to return.
TEST(ConversionsTest, HugeAndArbitraryInputs) {
  const std::size_t size = 1 << 20;
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
  const std::vector<std::string> inputs = {bytes, std::string(size, '9'), "0." + std::string(size, '0') + "1",
                                           std::string(size, ';'), std::string(size, ' ')};
  for (const auto& input : inputs) {
    EXPECT_EQ(ParseInteger(input), std::nullopt);
    EXPECT_EQ(ParseInteger64(input), std::nullopt);
    (void)ParseReal(input);
    (void)ParseBoolean(input, true);
    (void)SplitKeyValue(input);
  }
  // A million nines is far beyond the largest double, so both the real and the Boolean parse
  // refuse it.
  EXPECT_EQ(ParseReal(std::string(size, '9')), std::nullopt);  // beyond double
  EXPECT_EQ(ParseBoolean(std::string(size, '9'), true), std::nullopt);
  // n separators always give n + 1 pieces, even with every piece empty.
  EXPECT_EQ(SplitList(std::string(size, ';')).size(), size + 1);
  EXPECT_EQ(SplitList(bytes).size(), static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), ';')) + 1);
  EXPECT_EQ(Trim(std::string(size, ' ')), "");
}

}  // namespace
}  // namespace lumora
