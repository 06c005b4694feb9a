// The lists a publication hands a player: properties, event subroutines and
// state texts, with their limits and their bad pieces. Audio-only players need
// no Rectangle and no libVLC, so the registry runs here on its own.
#include <gtest/gtest.h>

#include <string>

#include "platform/TextCodec.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

class PlayerLists : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeHost::Install();
    registry_.LoadDefaultStateTexts();
  }
  TDorVlcPLayer& Create(const std::string& properties) {
    EXPECT_TRUE(registry_.CreatePlayer("Radio", "", "", properties));
    return *registry_.Find("radio", false);
  }
  TDorVLC registry_;
};

TEST_F(PlayerLists, PropertiesTakeKnownKeysWithGoodValuesFromTheFirst14) {
  TDorVlcPLayer& player =
      Create("AutoPlay=Checked; TimeOut = 5000 ;Bogus=1;Caching=abc;HideCursorTimeOut=-4;AutoRewind=UnChecked;"
             "BkgColor=Red;HideCursor=false;x;y;z;w;v;u;AcceptFiles=True");
  EXPECT_TRUE(player.Engine().AutoPlay);
  EXPECT_EQ(player.Engine().TimeOut(), 5000);
  EXPECT_EQ(player.Engine().NetCaching(), 1000);  // "abc" is no integer
  EXPECT_EQ(player.HideCursorTimeOut(), 2000);      // a value <= 0 is ignored
  EXPECT_FALSE(player.Engine().AutoRewind);
  EXPECT_EQ(player.BkgColor, 0x0000FF);
  EXPECT_FALSE(player.HideCursor());
  EXPECT_FALSE(player.AcceptFiles()) << "the 15th item was read";
  EXPECT_TRUE(player.AudioOnly());
  EXPECT_TRUE(player.Engine().NoVideo());
}

TEST_F(PlayerLists, EventsTakeTheFirst23PiecesAndSkipUnknownKeys) {
  TDorVlcPLayer& player = Create("");
  std::string list = "OnPlaying = Play ;NoSuchEvent=X;OnPaused=";
  for (int i = 0; i < 20; ++i) list += ";filler" + std::to_string(i) + "=Y";
  list += ";OnStopped=Stop";  // the 24th piece
  player.SetEventSubroutine(TDorVlcEvents::OnPaused, "Old");
  player.SetEvents(list);
  EXPECT_EQ(player.EventScript(TDorVlcEvents::OnPlaying), "GoSub \"Play\"");
  EXPECT_EQ(player.EventScript(TDorVlcEvents::OnPaused), "");  // an empty name clears the slot
  EXPECT_EQ(player.EventScript(TDorVlcEvents::OnStopped), "");
}

TEST_F(PlayerLists, StateTextsAreReplacedAndRestored) {
  // Texts cross the boundary in the host's code page.
  const std::string waiting = platform::Utf8ToAnsi("Ожидание");
  const std::string silence = platform::Utf8ToAnsi("Тишина");
  TDorVlcPLayer& player = Create("UseStateString=True");
  EXPECT_EQ(FakeHost::Var("Radio.StateString"), waiting);
  registry_.SetStateTexts("sNothingSpecial=" + silence + ";sBogus=x;sPaused=", false);
  EXPECT_EQ(registry_.StateTexts()[0], silence);
  EXPECT_EQ(registry_.StateTexts()[4], platform::Utf8ToAnsi("Пауза"));  // an empty text is skipped
  EXPECT_EQ(FakeHost::Var("Radio.StateString"), silence);  // every player updates at once
  registry_.SetStateTexts("", true);
  EXPECT_EQ(FakeHost::Var("Radio.StateString"), waiting);
  player.SetUseStateString(false);
  EXPECT_EQ(FakeHost::Var("Radio.StateString"), "");
}

TEST_F(PlayerLists, NamesIgnoreCaseAndDestroyingEmptiesTheVariables) {
  Create("ReadTimeHMS=True");
  EXPECT_FALSE(registry_.CreatePlayer("RADIO", "", "", ""));
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "020");
  EXPECT_EQ(FakeHost::Var("Radio.PosHMS"), "00:00");
  EXPECT_TRUE(registry_.DestroyPlayer("rAdIo", true));
  EXPECT_EQ(FakeHost::Var("Radio.PosHMS"), "");
  EXPECT_EQ(FakeHost::Var("qvVlcSelf"), "");
  EXPECT_FALSE(registry_.DestroyPlayer("Radio", true));
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "021");
}

TEST_F(PlayerLists, AnErrorWithoutTextIsReportedAsUnknownWithCode99) {
  TDorVlcPLayer& player = Create("");
  TVlcPlayer& engine = player.Engine();
  engine.OnMediaPlayerEncounteredError(engine, false, -1);  // not forced, not in error: nothing
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "<unset>");
  engine.OnMediaPlayerEncounteredError(engine, true, -1);
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "099");
  engine.OnMediaPlayerEncounteredError(engine, true, 52);
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "052");
}

}  // namespace
}  // namespace lumora::test
