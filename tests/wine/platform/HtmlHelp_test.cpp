// HTML Help under Wine: a help context of a real .chm (compiled by the build
// beside the test program) opens a help window, an unknown context does not, and
// a file name without a folder is found beside the module. Needs an X display.
#include "platform/HtmlHelp.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/FileSystem.h"

namespace lumora::platform {
namespace {

constexpr int kMappedContext = 28;

TEST(HtmlHelpUnderWine, AMappedContextOpensAHelpWindow) {
  if (!FileExists(PluginModuleFolder() + "LumoraHelpTest.chm")) {
    GTEST_SKIP() << "no LumoraHelpTest.chm beside the test program (chmcmd missing at build time)";
  }
  EXPECT_FALSE(ShowHtmlHelpContext("LumoraHelpTest.chm", 99));
  ASSERT_TRUE(ShowHtmlHelpContext("LumoraHelpTest.chm", kMappedContext));
  EXPECT_NE(FindWindowA("HH Parent", nullptr), nullptr);
  // Upper-case extension and full path name the same file.
  EXPECT_TRUE(ShowHtmlHelpContext(PluginModuleFolder() + "LUMORAHELPTEST.CHM", kMappedContext));
}

}  // namespace
}  // namespace lumora::platform
