// A libVLC that exists only in the function table: recording stand-ins for the
// entry points the engine's instance and media wrappers call, and a loader state
// that counts as loaded (it holds a module of the test process itself, which no
// engine code looks a name up in). Every call is logged as one line of text
// ("libvlc_new --quiet", "set_meta 1 Artist") in call order.
//
// Main thread of the test only.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/DynamicModule.h"
#include "platform/FileSystem.h"
#include "vlc/FunctionTable.h"
#include "vlc/LoaderState.h"

namespace lumora::test {

struct FakeLibVlcState {
  std::vector<std::string> log;
  std::vector<std::string> newArguments;  // of the last libvlc_new
  bool failNew = false;
  const char* version = "3.0.24 Vetinari";
  std::string mrl;                   // what libvlc_media_get_mrl answers
  std::array<std::string, 26> meta;  // what libvlc_media_get_meta answers, by index
  int saveResult = 1;
  int textsHandedOut = 0;  // texts libVLC allocated and the engine has not freed
};

inline FakeLibVlcState& Fake() {
  static FakeLibVlcState state;
  return state;
}

inline libvlc_instance_t* FakeInstance() {
  static char token;
  return reinterpret_cast<libvlc_instance_t*>(&token);
}

inline libvlc_media_t* FakeMedia() {
  static char token;
  return reinterpret_cast<libvlc_media_t*>(&token);
}

inline char* HandOutText(const std::string& text) {
  ++Fake().textsHandedOut;
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// Any module the process has loaded already, taken once more.
inline platform::DynamicModule AnyLoadableModule() {
  for (const std::string& path : platform::LoadedModulePaths()) {
    platform::DynamicModule module = platform::DynamicModule::Load(path);
    if (module.IsLoaded()) return module;
  }
  return {};
}

inline void InstallFakeLibVlc() {
  Fake() = FakeLibVlcState{};
  vlc::VlcResetFunctions();
  vlc::Loader().libVlcDir = std::string(1, platform::kPathSeparator) + "opt" + platform::kPathSeparator + "vlc";
  vlc::Loader().libVlcHandle = AnyLoadableModule();

  vlc::FunctionTable& table = vlc::Vlc();
  table.libvlc_get_version = [] { return Fake().version; };
  table.libvlc_new = [](int argc, const char* const* argv) -> libvlc_instance_t* {
    Fake().newArguments.assign(argv, argv + argc);
    std::string line = "libvlc_new";
    for (const std::string& argument : Fake().newArguments) line += " " + argument;
    Fake().log.push_back(line);
    return Fake().failNew ? nullptr : FakeInstance();
  };
  table.libvlc_release = [](libvlc_instance_t*) { Fake().log.push_back("release"); };
  table.libvlc_media_new_path = [](libvlc_instance_t*, const char* path) {
    Fake().log.push_back(std::string("new_path ") + path);
    return FakeMedia();
  };
  table.libvlc_media_new_location = [](libvlc_instance_t*, const char* mrl) {
    Fake().log.push_back(std::string("new_location ") + mrl);
    return FakeMedia();
  };
  table.libvlc_media_add_option = [](libvlc_media_t*, const char* option) {
    Fake().log.push_back(std::string("add_option ") + option);
  };
  table.libvlc_media_release = [](libvlc_media_t*) { Fake().log.push_back("media_release"); };
  table.libvlc_media_get_mrl = [](libvlc_media_t*) { return HandOutText(Fake().mrl); };
  table.libvlc_media_get_meta = [](libvlc_media_t*, libvlc_meta_t index) {
    Fake().log.push_back("get_meta " + std::to_string(index));
    return HandOutText(Fake().meta.at(index));
  };
  table.libvlc_media_set_meta = [](libvlc_media_t*, libvlc_meta_t index, const char* text) {
    Fake().log.push_back("set_meta " + std::to_string(index) + " " + text);
  };
  table.libvlc_media_save_meta = [](libvlc_media_t*) {
    Fake().log.push_back("save_meta");
    return Fake().saveResult;
  };
  table.libvlc_free = [](void* text) {
    --Fake().textsHandedOut;
    std::free(text);
  };
}

inline void RemoveFakeLibVlc() {
  vlc::Loader() = vlc::LoaderState{};
  vlc::VlcResetFunctions();
}

class LoadedFakeLibVlc : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallFakeLibVlc();
    ASSERT_TRUE(vlc::IsLibVlcLoaded()) << "no module of the test process could be taken as libVLC";
  }
  void TearDown() override { RemoveFakeLibVlc(); }
};

}  // namespace lumora::test
