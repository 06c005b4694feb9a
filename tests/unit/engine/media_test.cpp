// The media wrapper against the recording stand-ins of FakeLibVlc.h: how items
// are made and released, their options, and which metadata goes to and comes
// from libVLC; and that without libVLC every operation answers neutrally.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/MediaMeta.h"
#include "engine/Mrl.h"
#include "engine/VlcMedia.h"
#include "platform/DynamicModule.h"
#include "platform/TextCodec.h"
#include "tests/unit/engine/FakeLibVlc.h"

namespace lumora {
namespace {

using Texts = std::vector<std::string>;
using test::Fake;
using test::LoadedFakeLibVlc;

// An existing file on both systems: this test program.
std::string ExistingFile() { return platform::ModulePathOf(reinterpret_cast<const void*>(&ExistingFile)); }

// The file URL libVLC makes of a path: file:///C:/x on Windows, file:///x on Linux.
std::string FileUrl(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path.front() == '/' ? "file://" + path : "file:///" + path;
}

// The log without the creation of the instance.
Texts MediaCalls() {
  // Lines beginning with libvlc_new are dropped (rfind at position 0 is a prefix test), so the
  // expectation depends only on the media calls.
  Texts calls;
  for (const std::string& line : Fake().log) {
    if (line.rfind("libvlc_new", 0) != 0) calls.push_back(line);
  }
  return calls;
}

// There are four releases for three objects. NewLocation releases the first URL item, then the
// file, the URL and the adopted handle are each released once at the end of the scope.
TEST_F(LoadedFakeLibVlc, AnItemIsMadeFromAPathOrALocationAndReleasedOnce) {
  TLibVlc libVlc;
  {
    TVlcMedia file(libVlc, ExistingFile());
    EXPECT_EQ(file.Handle(), test::FakeMedia());
    // The URL is given in the ANSI code page. The log shows it reaching libVLC as UTF-8, just like
    // the path on the line above.
    TVlcMedia url(libVlc, platform::Utf8ToAnsi("http://127.0.0.1/€ x.mp3"));
    url.NewLocation("http://127.0.0.1/other.mp3");  // replaces, and so releases, the first item
    TVlcMedia adopted(libVlc, test::FakeMedia());
  }
  EXPECT_EQ(MediaCalls(), (Texts{"new_path " + platform::AnsiToUtf8(ExistingFile()),
                                 "new_location http://127.0.0.1/€ x.mp3", "new_location http://127.0.0.1/other.mp3",
                                 "media_release", "media_release", "media_release", "media_release"}));
}

TEST_F(LoadedFakeLibVlc, DeinterlaceSettingsBecomeMediaOptions) {
  TLibVlc libVlc;
  TVlcMedia media(libVlc, ExistingFile());
  // Clearing the log after construction leaves only the option calls to compare.
  Fake().log.clear();
  media.AddOption("file-caching=300");
  // Per the expected log, deOFF, deON and deAUTO become deinterlace=0, 1 and -1.
  media.SetDeinterlace(TDeinterlaceFilter::deOFF);
  media.SetDeinterlace(TDeinterlaceFilter::deON);
  media.SetDeinterlace(TDeinterlaceFilter::deAUTO);
  media.SetDeinterlaceMode(TDeinterlaceMode::dmYADIF2x);
  EXPECT_EQ(Fake().log, (Texts{"add_option file-caching=300", "add_option deinterlace=0", "add_option deinterlace=1",
                               "add_option deinterlace=-1", "add_option deinterlace-mode=yadif2x"}));

  // The loop casts each index to TDeinterlaceMode, so the names must follow the enumerators' order
  // starting at 0.
  const Texts names = {"discard", "blend", "mean", "bob", "linear", "x", "yadif", "yadif2x", "phosphor", "ivtc"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(DeinterlaceModeName(static_cast<TDeinterlaceMode>(i)), names[i]);
  }
}

// With false, only the non-empty fields are set. With true, all ten writable indexes (0-6, 8, 13
// and 14) are set, and the empty ones get blank text. save_meta runs in every case.
TEST_F(LoadedFakeLibVlc, WriteMetaSetsOnlyTheTenWritableFieldsThenSaves) {
  TLibVlc libVlc;
  TVlcMedia media(libVlc, ExistingFile());
  TMediaMetaEx onlyArtist;
  // The field is stored as ANSI, but the log shows UTF-8, so WriteMeta converts it before calling
  // set_meta.
  onlyArtist.fields[TMediaMetaEx::Artist] = platform::Utf8ToAnsi("Artist €");

  Fake().log.clear();
  EXPECT_TRUE(media.WriteMeta(onlyArtist, false));
  EXPECT_EQ(Fake().log, (Texts{"set_meta 1 Artist €", "save_meta"}));

  Fake().log.clear();
  EXPECT_TRUE(media.WriteMeta(onlyArtist, true));
  EXPECT_EQ(Fake().log,
            (Texts{"set_meta 0 ", "set_meta 1 Artist €", "set_meta 2 ", "set_meta 3 ", "set_meta 4 ", "set_meta 5 ",
                   "set_meta 6 ", "set_meta 8 ", "set_meta 13 ", "set_meta 14 ", "save_meta"}));

  TMediaMetaEx unwritable;
  // These are indexes outside the ten writable ones. Filling them gives no set_meta call, only the
  // save.
  for (int index : {7, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22}) unwritable.fields[index] = "x";
  Fake().log.clear();
  EXPECT_TRUE(media.WriteMeta(unwritable, false));
  EXPECT_EQ(Fake().log, (Texts{"save_meta"}));

  // Only libVLC's 1 is success.
  for (int saveResult : {0, -1, 2}) {
    // Any result other than 1, including 2, makes WriteMeta report failure.
    Fake().saveResult = saveResult;
    EXPECT_FALSE(media.WriteMeta(onlyArtist, false)) << saveResult;
  }
}

// GetAllMeta asks libVLC once for each index 0..22, which is 23 get_meta lines. Only the title
// goes through CleanMediaText. The other fields are only converted from UTF-8 to ANSI, so "%2F"
// and "+" stay as they are.
TEST_F(LoadedFakeLibVlc, MetaTextsComeBackConvertedAndAreFreed) {
  Fake().meta[TMediaMetaEx::Title] = "file:///D:/a%2Bb.mp3";
  Fake().meta[TMediaMetaEx::Artist] = "AC%2FDC+Caf\xC3\xA9";
  Fake().meta[TMediaMetaEx::Actors] = "Actors";
  TLibVlc libVlc;
  TVlcMedia media(libVlc, ExistingFile());
  Fake().log.clear();

  const TMediaMetaEx meta = media.GetAllMeta();
  EXPECT_EQ(meta.fields[TMediaMetaEx::Title], CleanMediaText("file:///D:/a%2Bb.mp3"));
  EXPECT_EQ(meta.fields[TMediaMetaEx::Artist], platform::Utf8ToAnsi("AC%2FDC+Café"));  // only the title is cleaned
  EXPECT_EQ(meta.fields[TMediaMetaEx::Actors], "Actors");
  EXPECT_EQ(Fake().log.size(), 23u);

  // Indexes outside 0..22 never reach libVLC, which has no name for some of them.
  Fake().log.clear();
  // The out-of-range indexes -1 and kCount are refused before any call, so the log stays empty.
  EXPECT_EQ(media.GetMeta(-1), "");
  EXPECT_EQ(media.GetMeta(TMediaMetaEx::kCount), "");
  media.SetMeta(TMediaMetaEx::kCount, "x");
  media.SetMeta(-1, "x");
  EXPECT_EQ(Fake().log, Texts{});

  // The MRL is handed out as UTF-8, and Mrl() returns it in ANSI. IsLocalFile holds only for a
  // file URL of an existing file; a missing file or an empty MRL gives false.
  Fake().mrl = platform::AnsiToUtf8(FileUrl(ExistingFile()));
  EXPECT_EQ(media.Mrl(), FileUrl(ExistingFile()));
  EXPECT_TRUE(media.IsLocalFile());
  Fake().mrl = FileUrl(ExistingFile() + ".missing");
  EXPECT_FALSE(media.IsLocalFile());
  Fake().mrl = "";
  EXPECT_FALSE(media.IsLocalFile());
  // Each text that HandOutText made must come back through libvlc_free. This covers GetAllMeta,
  // GetMeta, Mrl and IsLocalFile together.
  EXPECT_EQ(Fake().textsHandedOut, 0) << "texts of libVLC not given back to libvlc_free";
}

TEST(MediaWithoutLibVlc, AnswersNeutrallyAndCallsNothing) {
  test::RemoveFakeLibVlc();
  // The loader is reset and no entry of the function table is set, so the test checks that every
  // operation answers without calling libVLC.
  vlc::Vlc() = vlc::FunctionTable{};  // not even the stand-by functions
  {
    TLibVlc libVlc;
    TVlcMedia media(libVlc, ExistingFile());
    TVlcMedia url(libVlc, "http://127.0.0.1/a.mp3");
    EXPECT_EQ(media.Handle(), nullptr);
    EXPECT_EQ(url.Handle(), nullptr);
    media.AddOption("file-caching=300");
    media.SetDeinterlace(TDeinterlaceFilter::deON);
    media.Parse();
    EXPECT_FALSE(media.IsParsed());
    EXPECT_EQ(media.Mrl(), "");
    EXPECT_EQ(media.GetMeta(TMediaMetaEx::Title), "");
    media.SetMeta(TMediaMetaEx::Artist, "x");
    TMediaMetaEx meta;
    meta.fields[TMediaMetaEx::Artist] = "x";
    EXPECT_FALSE(media.WriteMeta(meta, true));
    EXPECT_FALSE(media.IsLocalFile());
    EXPECT_EQ(media.Duration(), 0);

    // ReadFileMeta reports failure and still empties the record it was given.
    EXPECT_FALSE(ReadFileMeta(ExistingFile(), meta));
    EXPECT_EQ(meta.fields[TMediaMetaEx::Artist], "") << "the record is emptied";
    EXPECT_FALSE(WriteFileMeta(ExistingFile(), meta, true));
  }
  // The reset is repeated so the emptied function table does not carry over into the tests that
  // follow.
  test::RemoveFakeLibVlc();
}

}  // namespace
}  // namespace lumora
