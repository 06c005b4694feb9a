// The announcement of the action table to the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ResourceText.h"
#include "plugin/ResourceStrings.h"
#include "resources/TextIds.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

// One announcement the host should receive, in the order of kExpected. Heading rows carry number
// 0, type codes {0}, count 0 and an empty hint. In action rows the count equals the length of
// typeCodes: qvVlcPlayerCreate has four codes and count 4.
struct Expected {
  std::int32_t number;
  const char* name;
  // Compared as a whole vector with the recorded codes, so both the number of codes and their
  // order count.
  std::vector<int> typeCodes;
  std::int32_t count;
  const char* hint;
};

// The order, names, codes and hints the host's script editor shows.
const std::vector<Expected> kExpected = {
    {0, "Lumora - General", {0}, 0, ""},
    {1, "qvVlcInit", {1, 1}, 2, "Initialization of the plugin."},
    {2, "qvVlcFree", {0}, 0, "Deinitialization of the Plugin."},
    {3, "qvVlcGet", {1, 6}, 2, "Get specified information (Version of VLC, etc.)."},
    {25, "qvVlcSet", {1, 1}, 2, "Setting the general properties of the plugin."},
    {0, "qvVlcPlayer", {0}, 0, ""},
    {4, "qvVlcPlayerCreate", {8, 5, 1, 1}, 4, "Create Media Player object."},
    {5, "qvVlcPlayerDestroy", {1}, 1, "Destroy Media Player object."},
    {6, "qvVlcPlayerMrl", {1, 1, 5}, 3, "Define MRL (Media Resourse Locator)."},
    {7, "qvVlcPlayerPlay", {1}, 1, "Start / Resume playback."},
    {8, "qvVlcPlayerPause", {1}, 1, "Pause / Resume playback."},
    {9, "qvVlcPlayerStop", {1}, 1, "Stop playback."},
    {23, "qvVlcPlayerNextFrame", {1}, 1, "Next frame (frame-by-frame viewing)."},
    {11, "qvVlcPlayerGet", {1, 1, 6}, 3, "Get information about the state of control of the Media Player."},
    {10, "qvVlcPlayerSet", {1, 1, 4}, 3, "Set the property of the Media Player (playback position, volume, etc)."},
    {0, "qvVlcPlayer - Properties", {0}, 0, ""},
    {13, "qvVlcPlayerConfigGet", {1, 1, 6}, 3, "Get information about  property of Media Player."},
    {12, "qvVlcPlayerConfigSet", {1, 1, 4}, 3, "Set the property value of a  Media Player."},
    {14, "qvVlcPlayerSetAction", {1, 1, 6}, 3, "Execute a subroutine at the specified event"},
    {17, "qvVlcPlayerCursor", {1, 5}, 2, "Assign a cursor to a Media Player."},
    {0, "qvVlcPlayer - Video", {0}, 0, ""},
    {18, "qvVlcPlayerVideoGet", {8, 4, 6}, 3, "Get information about the video."},
    {19, "qvVlcPlayerVideoSet", {8, 4, 4}, 3, "Video settings."},
    {15, "qvVlcPlayerSnapshot", {8, 5, 4, 4}, 4, "Take a snapshot of the current video frame."},
    {0, "qvVlcPlayer - Audio", {0}, 0, ""},
    {20, "qvVlcPlayerAudioGet", {8, 4, 6}, 3, "Get information about the audio."},
    {21, "qvVlcPlayerAudioSet", {8, 4, 4}, 3, "Audio settings."},
    {22, "qvVlcPlayerAudioGetEx", {8, 4, 4, 6}, 4, "Get information about an audio track."},
    {0, "qvVlcPlayer - Navigation", {0}, 0, ""},
    {27, "qvVlcPlayerNavGet", {8, 4, 6}, 3, "Obtain iinformation about video titles or chapters for current media."},
    {28, "qvVlcPlayerNavGoTo", {8, 4, 4}, 3, "Go to title or chapter of current media."},
    {0, "qvVlcMedia", {0}, 0, ""},
    {31, "qvVlcMediaMetaRead", {5, 6}, 2,
     "Get meta-data  of the current media (for media player) or of local media file."},
    {29, "qvVlcMediaMetaWrite", {5, 4, 1}, 3, "Write meta-data to a LOCAL media file"},
    {0, "Dialogs", {0}, 0, ""},
    {90, "qvVlcColorBox", {4, 6}, 2, "Color Dialog Box"},
    {0, "Experimental!", {0}, 0, ""},
    {16, "qvVlcStrings", {1, 1}, 2, "Replace text of string."},
};

// Install runs the registration against the fake host, which records each announcement in
// FakeHost::registrations. Entry i must match kExpected[i] field by field, so one row inserted or
// moved breaks every later comparison.
TEST(Registration, AnnouncesEveryActionAndHeadingInOrder) {
  FakeHost::Install();
  // ASSERT rather than EXPECT, so a size mismatch stops the test and the loop below never indexes
  // past the shorter vector.
  ASSERT_EQ(FakeHost::registrations.size(), kExpected.size());
  for (std::size_t i = 0; i < kExpected.size(); ++i) {
    // Failures name the 1-based call, so index 6 is reported as call 7, the qvVlcPlayerCreate row.
    SCOPED_TRACE("call " + std::to_string(i + 1));
    const Registration& got = FakeHost::registrations[i];
    EXPECT_EQ(got.number, kExpected[i].number);
    EXPECT_EQ(got.name, kExpected[i].name);
    EXPECT_EQ(got.hint, kExpected[i].hint);
    EXPECT_EQ(got.typeCodes, kExpected[i].typeCodes);
    EXPECT_EQ(got.paramCount, kExpected[i].count);
  }
  // Besides the announcements themselves, the registration must make none of the calls the fake
  // host counts as forbidden.
  EXPECT_EQ(FakeHost::forbiddenCalls, 0);
}

TEST(Registration, NothingIsAnnouncedWithoutTheCallback) {
  // Resets the host state to its value-initialised default, so no registration callback is set
  // before the call with all-null arguments.
  Host() = {};
  nbRegisterPlugIn(nullptr, nullptr, nullptr, nullptr);  // must not crash
  // Reaching this line is the whole check, because a crash in the call above fails the test.
  SUCCEED();
}

// Ids below 100 that have no hint of their own read as HIDDEN. Id 150 has no text and reads empty.
// Id 999 reads the same text as the Experimental! heading.
TEST(ResourceStrings, HintsBelow100WithoutTextReadHidden) {
  EXPECT_EQ(LoadHintText(26), "HIDDEN");  // a member without a hint of its own
  EXPECT_EQ(LoadHintText(24), "Get information about the video.");
  EXPECT_EQ(LoadHintText(150), "");
  EXPECT_EQ(LoadHintText(999), "Experimental!");
}

TEST(ResourceStrings, MessagesTakeTheirArgument) {
  // The %s is replaced by the argument. A format without %s comes back unchanged and the argument
  // is dropped.
  EXPECT_EQ(FormatMessageText("Library %s missing", "libvlc.dll"), "Library libvlc.dll missing");
  EXPECT_EQ(FormatMessageText("no argument", "x"), "no argument");
}

TEST(ResourceStrings, EveryNamedTextExists) {
  const unsigned named[] = {
      text::kCategoryGeneral, text::kCategoryPlayer, text::kCategoryPlayerProperties, text::kCategoryPlayerVideo,
      text::kCategoryPlayerAudio, text::kCategoryMedia, text::kCategoryDialogs, text::kCategoryPlayerNavigation,
      text::kCategoryExperimental, text::kPluginTitle, text::kPluginPublisher, text::kPluginHint,
      text::kLoaderVersionPrefix, text::kLoaderMinimumVersion, text::kLoaderBadFolder, text::kLoaderLibraryMissing,
      text::kLoaderOnly32Bit, text::kLoaderNotInstalled, text::kLoaderLoadFailed, text::kLoaderNoVersion,
      text::kLoaderEntryMissing, text::kOpenTimedOut, text::kOpenMrlFailed, text::kGridAddCaption,
      text::kGridDeleteCaption, text::kGridAddHint, text::kGridDeleteHint};
  // The id is streamed into the failure message, so a missing text names its id.
  for (unsigned id : named) EXPECT_FALSE(platform::LoadResourceText(id).empty()) << id;
  // Nine state texts sit at consecutive ids from kStateTextBase, one for each member of
  // TDorVlcStrings, which has nine members in the vocabulary test.
  for (unsigned member = 0; member < 9; ++member) {
    EXPECT_FALSE(platform::LoadResourceText(text::kStateTextBase + member).empty()) << member;
  }
}

}  // namespace
}  // namespace lumora::test
