// The help viewer's names (topic URLs, which files it shows, index keywords), the
// module folder the help file is looked for in, and HTML Help's absence on Linux.
#include "platform/HtmlHelpText.h"

#include <gtest/gtest.h>

#include "platform/DynamicModule.h"
#include "platform/HtmlHelp.h"

namespace lumora::platform {
namespace {

void MarkerFunction() {}

TEST(HtmlHelpTextTest, TopicUrlGetsHtmUnlessTheKeywordIsAPage) {
  EXPECT_EQ(HelpTopicUrl("C:\\app\\Lumora.chm", "intro"), "C:\\app\\Lumora.chm::/intro.htm");
  EXPECT_EQ(HelpTopicUrl("Lumora.chm", "page.html"), "Lumora.chm::/page.html");
  EXPECT_EQ(HelpTopicUrl("Lumora.chm", "Page.HTM"), "Lumora.chm::/Page.HTM");
  EXPECT_EQ(HelpTopicUrl("Lumora.chm", "notes.txt"), "Lumora.chm::/notes.txt.htm");
}

TEST(HtmlHelpTextTest, OnlyChmFilesAreShownInAnyLetterCase) {
  EXPECT_TRUE(IsHtmlHelpFile("C:\\app\\Lumora.chm"));
  EXPECT_TRUE(IsHtmlHelpFile("LUMORA.CHM"));
  EXPECT_FALSE(IsHtmlHelpFile("Lumora.hlp"));
  EXPECT_FALSE(IsHtmlHelpFile("Lumora.chm.bak"));
  EXPECT_FALSE(IsHtmlHelpFile("chm"));
  EXPECT_FALSE(IsHtmlHelpFile(""));
}

TEST(HtmlHelpTextTest, AFileWithoutFolderIsLookedForBesideThePlugin) {
  EXPECT_EQ(HelpFileBeside("Lumora.chm", "C:\\app\\"), "C:\\app\\Lumora.chm");
  for (const char* withFolder : {"D:\\help\\Lumora.chm", "help/Lumora.chm", "D:Lumora.chm"}) {
    EXPECT_EQ(HelpFileBeside(withFolder, "C:\\app\\"), withFolder);
  }
}

TEST(HtmlHelpTextTest, IndexKeywordIsTheTrimmedTextAfterTheFirstColon) {
  EXPECT_EQ(IndexKeyword("ZuzHtmlHelp:  qvVlcInit "), "qvVlcInit");
  EXPECT_EQ(IndexKeyword("ZuzHtmlHelp: a:b"), "a:b");
  EXPECT_EQ(IndexKeyword(" plain "), "plain");
}

TEST(HtmlHelpTextTest, PluginModuleFolderHoldsTheModuleWithTheCode) {
  // The test program links the platform (statically on Windows, as the plug-in
  // does; on Linux its shared library sits in the same folder as the program).
  const std::string program = ModulePathOf(reinterpret_cast<const void*>(&MarkerFunction));
  const std::string folder = PluginModuleFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.back() == '/' || folder.back() == '\\') << folder;
  EXPECT_EQ(program.substr(0, folder.size()), folder);
  EXPECT_EQ(program.find_first_of("\\/", folder.size()), std::string::npos) << program;
}

// Linux has no HTML Help at all; Windows declines before asking it.
TEST(HtmlHelpTextTest, MissingOrNonChmFilesShowNothing) {
  EXPECT_FALSE(ShowHtmlHelpContext(PluginModuleFolder() + "lumora-missing-help.chm", 1));
  EXPECT_FALSE(ShowHtmlHelpContext("lumora-missing-help.chm", 1));
  EXPECT_FALSE(ShowHtmlHelpContext(ModulePathOf(reinterpret_cast<const void*>(&MarkerFunction)), 1));
}

}  // namespace
}  // namespace lumora::platform
