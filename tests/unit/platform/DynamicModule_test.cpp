// Dynamic modules: load failures with the system's text, loading and releasing a
// module by the path the process lists for it, and the owning handle's moves.
// tests/wine/platform loads a module the process did not have before.
#include "platform/DynamicModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace lumora::platform {
namespace {

// Its address lies in the test program's own module, so ModulePathOf can find that module's path.
void MarkerFunction() {}

TEST(DynamicModuleTest, FailedLoadsAnswerEmptyWithTheSystemsText) {
  const std::string folder = testing::TempDir();
  const std::string notAModule = folder + "lumora-not-a-module.dll";
  std::ofstream(notAModule) << "plain text, no module";
  // Four load failures: a missing file, a folder, a plain text file and an empty path.
  for (const std::string& path : {folder + "lumora-missing-module.dll", folder, notAModule, std::string()}) {
    SCOPED_TRACE(path);
    std::string error;
    DynamicModule module = DynamicModule::Load(path, &error);
    EXPECT_FALSE(module.IsLoaded());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(module.Symbol("anything"), nullptr);
    // Releasing a handle that holds no module counts as success.
    EXPECT_TRUE(module.Release());
  }
  std::remove(notAModule.c_str());
}

TEST(DynamicModuleTest, LastErrorTextDescribesAFailedLoad) {
  const DynamicModule module = DynamicModule::Load(testing::TempDir() + "lumora-missing-module.dll");
  EXPECT_FALSE(module.IsLoaded());
  EXPECT_FALSE(LastSystemErrorText().empty());
}

TEST(DynamicModuleTest, ALoadedModuleLoadsAgainByItsListedPath) {
  // The path is checked to name a readable file, so it is a real file path and not just a module
  // name.
  const std::string self = ModulePathOf(reinterpret_cast<const void*>(&MarkerFunction));
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(std::ifstream(self).good()) << self;

  const std::vector<std::string> paths = LoadedModulePaths();
  // Any module other than the test program will do; it is already loaded, so this Load must
  // succeed for a path taken from the list.
  const auto other = std::find_if(paths.begin(), paths.end(), [&self](const std::string& p) { return p != self; });
  ASSERT_NE(other, paths.end());

  std::string error;
  DynamicModule module = DynamicModule::Load(*other, &error);
  ASSERT_TRUE(module.IsLoaded()) << *other << ": " << error;
  // A loaded module answers null for a name it does not export, just as an unloaded one does.
  EXPECT_EQ(module.Symbol("lumora_no_such_symbol"), nullptr);

  // Moving transfers the module and leaves the source empty, in both move construction and move
  // assignment.
  DynamicModule moved = std::move(module);
  EXPECT_FALSE(module.IsLoaded());
  EXPECT_TRUE(moved.IsLoaded());
  module = std::move(moved);
  EXPECT_TRUE(module.IsLoaded());
  EXPECT_TRUE(module.Release(&error)) << error;
  EXPECT_FALSE(module.IsLoaded());
  // After one Release the handle is empty, so a second Release is again a success.
  EXPECT_TRUE(module.Release());
}

TEST(DynamicModuleTest, AnAddressOutsideEveryModuleHasNoPath) {
  const auto onTheHeap = std::make_unique<int>(0);
  EXPECT_EQ(ModulePathOf(onTheHeap.get()), "");
  // Heap memory and a null address belong to no module, and both give an empty path.
  EXPECT_EQ(ModulePathOf(nullptr), "");
}

}  // namespace
}  // namespace lumora::platform
