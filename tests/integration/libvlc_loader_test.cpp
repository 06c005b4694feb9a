// The real libVLC of this machine, loaded and bound through the general actions
// exactly as a publication does it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/HostText.h"
#include "platform/VlcInstallation.h"
#include "tests/support/TestMedia.h"
#include "tests/unit/plugin/FakeHost.h"
#include "vlc/FunctionTable.h"
#include "vlc/LoaderState.h"

namespace lumora::test {
namespace {

constexpr std::int32_t kInit = 1, kFree = 2, kGet = 3, kSet = 25, kMetaRead = 31;

std::string Get(const std::string& keyword) {
  ExecAction(kGet, {keyword, "Result"});
  return FakeHost::Var("Result");
}

class RealLibVlc : public ::testing::Test {
 protected:
  void SetUp() override {
    // These tests load and unload libVLC through qvVlcInit and qvVlcFree. Tests
    // that play keep libVLC loaded for the rest of their process (see
    // KeepLibVlcLoaded), so after one of them has run in the same process there is
    // no unload left to test. ctest runs every test in a process of its own.
    if (vlc::IsLibVlcLoaded()) GTEST_SKIP() << "libVLC is held loaded by an earlier test of this process";
    FakeHost::Install();
  }
  void TearDown() override {
    if (!IsSkipped()) nbMessage(2, 0);
  }
};

TEST_F(RealLibVlc, InitialisesFromTheInstalledVlcAndFreesCleanly) {
  ASSERT_EQ(ExecAction(kInit, {"", ""}), 1);
  ASSERT_EQ(FakeHost::Var("qvVlcLastError"), "<unset>") << "the installed libVLC did not load";

  const std::string version = Get("VlcVersion");
  EXPECT_EQ(version.substr(0, 2), "3.");
  EXPECT_EQ(Get("VlcVersionInt"), std::string() + version[0] + version[2] + version[4]);
  const std::string folder = Get("VlcDir");
  EXPECT_TRUE(platform::FileExists(folder + platform::kPathSeparator + platform::kLibVlcFileName)) << folder;
  EXPECT_EQ(vlc::Loader().libVlcVersion >> 16, 3u);

  const std::string used = Get("UsedLibs");
  EXPECT_NE(used.find(platform::kLibVlcFileName), std::string::npos) << used;
  EXPECT_NE(used.find(platform::kLibVlcCoreFileName), std::string::npos) << used;
  EXPECT_EQ(used.substr(used.size() - 2), "\r\n");
  for (int i = 0; i < vlc::FunctionCount(); ++i) EXPECT_TRUE(vlc::FunctionAt(i).bound) << vlc::FunctionAt(i).name;

  EXPECT_EQ(ExecAction(kFree, {}), 1);
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "<unset>");
  EXPECT_EQ(Get("UsedLibs"), "") << "a module of the VLC folder stayed in the process";
  EXPECT_EQ(Get("VlcVersion"), "");
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "001");
  EXPECT_EQ(vlc::Vlc().libvlc_new, nullptr);
}

TEST_F(RealLibVlc, ASecondInitKeepsTheFirstAndReports010) {
  ASSERT_EQ(ExecAction(kInit, {"", ""}), 1);
  const std::string folder = Get("VlcDir");
  EXPECT_EQ(ExecAction(kInit, {"/no/such/folder", "showerrors"}), 0);
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "010");
  EXPECT_EQ(FakeHost::Var("LastError"), "010");  // the flag word is applied before the report
  EXPECT_EQ(Get("VlcDir"), folder);
  EXPECT_EQ(Get("ShowErrors"), "True");
}

TEST_F(RealLibVlc, AFolderWithTrailingSeparatorsIsUsedWithoutThem) {
  ASSERT_EQ(ExecAction(kInit, {"", ""}), 1);
  const std::string folder = Get("VlcDir");
  ASSERT_EQ(ExecAction(kFree, {}), 1);

  const std::string separators(2, platform::kPathSeparator);
  ASSERT_EQ(ExecAction(kInit, {folder + separators, ""}), 1);
  EXPECT_EQ(Get("VlcDir"), folder);
  EXPECT_EQ(Get("UsedLibs").find(folder + separators), std::string::npos);
}

TEST_F(RealLibVlc, TheHostsShutdownNoticeUnloadsSilently) {
  ASSERT_EQ(ExecAction(kInit, {"", "ShowErrors"}), 1);
  FakeHost::sets.clear();
  nbMessage(2, 0);
  EXPECT_TRUE(FakeHost::sets.empty());  // nothing is reported
  EXPECT_FALSE(State().initialized);
  EXPECT_FALSE(vlc::IsLibVlcLoaded());
  EXPECT_EQ(Get("UsedLibs"), "");
  EXPECT_EQ(ExecAction(kInit, {"", ""}), 1);  // and the plug-in can start again
  EXPECT_NE(Get("VlcVersion"), "");
}

// Reading a file's tags parses it on an instance of its own, whose release
// leaves libVLC's detached threads still returning through libvlccore for a
// moment; the free right after must not unmap libvlccore under them. Without
// the loader's wait this crashed about once in two hundred cycles.
TEST_F(RealLibVlc, FreeingRightAfterATagReadNeverUnmapsLibVlcUnderItsThreads) {
  constexpr int kCycles = 300;
  const std::string song = TestMediaPath("song.mp3");
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    ASSERT_EQ(ExecAction(kInit, {"", ""}), 1);
    ASSERT_EQ(ExecAction(kMetaRead, {song, "Title=title"}), 1);
    ASSERT_EQ(FakeHost::Var("title"), "Lumora Song") << "cycle " << cycle;
    ASSERT_EQ(ExecAction(kFree, {}), 1);
    ASSERT_EQ(FakeHost::Var("qvVlcLastError"), "<unset>") << "cycle " << cycle;
  }
}

TEST_F(RealLibVlc, SetShowErrorsTakesBooleansOnly) {
  ASSERT_EQ(ExecAction(kInit, {"", ""}), 1);
  const struct {
    const char* value;
    const char* shown;
    const char* lastError;
  } cases[] = {
      {"True", "True", "<unset>"},  {"unchecked", "False", "<unset>"}, {"Checked", "True", "<unset>"},
      {"1", "True", "022"},         {"", "True", "022"},                {"0.0", "False", "<unset>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    FakeHost::variables.clear();
    EXPECT_EQ(ExecAction(kSet, {"ShowErrors", c.value}), 1);
    EXPECT_EQ(Get("ShowErrors"), c.shown);
    EXPECT_EQ(FakeHost::Var("qvVlcLastError"), c.lastError);
  }
  EXPECT_EQ(ExecAction(kSet, {"UsedLibs", "True"}), 1);
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "022");
}

}  // namespace
}  // namespace lumora::test
