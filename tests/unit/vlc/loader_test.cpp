// The libVLC loader against fake installations built by the tests: every way an
// installation can be refused, and what each group of a version binds.
#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "platform/ResourceText.h"
#include "platform/TextCodec.h"
#include "platform/VlcInstallation.h"
#include "tests/fixtures/vlc/FakeVlc.h"
#include "vlc/FunctionTable.h"
#include "vlc/VlcLoader.h"

namespace lumora::vlc {
namespace {

using test::FakeVlcFolder;

// Each test loads a fake installation folder. TearDown then unloads it, replaces the loader state
// and puts the table back on stand-by, so the next test starts with nothing loaded or bound.
class Loading : public ::testing::Test {
 protected:
  void TearDown() override {
    // The unload runs before the state is replaced, so it still sees what was loaded.
    VlcUnloadLibrary(true);
    Loader() = LoaderState{};
    VlcResetFunctions();
  }

  static bool Load(const std::string& fixture) { return VlcLoadLibrary(FakeVlcFolder(fixture), false); }

  // True when no entry of the group is unbound; a group with no entries also counts as bound.
  static bool GroupBound(int group) {
    for (int i = 0; i < FunctionCount(); ++i) {
      const FunctionInfo info = FunctionAt(i);
      if (info.group == group && !info.bound) return false;
    }
    return true;
  }
  // The reverse check: true when no entry of the group is bound.
  static bool GroupOnStandby(int group) {
    for (int i = 0; i < FunctionCount(); ++i) {
      const FunctionInfo info = FunctionAt(i);
      if (info.group == group && info.bound) return false;
    }
    return true;
  }
  // The loader's messages are compared as ANSI text, so each expected UTF-8 text is converted the
  // same way first.
  static std::string Message(const char* utf8) { return platform::Utf8ToAnsi(utf8); }
  // Builds the "library … not found" message around the file name the loader looked for.
  static std::string FormatMessageFor(const char* fileName) {
    return Message("Библиотека ") + fileName + Message(" не найдена! ");
  }
};

// Each fixture must load, report its packed version with no error, bind every group up to
// lastGroup, and leave the groups above it on stand-by. For example, "vlc-3.0.24" packs as 3<<16 |
// 0<<8 | 24 = 0x30018 and reaches group 7, while "vlc-2.0.10" stops at group 5.
TEST_F(Loading, EachVersionBindsTheGroupsItReaches) {
  const struct {
    const char* fixture;
    std::uint32_t version;
    int lastGroup;
  } cases[] = {
      {"vlc-1.1.0", 0x10100, 2}, {"vlc-2.0.10", 0x2000A, 5}, {"vlc-2.1.0", 0x20100, 6},
      {"vlc-2.2.0", 0x20200, 7}, {"vlc-3.0.24", 0x30018, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    // On failure, the loader's last error text is printed. ASSERT stops the loop, because later
    // cases depend on a clean unload.
    ASSERT_TRUE(Load(c.fixture)) << Loader().libVlcLastError;
    EXPECT_EQ(Loader().libVlcVersion, c.version);
    // A successful load leaves the code at -1 and the text empty.
    EXPECT_EQ(Loader().libVlcLastErrorCode, -1);
    EXPECT_EQ(Loader().libVlcLastError, "");
    for (int group = 0; group <= 7; ++group) {
      EXPECT_TRUE(group <= c.lastGroup ? GroupBound(group) : GroupOnStandby(group)) << "group " << group;
    }
    // The library is unloaded between cases; a second load while one is active is refused, as
    // ASecondLoadChangesNothing shows.
    ASSERT_TRUE(VlcUnloadLibrary(true));
  }
}

// 1.1.0 binds only groups 0 to 2, and the entry points it leaves on stand-by still answer their
// neutral values. Its version text reads back as "1.1.0".
TEST_F(Loading, OptionalEntryPointsOfNewerVersionsStandBy) {
  ASSERT_TRUE(Load("vlc-1.1.0"));
  EXPECT_EQ(Vlc().libvlc_audio_get_delay(nullptr), 0);
  EXPECT_EQ(Vlc().libvlc_audio_set_delay(nullptr, 100), -1);
  Vlc().libvlc_free(nullptr);
  EXPECT_EQ(VlcVersionText(), "1.1.0");
}

// Each case must be refused with its own code and message and leave no trace of the attempt. That
// means nothing is loaded, libvlccore is released, path and version are cleared, no used library
// is listed, and groups 1 and 2 are back on stand-by. "version-abc" reads as 0.0.0 and is refused
// for being below 1.1.0.
TEST_F(Loading, RefusesWhatIsNoUsableLibVlc) {
  const std::string missingLibVlc = FormatMessageFor(platform::kLibVlcFileName);
  const std::string missingCore = FormatMessageFor(platform::kLibVlcCoreFileName);
  const struct {
    const char* fixture;
    std::int32_t code;
    std::string message;
  } cases[] = {
      {"vlc-1.0.5", -1,
       Message("Текущая версия библиотеки VLC: 1.0.5, минимальная поддерживаемая версия VLC - 1.1.0")},
      {"version-abc", -1,
       Message("Текущая версия библиотеки VLC: 0.0.0, минимальная поддерживаемая версия VLC - 1.1.0")},
      {"vlc-2.1.0-without-log-set-file", 9, Message("Процедура libvlc_log_set_file не найдена!")},
      {"without-discoverer-new", 9, Message("Процедура libvlc_media_discoverer_new_from_name не найдена!")},
      {"without-version-function", 8, Message("Невозможно определить версию VLC")},
      {"nocore", 4, missingCore},
      {"coredir", 4, missingCore},
      {"nolibvlc", 4, missingLibVlc},
      {"libvlcdir", 4, missingLibVlc},
      {"bits64", 5, Message("Поддерживается только 32-битная версия VLC!")},
      {"no-such-fixture", 3, Message("Недействительный каталог")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    EXPECT_FALSE(Load(c.fixture));
    EXPECT_EQ(Loader().libVlcLastErrorCode, c.code);
    EXPECT_EQ(Loader().libVlcLastError, c.message);
    EXPECT_FALSE(IsLibVlcLoaded());
    // A refusal found after libvlccore was already opened must still release it.
    EXPECT_FALSE(Loader().libVlcCoreHandle.IsLoaded()) << "libvlccore stayed in the process";
    EXPECT_EQ(Loader().libVlcPath, "");
    EXPECT_EQ(Loader().libVlcVersion, 0u);
    EXPECT_TRUE(VlcUsedLibraryPaths().empty());
    EXPECT_TRUE(GroupOnStandby(1) && GroupOnStandby(2)) << "the table was not reset";
  }
}

// A file that cannot be loaded as a library gives code 7, a fixed message and "\r", followed by
// the system's own text. Only that prefix is compared, and ASSERT_GT makes sure some system text
// follows it.
TEST_F(Loading, AFileThatIsNoLibraryFailsWithTheSystemsText) {
  EXPECT_FALSE(Load("notalibrary"));
  EXPECT_EQ(Loader().libVlcLastErrorCode, 7);
  const std::string prefix = Message("Ошибка загрузки библиотеки.") + "\r";
  ASSERT_GT(Loader().libVlcLastError.size(), prefix.size()) << Loader().libVlcLastError;
  EXPECT_EQ(Loader().libVlcLastError.substr(0, prefix.size()), prefix);
  EXPECT_FALSE(Loader().libVlcCoreHandle.IsLoaded()) << "libvlccore stayed in the process";
}

// The working directory is the same after a refused load as after a successful one.
TEST_F(Loading, TheCurrentDirectoryComesBack) {
  const std::string before = platform::WorkingDirectory();
  EXPECT_FALSE(Load("bits64"));
  EXPECT_EQ(platform::WorkingDirectory(), before);
  ASSERT_TRUE(Load("vlc-2.2.0"));
  EXPECT_EQ(platform::WorkingDirectory(), before);
}

// Both trailing separators are dropped. libVlcDir keeps the bare folder, and libVlcPath joins it
// to the library file name with exactly one separator.
TEST_F(Loading, FolderIsKeptWithoutTrailingSeparators) {
  const std::string folder = FakeVlcFolder("vlc-2.2.0");
  ASSERT_TRUE(VlcLoadLibrary(folder + std::string(2, platform::kPathSeparator), false));
  EXPECT_EQ(Loader().libVlcDir, folder);
  EXPECT_EQ(Loader().libVlcPath, folder + platform::kPathSeparator + platform::kLibVlcFileName);
}

// A second load while one is active returns false. The first version, 2.2.0 = 0x20200, stays in
// place together with its bound groups.
TEST_F(Loading, ASecondLoadChangesNothing) {
  ASSERT_TRUE(Load("vlc-2.2.0"));
  EXPECT_FALSE(Load("vlc-1.1.0"));
  EXPECT_EQ(Loader().libVlcVersion, 0x20200u);
  EXPECT_EQ(VlcVersionText(), "2.2.0");
  EXPECT_TRUE(GroupBound(7));
}

// With nothing loaded the list is empty. After loading 2.2.0 it names two modules, libvlc and
// libvlccore. After the unload it is empty again, while libVlcDir keeps the folder.
TEST_F(Loading, UsedLibrariesListTheFolderModulesUntilTheUnload) {
  EXPECT_TRUE(VlcUsedLibraryPaths().empty());  // nothing loaded, no folder: nothing claimed
  ASSERT_TRUE(Load("vlc-2.2.0"));
  int count = 0;
  std::string text;
  VlcUsedLibraries(count, text);
  EXPECT_EQ(count, 2);
  EXPECT_NE(text.find(platform::kLibVlcFileName), std::string::npos) << text;
  EXPECT_NE(text.find(platform::kLibVlcCoreFileName), std::string::npos) << text;
  // The listing ends with CRLF.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_TRUE(VlcUnloadLibrary(true));
  VlcUsedLibraries(count, text);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(Loader().libVlcDir, FakeVlcFolder("vlc-2.2.0"));  // the folder stays recorded
}

}  // namespace
}  // namespace lumora::vlc
