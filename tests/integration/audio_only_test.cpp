// An audio-only player: no Rectangle, an invisible panel on the registry's own
// hidden window, and still real playback.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/MessageWindow.h"
#include "platform/Window.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "tests/integration/LibVlcLeakCheck.h"
#include "tests/support/TestMedia.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

TEST(AudioOnlyPlayer, PlaysWithoutAnyWindowToShow) {
  // Must come before libVLC first parses or plays, so the companion libraries stay loaded and the
  // leak check does not report their static data as lost.
  HoldLibVlcCompanions();
  ASSERT_TRUE(KeepLibVlcLoaded());
  FakeHost::Install();
  TDorVLC registry;
  registry.LoadDefaultStateTexts();
  // UseStateString=True makes the player write its state text to the host variable
  // Radio.StateString, which the wait below watches.
  ASSERT_TRUE(registry.CreatePlayer("Radio", "", "", "UseStateString=True"));
  TDorVlcPLayer& radio = *registry.Find("Radio", false);
  // The dummy audio output lets the test play without a sound device.
  radio.Engine().StartOptions().startOptions = {"--aout=dummy"};
  EXPECT_TRUE(radio.AudioOnly());
  EXPECT_FALSE(platform::IsWindowVisible(radio.Engine().Panel()));

  ASSERT_TRUE(radio.Engine().OpenFile(TestMediaPath("song.mp3")));
  radio.Engine().Play();
  // Pumps the message loop in 20 ms steps, so a state notification that never comes fails after 10
  // seconds instead of hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (FakeHost::Var("Radio.StateString") != "Воспроизведение" && std::chrono::steady_clock::now() < deadline) {
    platform::RunMessageLoop(20);
  }
  EXPECT_EQ(FakeHost::Var("Radio.StateString"), "Воспроизведение");
  EXPECT_TRUE(radio.Engine().IsPlaying());
  // Playing must not make the panel visible.
  EXPECT_FALSE(platform::IsWindowVisible(radio.Engine().Panel()));
}

}  // namespace
}  // namespace lumora::test
