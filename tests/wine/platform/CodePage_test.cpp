// Texts in the ANSI code page of a Windows process: the string table's Russian
// texts and the converter, byte for byte. Each case runs only under its code page
// (LANG=ru_RU.UTF-8 gives Wine 1251, the default 1252) and skips otherwise.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/ResourceText.h"
#include "platform/TextCodec.h"

namespace lumora::platform {
namespace {

struct CodePageCase {
  UINT codePage;
  const char* utf8;
  std::string ansi;
  bool exact;  // the code page holds every character, so the way back gives the UTF-8 again
};

void PrintTo(const CodePageCase& c, std::ostream* out) { *out << "code page " << c.codePage << ": " << c.utf8; }

std::string CodePageMismatch(UINT codePage) {
  return "needs ANSI code page " + std::to_string(codePage) + ", this process has " + std::to_string(GetACP());
}

class CodePageTest : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageTest, ConvertsBothWays) {
  const CodePageCase& c = GetParam();
  if (GetACP() != c.codePage) GTEST_SKIP() << CodePageMismatch(c.codePage);
  EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi);
  if (c.exact) {
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CodePageTest,
    testing::Values(CodePageCase{1251, "Пауза", "\xCF\xE0\xF3\xE7\xE0", true},
                    CodePageCase{1251, "Ошибка: ё№", "\xCE\xF8\xE8\xE1\xEA\xE0: \xB8\xB9", true},
                    CodePageCase{1251, "café", "cafe", false},  // no é in 1251: the system takes the nearest letter
                    CodePageCase{1252, "café", "caf\xE9", true},
                    CodePageCase{1252, "Пауза", "?????", false}));

TEST(RussianCodePageTest, StringTableTextsArriveInCp1251) {
  if (GetACP() != 1251) GTEST_SKIP() << CodePageMismatch(1251);
  EXPECT_EQ(LoadResourceText(1204), "\xCF\xE0\xF3\xE7\xE0");  // "Пауза"
  EXPECT_EQ(LoadResourceText(1), "Initialization of the plugin.");
}

TEST(RussianCodePageTest, DecimalSeparatorIsTheLocalesComma) {
  if (GetACP() != 1251) GTEST_SKIP() << CodePageMismatch(1251);
  EXPECT_EQ(LocaleDecimalSeparator(), ',');
}

}  // namespace
}  // namespace lumora::platform
