// The libVLC instance and its start options: what the option list holds and what
// reaches libvlc_new, against the recording stand-ins of FakeLibVlc.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/LibVlc.h"
#include "engine/StartOptions.h"
#include "platform/VlcInstallation.h"
#include "platform/TextCodec.h"
#include "tests/unit/engine/FakeLibVlc.h"

namespace lumora {
namespace {

using Texts = std::vector<std::string>;
using test::Fake;
using test::LoadedFakeLibVlc;

// The fixed options and the defaults of the settings, with libVLC 2.1.0 or later,
// and the system's choice of video outputs where it has one.
Texts DefaultTail() {
  // This is the order AddStartOptions appends after the author's options, with every setting left
  // at its default.
  Texts tail = {"--ignore-config",   "--no-one-instance", "--intf=dummy",         "--quiet", "--drop-late-frames",
                "--spu",             "--osd",             "--no-video-on-top",     "--no-overlay",
                "--no-snapshot-preview"};
  // An empty kDefaultVideoOutputs means the system has no preferred outputs, so no --vout is
  // appended.
  if (platform::kDefaultVideoOutputs[0] != '\0') tail.push_back(std::string("--vout=") + platform::kDefaultVideoOutputs);
  return tail;
}
// The tail is built once and shared by several tests as the expected end of the list.
const Texts kDefaultTail = DefaultTail();

Texts Joined(Texts head, const Texts& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Every copy of the text is removed, not just the first.
Texts Without(Texts texts, const std::string& removed) {
  texts.erase(std::remove(texts.begin(), texts.end(), removed), texts.end());
  return texts;
}

// The author's options keep their order and lead the list. The empty string is skipped, "--No-Osd"
// is a duplicate of "--no-osd" when case is ignored, and a fixed option that matches an author's
// option in any letter case is not added again.
TEST_F(LoadedFakeLibVlc, TheAuthorsOptionsComeFirstAndKeepTheirPlace) {
  for (const std::string quiet : {"--quiet", "--QUIET"}) {
    SCOPED_TRACE(quiet);
    TLibVlc libVlc;
    StartSettings settings;
    settings.startOptions = {quiet, "  ", "--no-osd", "--verbose=2", "--No-Osd", ""};
    AddStartOptions(libVlc, settings);

    // The fixed "--quiet" is the author's, at the author's place; "--osd" follows
    // the author's "--no-osd"; the line of blanks stays in the list.
    const Texts expected = Joined({quiet, "  ", "--no-osd", "--verbose=2"}, Without(kDefaultTail, "--quiet"));
    EXPECT_EQ(libVlc.Options(), expected);

    ASSERT_EQ(libVlc.Instance(), test::FakeInstance());
    // Instance() calls libvlc_new with the list as it stands. The line of blanks stays in
    // Options() but is not passed as an argument.
    EXPECT_EQ(Fake().newArguments, Without(expected, "  "));
  }
}

// Every setting is changed from its default. The chosen output replaces the system's --vout, and
// --aout appears only because a non-default audio output was chosen.
TEST_F(LoadedFakeLibVlc, EachSettingHasItsOption) {
  TLibVlc libVlc;
  StartSettings settings;
  settings.spuShow = false;
  settings.osdShow = false;
  settings.videoOnTop = true;
  settings.useOverlay = true;
  settings.snapshotPrv = true;
  settings.noVideo = true;
  settings.videoOutput = TVideoOutput::voDirect3d;
  settings.audioOutput = TAudioOutput::aoWaveOut;
  AddStartOptions(libVlc, settings);
  EXPECT_EQ(libVlc.Options(), (Texts{"--ignore-config", "--no-one-instance", "--intf=dummy", "--quiet",
                                     "--drop-late-frames", "--no-spu", "--no-osd", "--video-on-top", "--overlay",
                                     "--snapshot-preview", "--no-video", "--vout=direct3d", "--aout=waveout"}));
}

TEST_F(LoadedFakeLibVlc, TheAuthorsVideoOutputIsNeverOverridden) {
  TLibVlc libVlc;
  StartSettings settings;
  settings.startOptions = {"--vout=dummy"};
  AddStartOptions(libVlc, settings);
  const auto& options = libVlc.Options();
  // The author's --vout stops the engine from adding its own, so exactly one option begins with
  // "--vout", and it keeps the first place.
  EXPECT_EQ(std::count_if(options.begin(), options.end(),
                          [](const std::string& option) { return option.rfind("--vout", 0) == 0; }),
            1);
  EXPECT_EQ(options.front(), "--vout=dummy");
}

TEST(OutputNames, AreLibVlcsModuleNames) {
  EXPECT_EQ(VideoOutputName(TVideoOutput::voDefault), "default");
  EXPECT_EQ(VideoOutputName(TVideoOutput::voWinGdi), "wingdi");
  EXPECT_EQ(VideoOutputName(TVideoOutput::voDirectX), "directx");
  EXPECT_EQ(VideoOutputName(TVideoOutput::voDirect3d), "direct3d");
  EXPECT_EQ(VideoOutputName(TVideoOutput::voOpenGl), "opengl");
  EXPECT_EQ(AudioOutputName(TAudioOutput::aoDefault), "default");
  EXPECT_EQ(AudioOutputName(TAudioOutput::aoDirectX), "directx");
  EXPECT_EQ(AudioOutputName(TAudioOutput::aoWaveOut), "waveout");
}

// The version text becomes major, minor and patch in separate bytes: 1.1.13 gives 0x1010D, and
// 3.0.24 gives 0x30018.
TEST_F(LoadedFakeLibVlc, TheTitleOptionGoesOnlyToLibVlcBefore210) {
  const struct {
    const char* version;
    std::uint32_t number;
    bool titleShow;
    const char* titleOption;  // null: none
  } cases[] = {
      {"1.1.13", 0x1010D, true, "--video-title-show"},
      {"2.0.10", 0x2000A, false, "--no-video-title-show"},
      {"2.1.0 Rincewind", 0x20100, true, nullptr},
      {"3.0.24 Vetinari", 0x30018, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    Fake().version = c.version;
    TLibVlc libVlc;
    EXPECT_EQ(libVlc.Version(), c.number);
    StartSettings settings;
    settings.titleShow = c.titleShow;
    AddStartOptions(libVlc, settings);
    Texts expected = kDefaultTail;
    // Below 2.1.0 the title option goes at index 5, right after "--drop-late-frames". From 2.1.0
    // on there is none, whatever titleShow says.
    if (c.titleOption != nullptr) expected.insert(expected.begin() + 5, c.titleOption);
    EXPECT_EQ(libVlc.Options(), expected);
  }
}

TEST_F(LoadedFakeLibVlc, TheVersionIsReadOnce) {
  TLibVlc libVlc;
  EXPECT_EQ(libVlc.Version(), 0x30018u);
  // Changing the reported version after the first read has no effect, because the number is kept
  // from that read.
  Fake().version = "2.0.0";
  EXPECT_EQ(libVlc.Version(), 0x30018u);
}

TEST_F(LoadedFakeLibVlc, AtMost256ArgumentsReachLibVlc) {
  TLibVlc libVlc;
  StartSettings settings;
  for (int i = 0; i < 300; ++i) settings.startOptions.push_back("--option-" + std::to_string(i));
  AddStartOptions(libVlc, settings);
  // All 300 author options and the whole tail stay in Options(). Only the first 256 become
  // arguments, so none of the tail reaches libVLC here.
  EXPECT_EQ(libVlc.Options().size(), 300 + kDefaultTail.size());

  ASSERT_NE(libVlc.Instance(), nullptr);
  ASSERT_EQ(Fake().newArguments.size(), 256u);
  EXPECT_EQ(Fake().newArguments.front(), "--option-0");
  EXPECT_EQ(Fake().newArguments.back(), "--option-255");
}

TEST_F(LoadedFakeLibVlc, OptionsGoToLibVlcInUtf8AndTheFolderNever) {
  // A non-option argument would be a media item to libVLC: the folder is not passed.
  vlc::Loader().libVlcDir = platform::Utf8ToAnsi("VLC €");
  TLibVlc libVlc;
  libVlc.AddOption(platform::Utf8ToAnsi("--sub-language=€"));
  ASSERT_NE(libVlc.Instance(), nullptr);
  EXPECT_EQ(Fake().newArguments, (Texts{"--sub-language=€"}));
}

// Every call to Instance() after a failure tries libvlc_new again. After a success the instance is
// kept, and even a later AddOption does not create a new one. The log shows three creations, two
// failed and one successful, then a single release.
TEST_F(LoadedFakeLibVlc, AFailedCreationIsTriedAgainAndTheInstanceReleasedOnce) {
  {
    TLibVlc libVlc;
    Fake().failNew = true;
    EXPECT_EQ(libVlc.Instance(), nullptr);
    EXPECT_EQ(libVlc.Instance(), nullptr);
    Fake().failNew = false;
    EXPECT_EQ(libVlc.Instance(), test::FakeInstance());
    EXPECT_EQ(libVlc.Instance(), test::FakeInstance());
    libVlc.AddOption("--too-late");
    EXPECT_EQ(libVlc.Instance(), test::FakeInstance());
  }
  EXPECT_EQ(Fake().log, (Texts{"libvlc_new", "libvlc_new", "libvlc_new", "release"}));
}

// After the reset libVLC does not count as loaded, so Instance() must not reach the libvlc_new
// that is set here to fail the test, and Version() reports 0.
TEST(LibVlcNotLoaded, HasNoInstanceAndNoVersion) {
  test::RemoveFakeLibVlc();
  vlc::Vlc().libvlc_new = [](int, const char* const*) -> libvlc_instance_t* {
    ADD_FAILURE() << "libvlc_new called while libVLC is not loaded";
    return nullptr;
  };
  {
    TLibVlc libVlc;
    EXPECT_EQ(libVlc.Instance(), nullptr);
    EXPECT_EQ(libVlc.Version(), 0u);
  }
  test::RemoveFakeLibVlc();
}

TEST(LibVlcOptions, SkipEmptyOnesAndDuplicatesWithoutRegardToCase) {
  TLibVlc libVlc;
  // "" is skipped and "--A" and "--B" are case-insensitive duplicates. " --a" is kept, because its
  // leading blank makes it a different text.
  for (const char* option : {"--a", "", "--A", " --a", "--b", "--B"}) libVlc.AddOption(option);
  EXPECT_EQ(libVlc.Options(), (Texts{"--a", " --a", "--b"}));
}

}  // namespace
}  // namespace lumora
