// Long runs of the plug-in over the real libVLC, driven only through its entry
// points as the host drives it: actions by number with their parameter texts,
// the message loop between them, and the author's subroutines run through the
// host's script processor (here a recorder that counts each subroutine's runs).
//
//   - hundreds of player lives: create, open a file, play, seek, pause, stop,
//     destroy, with every state's subroutine seen each time;
//   - a player destroyed (or the plug-in freed or unloaded) while its URL worker
//     waits on a server that never answers: it returns at once, and nothing of
//     that player runs afterwards;
//   - qvVlcFree and the host's unload notice while players play, then the
//     plug-in initialised again and playing again.
//
// These runs unload libVLC for real (qvVlcFree must), so they do not keep libVLC
// loaded as the other media tests do: that is needed only after libVLC's
// synchronous parse, and nothing here parses (no ReadMeta, no duration query).
// Where a libVLC plug-in that cannot be unloaded is installed (skins2), libVLC's
// core stays in the process after the first video and every free reports 011;
// the checks of what the free leaves then skip the modules (see ExpectUnloaded).
//
// No thread may be left behind. The process's thread count is taken as a
// baseline after a first initialise, play and free, not before libVLC is first
// loaded: libraries that libVLC's plug-ins bring in and that stay loaded
// (HoldLibVlcCompanions keeps some for the leak check; the OpenMP runtime keeps
// its pool once used) may keep threads for good. With Debian's libVLC 3.0 the
// baseline equals the count before the first load. Every later free, and the end
// of each case, must come back to it.
//
// This program runs on its own, with the sanitizer build's leak check on (the
// other integration tests run with it off): a player's life that loses memory
// fails here.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/DynamicModule.h"
#include "platform/HostText.h"
#include "platform/ProcessThreads.h"
#include "platform/VlcInstallation.h"
#include "platform/Window.h"
#include "plugin/PluginState.h"
#include "tests/integration/LibVlcLeakCheck.h"
#include "tests/integration/PumpUntil.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TestMedia.h"
#include "tests/unit/plugin/FakeHost.h"
#include "vlc/LoaderState.h"

// The leak check does not follow the dynamic thread-local storage of libraries:
// libVLC loads and unloads modules with such storage over and over, and the
// check, walking the slot of one that has gone, has been seen to crash (about
// three runs in four of the URL case). The program's own thread-local storage
// is still scanned, and a report of a loss that only such storage held would
// show here as a failure, never hide one. Options given in ASAN_OPTIONS win.
extern "C" __attribute__((used)) const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace lumora::test {
namespace {

constexpr std::int32_t kInit = 1, kFree = 2, kGet = 3, kCreate = 4, kDestroy = 5, kMrl = 6, kPlay = 7,
                       kPause = 8, kStop = 9, kSet = 10, kPlayerGet = 11, kSetAction = 14;
constexpr std::int32_t kUnloadMessage = 2;

// Enough lives to show a loss or a thread per life, within about a minute under
// the address sanitizer on two cores.
constexpr int kLives = 200;

const char kEvents[] =
    "OnOpening=Opening;OnPlaying=Playing;OnPaused=Paused;OnStopped=Stopped;OnLengthChanged=Length;"
    "OnPlayerError=Failed;OnPlayEnded=Ended";

// The host's side: the Rectangles' windows by name, and the subroutines' runs.
std::map<std::string, platform::WindowId> gRectangles;
std::map<std::string, int> gRuns;
// What the Playing subroutine read back through qvVlcPlayerGet.
std::vector<std::string> gStatesSeenWhilePlaying;

bool LUMORA_STDCALL AnswerRectangle(std::int32_t code, char** text) {
  if (code != 7) return false;
  const auto found = gRectangles.find(*text == nullptr ? std::string() : std::string(*text));
  platform::ReplaceHostText(*text, found == gRectangles.end() ? std::string("0") : std::to_string(found->second));
  return true;
}

// Runs `GoSub "name"` as the host would: the subroutine counts its run, and the
// Playing one asks the plug-in for its player's state, re-entering it as an
// author's script does.
void LUMORA_STDCALL RunScript(const char* line) {
  const std::string text(line);
  const std::string prefix = "GoSub \"";
  if (text.rfind(prefix, 0) != 0 || text.back() != '"') {
    ++gRuns["<not a GoSub: " + text + ">"];
    return;
  }
  const std::string name = text.substr(prefix.size(), text.size() - prefix.size() - 1);
  ++gRuns[name];
  if (name == "Playing") {
    ExecAction(kPlayerGet, {FakeHost::Var("qvVlcSelf"), "State", "StateWhilePlaying"});
    gStatesSeenWhilePlaying.push_back(FakeHost::Var("StateWhilePlaying"));
  }
}

int Runs(const std::string& name) {
  const auto found = gRuns.find(name);
  return found == gRuns.end() ? 0 : found->second;
}

std::string PlayerValue(const std::string& player, const std::string& control) {
  ExecAction(kPlayerGet, {player, control, "Value"});
  return FakeHost::Var("Value");
}

std::int64_t Position(const std::string& player) { return std::stoll("0" + PlayerValue(player, "Position")); }

// Whether a module of libVLC's plug-in folder is still mapped after the plug-in
// released libVLC. Some cannot be unloaded at all (the skins2 interface, which a
// video output probes for a window, is marked so by the dynamic linker), and each
// keeps libvlccore in the process: the free then rightly reports code 011.
bool ALibVlcPluginCannotBeUnloaded() {
  for (const std::string& path : platform::LoadedModulePaths()) {
    if (path.find(std::string("/") + platform::kVlcPluginFolder + "/") != std::string::npos) return true;
  }
  return false;
}

class Soak : public ::testing::Test {
 protected:
  void SetUp() override {
    HoldLibVlcCompanions();
    FakeHost::Install();
    nbRegisterInterfaceAccess(&AnswerRectangle);
    nbRegisterScriptProcessor(&RunScript);
    gRuns.clear();
    gStatesSeenWhilePlaying.clear();
    page_ = std::make_unique<platform::Window>(0, platform::Bounds{0, 0, 960, 480}, "page", true);
    for (const char* name : {"Screen", "Second", "Third"}) {
      screens_.push_back(std::make_unique<platform::Window>(page_->Id(), platform::Bounds{0, 0, 320, 240}, name, true));
      gRectangles[name] = screens_.back()->Id();
    }
    ASSERT_NO_FATAL_FAILURE(EstablishThreadBaseline());
  }
  void TearDown() override {
    nbMessage(kUnloadMessage, 0);
    gRectangles.clear();
    screens_.clear();
    page_.reset();
  }

  // A first life and free, after which the threads that stay for good exist.
  void EstablishThreadBaseline() {
    Init();
    Create("Screen");
    Open("Screen", "clip.mkv");
    ExecAction(kPlay, {"Screen"});
    ASSERT_TRUE(PumpUntil([] { return Runs("Playing") == 1; })) << Seen();
    Free();
    gRuns.clear();
    gStatesSeenWhilePlaying.clear();
    baselineThreads_ = platform::ProcessThreadCount();
  }

  void Init() {
    ASSERT_EQ(ExecAction(kInit, {"", ""}), 1);
    ASSERT_TRUE(State().initialized) << vlc::Loader().libVlcLastError;
  }
  void Free() {
    FakeHost::variables.erase("[qvVlcLastError]");
    ASSERT_EQ(ExecAction(kFree, {}), 1);
    ExpectUnloaded();
  }
  // What a free or the host's unload must leave: no player, libVLC released, and
  // no module of libVLC's left unless libVLC made one impossible to unload.
  static void ExpectUnloaded() {
    EXPECT_FALSE(State().initialized);
    EXPECT_FALSE(vlc::IsLibVlcLoaded());
    if (ALibVlcPluginCannotBeUnloaded()) return;
    EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "<unset>") << "the free reported a failure";
    ExecAction(kGet, {"UsedLibs", "Used"});
    EXPECT_EQ(FakeHost::Var("Used"), "") << "a module of the VLC folder stayed";
  }
  void Create(const std::string& name, const std::string& properties = "") {
    ExecAction(kCreate, {name, "", properties, kEvents});
    ExecAction(kGet, {"PlayersList", "Players"});
    ASSERT_NE(FakeHost::Var("Players").find(name), std::string::npos) << name << " was not made";
  }
  void Open(const std::string& player, const std::string& medium) {
    ExecAction(kMrl, {player, "MediaFile", TestMediaPath(medium)});
  }
  static std::string Seen() { return ::testing::PrintToString(gRuns); }

  // Runs the message loop for a while and answers whether any subroutine ran.
  static bool AnySubroutineRunsWithin(int milliseconds) {
    const std::map<std::string, int> before = gRuns;
    platform::RunMessageLoop(milliseconds);
    return gRuns != before;
  }

  std::unique_ptr<platform::Window> page_;
  std::vector<std::unique_ptr<platform::Window>> screens_;
  int baselineThreads_ = 0;
};

TEST_F(Soak, HundredsOfLivesRunTheSubroutineOfEveryState) {
  Init();
  for (int life = 1; life <= kLives; ++life) {
    SCOPED_TRACE("life " + std::to_string(life));
    Create("Screen");
    // Every other life the pause runs a subroutine set by the action instead of the list's.
    if (life % 2 == 0) ExecAction(kSetAction, {"Screen", "OnPaused", "Held"});
    Open("Screen", "long.mkv");
    ExecAction(kPlay, {"Screen"});
    ASSERT_TRUE(PumpUntil([&] { return Runs("Playing") == life; })) << Seen();

    // Seeks by milliseconds and by time text, each seen in the Position variable.
    ExecAction(kSet, {"Screen", "Position", "12000"});
    ASSERT_TRUE(PumpUntil([] { return Position("Screen") >= 12000; })) << PlayerValue("Screen", "Position");
    ExecAction(kSet, {"Screen", "PosHMS", "00:20"});
    ASSERT_TRUE(PumpUntil([] { return Position("Screen") >= 20000; })) << PlayerValue("Screen", "Position");

    ExecAction(kPause, {"Screen"});
    ASSERT_TRUE(PumpUntil([&] { return Runs("Paused") + Runs("Held") == life; })) << Seen();
    ASSERT_EQ(Runs("Held"), life / 2) << Seen();
    ExecAction(kStop, {"Screen"});
    ASSERT_TRUE(PumpUntil([&] { return Runs("Stopped") == life; })) << Seen();
    ExecAction(kDestroy, {"Screen"});
    ASSERT_EQ(FakeHost::Var("Screen.Position"), "") << "the destroyed player's variables stay";
    ASSERT_EQ(Runs("Failed"), 0) << FakeHost::Var("qvVlcLastError");
    if (life % 20 == 0) FakeHost::sets.clear();  // the recorder's own memory, not the plug-in's
  }
  EXPECT_EQ(Runs("Opening"), kLives);
  EXPECT_GE(Runs("Length"), kLives);
  EXPECT_EQ(Runs("Ended"), 0);
  EXPECT_EQ(gStatesSeenWhilePlaying, std::vector<std::string>(kLives, "3"));
  EXPECT_FALSE(AnySubroutineRunsWithin(200)) << Seen();
  Free();
  EXPECT_EQ(platform::ProcessThreadCount(), baselineThreads_);
}

// The host ends a player's URL open in the ways it can while the URL worker waits
// on a server that has not answered.
TEST_F(Soak, AUrlOpenThatIsCutShortLetsGoAtOnceAndRaisesNothingLater) {
  const struct {
    const char* how;
    std::function<void()> end;
  } cases[] = {
      {"qvVlcPlayerDestroy", [] { ExecAction(kDestroy, {"Screen"}); }},
      {"qvVlcPlayerDestroy All", [] { ExecAction(kDestroy, {"All"}); }},
      {"qvVlcFree", [] { ExecAction(kFree, {}); }},
      {"the host's unload", [] { nbMessage(kUnloadMessage, 0); }},
  };
  {
    HttpServer server;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.how);
      for (int round = 0; round < 3; ++round) {
        if (!State().initialized) Init();
        Create("Screen", "TimeOut=60000");
        const int requests = server.RequestCount("/hang");
        ExecAction(kMrl, {"Screen", "URL", server.Url("/hang")});
        ExecAction(kPlay, {"Screen"});
        ASSERT_TRUE(PumpUntil([&] { return server.RequestCount("/hang") > requests; })) << "the worker never asked";

        const auto start = std::chrono::steady_clock::now();
        c.end();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::seconds(3)) << "waited on the URL worker";
        ExecAction(kGet, {"PlayersList", "Players"});
        EXPECT_EQ(FakeHost::Var("Players"), "");
        EXPECT_FALSE(AnySubroutineRunsWithin(300)) << Seen();
        EXPECT_EQ(Runs("Playing") + Runs("Failed"), 0) << Seen();
      }
    }
  }
  if (State().initialized) Free();
  EXPECT_EQ(platform::ProcessThreadCount(), baselineThreads_);
}

TEST_F(Soak, FreeAndTheHostsUnloadEndWhatPlaysAndThePlugInStartsAgain) {
  const struct {
    const char* how;
    std::function<void()> end;
  } cases[] = {
      {"qvVlcFree", [] { ExecAction(kFree, {}); }},
      {"the host's unload", [] { nbMessage(kUnloadMessage, 0); }},
  };
  const std::vector<std::string> players = {"Screen", "Second", "Third"};
  int lives = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    for (int round = 0; round < 5; ++round) {
      Init();
      for (const std::string& player : players) {
        Create(player);
        Open(player, "long.mkv");
        ExecAction(kPlay, {player});
      }
      lives += static_cast<int>(players.size());
      ASSERT_TRUE(PumpUntil([&] { return Runs("Playing") == lives; })) << Seen();
      for (const std::string& player : players) ASSERT_EQ(PlayerValue(player, "State"), "3") << player;

      FakeHost::variables.erase("[qvVlcLastError]");
      const auto start = std::chrono::steady_clock::now();
      c.end();
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
      ExpectUnloaded();
      for (const std::string& player : players) EXPECT_EQ(FakeHost::Var(player + ".Position"), "") << player;
      EXPECT_FALSE(AnySubroutineRunsWithin(200)) << Seen();
      EXPECT_EQ(platform::ProcessThreadCount(), baselineThreads_);
    }
  }
  EXPECT_EQ(Runs("Stopped"), 0) << "a free reports no stop";
  EXPECT_EQ(Runs("Failed"), 0);
}

}  // namespace
}  // namespace lumora::test
