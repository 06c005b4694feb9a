// Host-owned texts: the blocks the plug-in hands to the host and takes back.
// The sanitizer build catches a block freed twice or never.
#include "platform/HostText.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora::platform {
namespace {

TEST(HostTextTest, BlockHoldsTheTextAndItsZero) {
  const std::string withInnerZero("a\0b", 3);
  for (const std::string& text : {std::string(), std::string("Lumora"), withInnerZero, std::string(5000, 'x')}) {
    char* block = AllocHostText(text);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(block, text.size()), text);
    EXPECT_EQ(block[text.size()], '\0');
    FreeHostText(block);
  }
  // A default view has no characters behind it at all.
  char* block = AllocHostText(std::string_view());
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[0], '\0');
  FreeHostText(block);
}

TEST(HostTextTest, ReplaceFreesTheOldBlockAndStoresANewOne) {
  char* slot = nullptr;
  ReplaceHostText(slot, "first");  // an empty slot is simply filled
  ASSERT_NE(slot, nullptr);
  EXPECT_STREQ(slot, "first");
  ReplaceHostText(slot, "a longer second text");
  ASSERT_NE(slot, nullptr);
  EXPECT_STREQ(slot, "a longer second text");
  ReplaceHostText(slot, "");
  ASSERT_NE(slot, nullptr);
  EXPECT_STREQ(slot, "");
  ReleaseHostText(slot);
  EXPECT_EQ(slot, nullptr);
}

TEST(HostTextTest, NullIsIgnored) {
  char* slot = nullptr;
  ReleaseHostText(slot);
  EXPECT_EQ(slot, nullptr);
  FreeHostText(nullptr);
}

}  // namespace
}  // namespace lumora::platform
