// The string table and the ANSI code-page conversions it hands its texts through.
// Under a Russian code page on Windows the Russian texts must arrive in that code
// page, which tests/wine/platform checks byte for byte.
#include "platform/ResourceText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/TextCodec.h"

namespace lumora::platform {
namespace {

TEST(ResourceTextTest, LooksTextsUpById) {
  struct Case {
    unsigned id;
    std::string utf8;  // empty: no such entry
  };
  const Case cases[] = {
      {1, "Initialization of the plugin."},
      {1204, "Пауза"},
      {0, ""},
      {64999, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(LoadResourceText(c.id), Utf8ToAnsi(c.utf8));
  }
}

TEST(TextCodecTest, AsciiAndEmptyTextsPassUnchanged) {
  for (const std::string text : {"", "C:\\Program Files\\VideoLAN\\VLC", "a\nb\tc"}) {
    EXPECT_EQ(AnsiToUtf8(text), text);
    EXPECT_EQ(Utf8ToAnsi(text), text);
  }
}

TEST(TextCodecTest, TextsTheCodePageHoldsSurviveARoundTrip) {
  const std::string ansi = Utf8ToAnsi("Пауза");  // some code pages cannot hold it: compared after the trip back
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(ansi)), ansi);
}

TEST(TextCodecTest, InvalidBytesDoNotFailTheConversion) {
  const std::string invalidUtf8("ok\xC3\x28\xFF", 5);
  EXPECT_EQ(Utf8ToAnsi(invalidUtf8).substr(0, 2), "ok");
  EXPECT_EQ(AnsiToUtf8(invalidUtf8).substr(0, 2), "ok");
}

}  // namespace
}  // namespace lumora::platform
