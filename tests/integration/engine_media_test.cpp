// The libVLC instance and media wrappers against the real libVLC of this machine
// and the generated test media: creation with the players' start options, items
// from paths and locations, parsing, and metadata read from and saved into files.
#include <gtest/gtest.h>

#include <string>

#include "engine/LibVlc.h"
#include "engine/MediaMeta.h"
#include "engine/StartOptions.h"
#include "engine/VlcMedia.h"
#include "tests/integration/LibVlcLeakCheck.h"
#include "tests/support/TestMedia.h"
#include "vlc/LoaderState.h"
#include "vlc/VlcLoader.h"

namespace lumora {
namespace {

using test::TestMediaCopy;
using test::TestMediaPath;

class RealLibVlcMedia : public ::testing::Test {
 protected:
  void SetUp() override {
    test::HoldLibVlcCompanions();
    ASSERT_TRUE(test::KeepLibVlcLoaded()) << vlc::Loader().libVlcLastError;
  }
};

TEST_F(RealLibVlcMedia, AnInstanceStartsWithThePlayersOptions) {
  TLibVlc libVlc;
  StartSettings settings;
  // libVLC itself knows its options only as spelled: "--QUIET" would fail it.
  settings.startOptions = {"--no-audio", "  ", "--quiet"};
  settings.noVideo = true;
  AddStartOptions(libVlc, settings);
  EXPECT_EQ(libVlc.Version(), vlc::Loader().libVlcVersion);
  libvlc_instance_t* instance = libVlc.Instance();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(libVlc.Instance(), instance);
}

TEST_F(RealLibVlcMedia, ItemsFromPathsAndLocations) {
  TLibVlc libVlc;
  // A file name libVLC has to encode in its MRL: blanks and letters beyond ASCII.
  const std::string copy = TestMediaCopy("song.mp3", "My Song é+.mp3");
  TVlcMedia file(libVlc, copy);
  ASSERT_NE(file.Handle(), nullptr);
  EXPECT_EQ(file.Mrl().rfind("file:///", 0), 0u) << file.Mrl();
  EXPECT_NE(file.Mrl().find("My%20Song%20%C3%A9"), std::string::npos) << file.Mrl();
  EXPECT_TRUE(file.IsLocalFile()) << file.Mrl();

  TVlcMedia url(libVlc, "http://127.0.0.1:9/none.mp3");
  ASSERT_NE(url.Handle(), nullptr);
  EXPECT_EQ(url.Mrl(), "http://127.0.0.1:9/none.mp3");
  EXPECT_FALSE(url.IsLocalFile());

  TVlcMedia gone(libVlc, copy + ".missing");  // no file: made as a location
  EXPECT_FALSE(gone.IsLocalFile());
}

TEST_F(RealLibVlcMedia, ParsingGivesTheDuration) {
  TLibVlc libVlc;
  TVlcMedia media(libVlc, TestMediaPath("clip.mkv"));
  ASSERT_NE(media.Handle(), nullptr);
  EXPECT_FALSE(media.IsParsed());
  media.Parse();
  EXPECT_TRUE(media.IsParsed());
  EXPECT_NEAR(media.Duration(), 4000, 100);
}

TEST_F(RealLibVlcMedia, ReadsTheTagsOfFiles) {
  TMediaMetaEx meta;
  ASSERT_TRUE(ReadFileMeta(TestMediaPath("song.mp3"), meta));
  EXPECT_EQ(meta.fields[TMediaMetaEx::Title], "Lumora Song");
  EXPECT_EQ(meta.fields[TMediaMetaEx::Artist], "Lumora Tests");
  EXPECT_EQ(meta.fields[TMediaMetaEx::Album], "Fixtures");
  EXPECT_EQ(meta.fields[TMediaMetaEx::Genre], "Test");

  ASSERT_TRUE(ReadFileMeta(TestMediaPath("clip.mkv"), meta));
  EXPECT_EQ(meta.fields[TMediaMetaEx::Title], "Lumora Clip");

  ASSERT_TRUE(ReadFileMeta(TestMediaPath("audio.wav"), meta));
  EXPECT_EQ(meta.fields[TMediaMetaEx::Title], "audio.wav") << "libVLC names an untitled file after it";
  EXPECT_EQ(meta.fields[TMediaMetaEx::Artist], "");

  meta.fields[TMediaMetaEx::Artist] = "left over";
  EXPECT_FALSE(ReadFileMeta(TestMediaPath("missing.mp3"), meta));
  EXPECT_EQ(meta.fields[TMediaMetaEx::Artist], "");
}

TEST_F(RealLibVlcMedia, WritesTheChosenTagsIntoAFile) {
  const std::string copy = TestMediaCopy("song.mp3", "song.mp3");
  TMediaMetaEx written;
  written.fields[TMediaMetaEx::Artist] = "Другой Artist";
  written.fields[TMediaMetaEx::Rating] = "5";  // never written
  ASSERT_TRUE(WriteFileMeta(copy, written, false));

  TMediaMetaEx read;
  ASSERT_TRUE(ReadFileMeta(copy, read));
  EXPECT_EQ(read.fields[TMediaMetaEx::Artist], "Другой Artist");
  EXPECT_EQ(read.fields[TMediaMetaEx::Title], "Lumora Song");
  EXPECT_EQ(read.fields[TMediaMetaEx::Album], "Fixtures");
  EXPECT_EQ(read.fields[TMediaMetaEx::Rating], "");

  // Every writable field, the empty ones too.
  ASSERT_TRUE(WriteFileMeta(copy, written, true));
  ASSERT_TRUE(ReadFileMeta(copy, read));
  EXPECT_EQ(read.fields[TMediaMetaEx::Artist], "Другой Artist");
  EXPECT_EQ(read.fields[TMediaMetaEx::Album], "");
  EXPECT_EQ(read.fields[TMediaMetaEx::Genre], "");

  EXPECT_FALSE(WriteFileMeta(TestMediaPath("missing.mp3"), written, true));
}

}  // namespace
}  // namespace lumora
