// Titles and MRLs made readable, DVD MRLs and the DVD file test: pure text rules,
// the same on both systems except where a file URL's path begins.
#include <gtest/gtest.h>

#include <string>

#include "engine/Mrl.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace lumora {
namespace {

// What remains of "file:///" before a path: nothing on Windows (C:/...), the
// root "/" on Linux, whose absolute paths begin with it.
const std::string kRoot = platform::kPathSeparator == '/' ? "/" : "";

TEST(CleanMediaText, DecodesWhatFollowsTheFirstUrlPrefix) {
  const struct {
    const char* text;
    std::string expected;
  } cases[] = {
      {"file:///D:/a%2Bb.mp3", kRoot + "D:/a+b.mp3"},  // an encoded "+" is not a blank
      {"file:///C:/Video/My%20Clip.avi", kRoot + "C:/Video/My Clip.avi"},
      {"file:///C:/a+b%2fc%3A", kRoot + "C:/a b/c:"},
      {"dvd:///a:///b", kRoot + "a:///b"},
      {"http://host/a%20b+c", "http://host/a%20b+c"},  // no ":///": as libVLC gave it
      {"Lumora Song", "Lumora Song"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanMediaText(c.text), c.expected) << c.text;
}

TEST(CleanMediaText, KeepsMalformedEscapesAndStopsAtTheEnd) {
  const struct {
    const char* text;
    std::string expected;
  } cases[] = {
      {"file:///a%", kRoot + "a%"},
      {"file:///a%4", kRoot + "a%4"},
      {"file:///a%G1", kRoot + "a%G1"},
      {"file:///a%4G", kRoot + "a%4G"},
      {"file:///a%%41", kRoot + "a%A"},
      {"file:///%00b", kRoot + "%00b"},  // no zero byte inside a path
      {"file:///", kRoot},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanMediaText(c.text), c.expected) << c.text;
}

TEST(CleanMediaText, ConvertsTheDecodedBytesFromUtf8) {
  EXPECT_EQ(CleanMediaText("file:///%c3%a9t%C3%A9.mp3"), kRoot + platform::Utf8ToAnsi("été.mp3"));
  EXPECT_EQ(CleanMediaText("Caf\xC3\xA9"), platform::Utf8ToAnsi("Café"));
  // Bytes that are no UTF-8 are replaced by the converter, never a failure.
  EXPECT_EQ(CleanMediaText("file:///x%FF%FEy").substr(0, kRoot.size() + 1), kRoot + "x");
}

TEST(DvdMrl, EncodesEveryByteButLettersDigitsUnderscoreAndBlank) {
  EXPECT_EQ(DvdMrl("C:\\DVD\\VIDEO_TS\\", false), "dvd:///C%3A%5CDVD%5CVIDEO_TS%5C");
  EXPECT_EQ(DvdMrl("C:\\DVD\\VIDEO_TS\\", true), "dvdsimple:///C%3A%5CDVD%5CVIDEO_TS%5C");
  EXPECT_EQ(DvdMrl("/media/My DVD-1/", false), "dvd:///%2Fmedia%2FMy DVD%2D1%2F");
  EXPECT_EQ(DvdMrl("azAZ09_~.%", false), "dvd:///azAZ09_%7E%2E%25");
  // The folder goes over in UTF-8, each byte in upper-case hexadecimal.
  // (The euro sign is in the code pages 1251 and 1252 alike.)
  EXPECT_EQ(DvdMrl(platform::Utf8ToAnsi("D:\\5€"), false), "dvd:///D%3A%5C5%E2%82%AC");
  EXPECT_EQ(DvdMrl("", true), "dvdsimple:///");
}

TEST(IsDvdIfoFile, ComparesTheExtensionWithoutRegardToCase) {
  const struct {
    const char* name;
    bool expected;
  } cases[] = {
      {"C:\\DVD\\VIDEO_TS\\VIDEO_TS.IFO", true},
      {"/dvd/VIDEO_TS/vts_01_0.ifo", true},
      {"x.Ifo", true},
      {"x.IFO.bak", false},
      {"x.ifo2", false},
      {"x.BUP", false},
      {"IFO", false},
      {"C:\\a.IFO\\file", false},
      {"/a.ifo/file", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDvdIfoFile(c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace lumora
