// TVlcPlayer over the real libVLC with media made by the tests and URLs served by
// a local HTTP server: playback and its notifications, the end of the media,
// settings that wait for the outputs, tracks, snapshots, URLs that play, time
// out, fail or lead to a sub-item, and players destroyed in the middle of it.
// Every wait has a deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Mrl.h"
#include "engine/VlcPlayer.h"
#include "platform/FileSystem.h"
#include "platform/MessageWindow.h"
#include "platform/Window.h"
#include "tests/integration/LibVlcLeakCheck.h"
#include "tests/integration/PumpUntil.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TestMedia.h"
#include "vlc/VlcLoader.h"

namespace lumora {
namespace {

using test::PumpUntil;
using test::TestMediaPath;

// Each test gets a visible 640x480 host window and a player made on it, with libVLC kept loaded;
// every player made here writes its notifications into the one events_ list, in the order they
// arrive.
class Player : public ::testing::Test {
 protected:
  // The companions are held before libVLC is kept loaded, and the test stops at once if it cannot
  // be, showing the loader's last error. The host window must exist before MakePlayer, which reads
  // its id.
  void SetUp() override {
    test::HoldLibVlcCompanions();
    ASSERT_TRUE(test::KeepLibVlcLoaded()) << vlc::Loader().libVlcLastError;
    host_ = std::make_unique<platform::Window>(0, platform::Bounds{0, 0, 640, 480}, "host", true);
    player_ = MakePlayer();
  }
  // The player goes first: it was made on the host window's id, so the window must outlive it.
  void TearDown() override {
    player_.reset();
    host_.reset();
  }

  // The dummy outputs let playback run with no display or sound device. Record hooks the
  // notifications before the player is returned, so none of its first ones is missed.
  std::unique_ptr<TVlcPlayer> MakePlayer() {
    auto player = std::make_unique<TVlcPlayer>(host_->Id());
    player->StartOptions().startOptions = {"--vout=dummy", "--aout=dummy"};
    Record(*player);
    return player;
  }

  // Notes every state notification by name, in order.
  void Record(TVlcPlayer& player) {
    // note makes handlers: each call captures one name and returns a handler that appends that
    // name to the fixture's events_.
    const auto note = [this](const char* name) { return [this, name](TVlcPlayer&) { events_.push_back(name); }; };
    player.OnMediaPlayerOpening = note("Opening");
    player.OnMediaPlayerPlaying = note("Playing");
    player.OnMediaPlayerPaused = note("Paused");
    player.OnMediaPlayerStopped = note("Stopped");
    player.OnMediaPlayerEndReached = note("EndReached");
    // An error is noted as "Error ", then "forced " if forced, then the code; a forced error with
    // code 51 gives "Error forced 51", the text the server tests wait for.
    player.OnMediaPlayerEncounteredError = [this](TVlcPlayer&, bool forse, int code) {
      events_.push_back(std::string("Error ") + (forse ? "forced " : "") + std::to_string(code));
    };
  }
  // Exact matches only: with events {"Playing", "Paused", "Playing"}, Count("Playing") is 2 and
  // Count("Play") is 0.
  int Count(const std::string& name) const {
    int count = 0;
    for (const std::string& event : events_) count += event == name;
    return count;
  }
  bool Saw(const std::string& name) const { return Count(name) > 0; }

  std::unique_ptr<platform::Window> host_;
  std::unique_ptr<TVlcPlayer> player_;
  std::vector<std::string> events_;
};

// The list must match exactly, so no notification may be repeated or missing; Resume is seen as a
// second "Playing".
TEST_F(Player, PlaysPausesResumesAndStopsWithItsNotifications) {
  ASSERT_TRUE(player_->OpenFile(TestMediaPath("long.mkv")));
  EXPECT_EQ(player_->MrlType(), TVlcMrlTypes::LocalFile);
  player_->Play();
  ASSERT_TRUE(PumpUntil([&] { return Saw("Playing"); })) << ::testing::PrintToString(events_);
  player_->Pause();
  ASSERT_TRUE(PumpUntil([&] { return Saw("Paused"); }));
  EXPECT_TRUE(player_->IsPaused());
  player_->Resume();
  ASSERT_TRUE(PumpUntil([&] { return Count("Playing") == 2; }));
  EXPECT_TRUE(player_->Stop());
  ASSERT_TRUE(PumpUntil([&] { return Saw("Stopped"); }));
  const std::vector<std::string> expected = {"Opening", "Playing", "Paused", "Playing", "Stopped"};
  EXPECT_EQ(events_, expected);
}

// Both rounds use the same player, so events_ is cleared first. The 20 s deadline leaves room for
// the whole clip to play out.
TEST_F(Player, TheEndOfTheMediaRewindsOrHidesTheVideo) {
  for (const bool autoRewind : {true, false}) {
    SCOPED_TRACE(autoRewind ? "AutoRewind" : "no AutoRewind");
    events_.clear();
    player_->AutoRewind = autoRewind;
    player_->AutoPlay = true;
    ASSERT_TRUE(player_->OpenFile(TestMediaPath("clip.mkv")));
    ASSERT_TRUE(PumpUntil([&] { return Saw("EndReached"); }, 20000)) << ::testing::PrintToString(events_);
    EXPECT_EQ(player_->State(), autoRewind ? kStopped : kEnded);
    EXPECT_EQ(platform::IsWindowVisible(player_->DisplayWindow()), autoRewind);
    // A further 200 ms of the message loop gives a late "Stopped" time to arrive before its
    // absence is checked.
    if (autoRewind) {  // the player's own stop is not reported (libVLC's own, without AutoRewind, is)
      platform::RunMessageLoop(200);
      EXPECT_FALSE(Saw("Stopped")) << ::testing::PrintToString(events_);
    }
  }
}

// Opening a second file over a playing one must not report a stop; the user's Stop reports exactly
// one, still one after 200 ms more.
TEST_F(Player, OnlyTheUsersStopIsReported) {
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenFile(TestMediaPath("long.mkv")));
  ASSERT_TRUE(PumpUntil([&] { return Saw("Playing"); }));
  ASSERT_TRUE(player_->OpenFile(TestMediaPath("clip.mkv")));  // replaces a playing file
  ASSERT_TRUE(PumpUntil([&] { return Count("Playing") == 2; }));
  EXPECT_FALSE(Saw("Stopped"));
  player_->Stop();
  ASSERT_TRUE(PumpUntil([&] { return Saw("Stopped"); }));
  platform::RunMessageLoop(200);
  EXPECT_EQ(Count("Stopped"), 1);
}

// The messages go straight to the event window, with no media playing. A 64-bit time travels
// split: 5000000000 >> 32 = 1 in the first parameter and the low 32 bits, 705032704, in the
// second, and the handler must join them back. The position message carries thousandths: 123
// arrives as 0.123.
TEST_F(Player, LargeValuesCrossTheMessagesIntact) {
  std::vector<std::int64_t> times;
  std::vector<float> positions;
  player_->OnMediaPlayerTimeChanged = [&](TVlcPlayer&, std::int64_t time) { times.push_back(time); };
  player_->OnMediaPlayerPositionChanged = [&](TVlcPlayer&, float position) { positions.push_back(position); };
  const std::int64_t fiveBillion = 5000000000;
  platform::PostMessageTo(player_->EventWindow(), platform::kUserMessageBase + 273,
                          static_cast<std::uintptr_t>(fiveBillion >> 32),
                          static_cast<std::intptr_t>(static_cast<std::uint32_t>(fiveBillion)));
  platform::PostMessageTo(player_->EventWindow(), platform::kUserMessageBase + 274, 123, 0);
  ASSERT_TRUE(PumpUntil([&] { return !times.empty() && !positions.empty(); }, 2000));
  EXPECT_EQ(times.front(), fiveBillion);
  EXPECT_FLOAT_EQ(positions.front(), 0.123f);
}

// A posted length of zero is dropped while the opened clip's duration is known; the duration
// itself stays near 4000 ms.
TEST_F(Player, AZeroLengthIsNotReportedWhileTheDurationIsKnown) {
  std::vector<std::int64_t> lengths;
  player_->OnMediaPlayerLengthChanged = [&](TVlcPlayer&, std::int64_t length) { lengths.push_back(length); };
  ASSERT_TRUE(player_->OpenFile(TestMediaPath("clip.mkv")));
  platform::PostMessageTo(player_->EventWindow(), platform::kUserMessageBase + 279, 0, 0);
  platform::RunMessageLoop(300);
  EXPECT_TRUE(lengths.empty()) << lengths.front();
  EXPECT_NEAR(static_cast<double>(player_->MediaDuration()), 4000.0, 200.0);
}

// The player from SetUp is replaced by a fresh one. Values set before any media player exists are
// stored, checked against their ranges and applied once the outputs exist.
TEST_F(Player, SettingsAreClampedAndAppliedOnceTheOutputsExist) {
  // libVLC's dummy audio output has no volume: the machine's default output chain
  // (which falls back to one that has, without a sound card) is used here.
  player_ = MakePlayer();
  // This replaces MakePlayer's options, leaving the audio output to libVLC's default chain.
  player_->StartOptions().startOptions = {"--vout=dummy"};
  player_->SetVolume(250);
  EXPECT_EQ(player_->Volume(), -1);  // no media player yet
  player_->SetVolume(60);
  player_->SetRate(5);  // stored, never passed: outside 10..1000
  player_->SetContrast(1.5f);
  // An out-of-range contrast is ignored rather than clamped; an out-of-range timeout or caching is
  // clamped instead.
  player_->SetContrast(2.5f);  // out of range: the stored 1.5 stays
  EXPECT_FLOAT_EQ(player_->Contrast(), 1.5f);
  player_->SetTimeOut(100000);
  EXPECT_EQ(player_->TimeOut(), 60000);
  player_->SetNetCaching(-1);
  EXPECT_EQ(player_->NetCaching(), 0);

  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenFile(TestMediaPath("long.mkv")));
  ASSERT_TRUE(PumpUntil([&] { return Saw("Playing"); }));
  // The stored 60 reaches the output only after playing begins, so it is polled; the rejected rate
  // 5 leaves the rate at 100.
  EXPECT_TRUE(PumpUntil([&] { return player_->Volume() == 60; })) << player_->Volume();
  EXPECT_EQ(player_->Rate(), 100);
  // Volume is clamped to 0..200: -5 gives 0 and 250 gives 200.
  player_->SetVolume(-5);
  EXPECT_TRUE(PumpUntil([&] { return player_->Volume() == 0; }));
  player_->SetVolume(250);
  EXPECT_TRUE(PumpUntil([&] { return player_->Volume() == 200; }));
}

TEST_F(Player, AudioTracksAreListedWithTheirIds) {
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenFile(TestMediaPath("clip.mkv")));
  // Three counted tracks are the clip's two plus libVLC's "disable" entry, which has id -1.
  ASSERT_TRUE(PumpUntil([&] { return Saw("Playing") && player_->AudioTrackCount() == 3; }));
  const std::vector<TrackEntry> tracks = player_->AudioTrackList();  // without libVLC's "disable" entry
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(tracks[0].id, 1);
  EXPECT_EQ(tracks[1].id, 2);
  EXPECT_NE(tracks[0].name.find("English"), std::string::npos) << tracks[0].name;
  EXPECT_NE(tracks[1].name.find("Russian"), std::string::npos) << tracks[1].name;
  // Unknown and empty names both give 28. The index counts the "disable" entry at 0, so id 2 sits
  // at index 2.
  EXPECT_EQ(player_->AudioTrackIdList(), (std::vector<std::string>{"-1", "1", "2"}));
  EXPECT_EQ(player_->TrackIdByName(tracks[1].name), 2);
  EXPECT_EQ(player_->TrackIdByName("no such track"), 28);
  EXPECT_EQ(player_->TrackIdByName(""), 28);
  EXPECT_EQ(player_->TrackNameById(2), tracks[1].name);
  EXPECT_TRUE(player_->SetAudioTrack(2));
  EXPECT_TRUE(PumpUntil([&] { return player_->AudioTrack() == 2; }));
  EXPECT_EQ(player_->AudioTrackIndex(), 2);
  EXPECT_FALSE(player_->SetAudioTrack(-3));
}

TEST_F(Player, ChaptersAreListedAndReached) {
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenFile(TestMediaPath("clip.mkv")));
  ASSERT_TRUE(PumpUntil([&] { return Saw("Playing") && player_->ChapterCount() == 2; }));
  // -1 asks for the chapters of the current title.
  const std::vector<std::string> chapters = player_->ChapterList(-1);  // the current title's
  ASSERT_EQ(chapters.size(), 2u);
  EXPECT_NE(chapters[0].find("Opening"), std::string::npos) << chapters[0];
  EXPECT_NE(chapters[1].find("Closing"), std::string::npos) << chapters[1];
  player_->SetChapter(1);
  EXPECT_TRUE(PumpUntil([&] { return player_->Chapter() == 1; }));
  EXPECT_EQ(player_->TitleCount(), 1);
}

TEST_F(Player, ASnapshotIsWrittenAndAnnounced) {
  std::vector<std::string> taken;
  player_->OnMediaPlayerSnapshotTaken = [&](TVlcPlayer&, const std::string& name) { taken.push_back(name); };
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenFile(TestMediaPath("long.mkv")));
  // The time must pass 500 ms before a snapshot is tried; Snapshot is then retried until it
  // returns true or 5 s pass.
  ASSERT_TRUE(PumpUntil([&] { return Saw("Playing") && player_->Time() > 500; }));
  // A name of this run's own: test programs may run side by side.
  const std::string file = ::testing::TempDir() + "lumora-snapshot-" +
                           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".png";
  // The file is removed before and after, so one left over from another run cannot satisfy
  // FileExists.
  std::remove(file.c_str());
  ASSERT_TRUE(PumpUntil([&] { return player_->Snapshot(file, 160, 120); }, 5000));
  ASSERT_TRUE(PumpUntil([&] { return !taken.empty(); }));
  EXPECT_EQ(taken.front(), file);
  EXPECT_TRUE(platform::FileExists(file));
  std::remove(file.c_str());
}

TEST_F(Player, AnIfoFileOpensItsFolderAsADvd) {
  const std::string folder = ::testing::TempDir() + "lumora dvd/VIDEO_TS/";
  // The folder name holds a blank, so the shell command quotes it; the ifo file is made empty.
  ASSERT_EQ(std::system(("mkdir -p '" + folder + "' && : > '" + folder + "video_ts.ifo'").c_str()), 0);
  player_->SkipDvdMenu = false;
  // An ifo file opens its folder as a DVD MRL, and a missing file in the same folder fails to
  // open.
  ASSERT_TRUE(player_->OpenFile(folder + "video_ts.ifo"));  // the extension in any case
  EXPECT_EQ(player_->MrlType(), TVlcMrlTypes::dvd);
  EXPECT_EQ(player_->StoredMrl(), DvdMrl(folder, false));
  EXPECT_EQ(player_->StoredMrl().rfind("dvd:///", 0), 0u);
  EXPECT_FALSE(player_->OpenFile(folder + "missing.mkv"));
}

// With events off no state notification reaches events_, even through play and pause.
TEST_F(Player, WithoutEventsOnlySetTimeReportsTheTime) {
  player_->UseEvents = false;
  std::vector<std::int64_t> times;
  player_->OnMediaPlayerTimeChanged = [&](TVlcPlayer&, std::int64_t time) { times.push_back(time); };
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenFile(TestMediaPath("clip.mkv")));
  ASSERT_TRUE(PumpUntil([&] { return player_->IsPlaying(); }));
  player_->Pause();
  ASSERT_TRUE(PumpUntil([&] { return player_->IsPaused(); }));
  platform::RunMessageLoop(200);
  EXPECT_TRUE(events_.empty()) << ::testing::PrintToString(events_);
  times.clear();
  // While paused the time is reported synchronously, inside SetTime, so no pumping is needed.
  player_->SetTime(1500);  // not playing: reported at once
  ASSERT_EQ(times.size(), 1u);
  EXPECT_EQ(times.front(), 1500);
}

TEST_F(Player, TheCurrentMediaTellsItsTagsAndDuration) {
  const std::string song = test::TestMediaCopy("song.mp3", "current.mp3");
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenFile(song));
  ASSERT_TRUE(PumpUntil([&] { return Saw("Playing"); }));
  // Tags are read only from a parsed media; libVLC 3 does not count playing as
  // parsing, and the duration query parses.
  TMediaMetaEx meta;
  // False here because playing does not parse; MediaDuration parses, after which the tags can be
  // read.
  EXPECT_FALSE(player_->MediaAllMeta(meta));
  EXPECT_NEAR(static_cast<double>(player_->MediaDuration()), 3056.0, 200.0);
  ASSERT_TRUE(player_->MediaAllMeta(meta));
  EXPECT_EQ(meta.fields[TMediaMetaEx::Title], "Lumora Song");
  EXPECT_EQ(player_->MediaMeta(TMediaMetaEx::Artist), "Lumora Tests");
  // Index 23 lies past the last of the 23 fields, 0..22, and gives an empty text.
  EXPECT_EQ(player_->MediaMeta(23), "");  // outside the 23 fields
}

// No media is opened: setters keep their rules and queries give their empty answers (-1, 28, 0).
TEST_F(Player, PropertiesKeepTheirRules) {
  player_->SetSnapShotFmt("JPG");
  EXPECT_EQ(player_->SnapShotFmt(), "jpg");
  player_->SetSnapShotFmt("bmp");
  // "JPG" is stored lowercased; "bmp" is not taken and gives "png".
  EXPECT_EQ(player_->SnapShotFmt(), "png");
  EXPECT_EQ(player_->DeinterlaceModeName(), "discard");
  player_->SetDeinterlaceMode(TDeinterlaceMode::dmYADIF2x);
  EXPECT_EQ(player_->DeinterlaceModeName(), "yadif2x");
  player_->SetViewTeletext(true);  // no media player: nothing changes
  EXPECT_FALSE(player_->ViewTeletext());
  EXPECT_EQ(player_->Rate(), -1);
  EXPECT_EQ(player_->AudioTrackCount(), -1);
  EXPECT_EQ(player_->TrackIdByName("English"), 28);
  EXPECT_EQ(player_->Length(), 0);
  player_->Play();  // nothing opened: nothing happens
  EXPECT_EQ(player_->State(), kNothingSpecial);
}

// The server is a member of the fixture, so it is made before SetUp and destroyed after TearDown
// has already destroyed the player.
class PlayerWithServer : public Player {
 protected:
  test::HttpServer server_;
};

TEST_F(PlayerWithServer, AUrlPlays) {
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenUrl(server_.Url("/media/clip.mkv")));
  ASSERT_TRUE(PumpUntil([&] { return Saw("Playing"); })) << ::testing::PrintToString(events_);
  ASSERT_TRUE(PumpUntil([&] { return !player_->IsOpening(); }));
  // Playing must not come with a forced timeout (51) or failure (52).
  EXPECT_FALSE(Saw("Error forced 51") || Saw("Error forced 52"));
  EXPECT_EQ(player_->MrlType(), TVlcMrlTypes::ExternalUrl);
}

TEST_F(PlayerWithServer, AServerThatNeverAnswersTimesOut) {
  player_->SetTimeOut(1000);
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenUrl(server_.Url("/hang")));
  // With a 1 s timeout against a path that never answers, exactly one forced 51 must follow; the
  // 15 s deadline covers libVLC's own delays.
  ASSERT_TRUE(PumpUntil([&] { return Saw("Error forced 51") || Saw("Error forced 52"); }, 15000))
      << ::testing::PrintToString(events_);
  EXPECT_EQ(Count("Error forced 51"), 1) << ::testing::PrintToString(events_);
  EXPECT_EQ(player_->ErrorCode(), 51);
}

TEST_F(PlayerWithServer, AMissingResourceFailsOnce) {
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenUrl(server_.Url("/no/such/file.mkv")));
  ASSERT_TRUE(PumpUntil([&] { return !player_->IsOpening() && Saw("Error forced 52"); }, 15000))
      << ::testing::PrintToString(events_);
  platform::RunMessageLoop(300);
  EXPECT_EQ(Count("Error forced 52"), 1) << ::testing::PrintToString(events_);
  // The missing resource is reported once, as forced 52, and not a second time as libVLC's own
  // error.
  EXPECT_FALSE(Saw("Error -1")) << "the error message reported it as well";
  EXPECT_FALSE(player_->LastError().empty());
}

TEST_F(PlayerWithServer, APlaylistLeadsToItsSubItem) {
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenUrl(server_.Url("/playlist.m3u")));
  ASSERT_TRUE(PumpUntil([&] { return Saw("Playing") && !player_->IsOpening(); }, 15000))
      << ::testing::PrintToString(events_);
  // The playlist's sub-item replaces the stored MRL, and the server must have been asked for it.
  EXPECT_EQ(player_->StoredMrl(), server_.Url("/media/clip.mkv"));
  EXPECT_GE(server_.RequestCount("/media/clip.mkv"), 1);
}

// The 60 s timeout keeps the URL worker waiting on /hang, so the reset below destroys a player
// that is still opening.
TEST_F(PlayerWithServer, APlayerDestroyedWhileOpeningOrPlayingLetsGo) {
  player_->SetTimeOut(60000);
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenUrl(server_.Url("/hang")));
  ASSERT_TRUE(PumpUntil([&] { return player_->IsOpening(); }, 2000));
  player_.reset();  // must not hang on the worker

  player_ = MakePlayer();
  player_->AutoPlay = true;
  ASSERT_TRUE(player_->OpenUrl(server_.Url("/media/long.mkv")));
  ASSERT_TRUE(PumpUntil([&] { return Saw("Playing"); }));
  // The second player is destroyed while playing; pumping afterwards must deliver none of its
  // queued messages to its handlers.
  player_.reset();
  platform::RunMessageLoop(100);  // messages of the destroyed player are dropped
}

}  // namespace
}  // namespace lumora
