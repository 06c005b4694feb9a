// The host's subroutine list as the editor reads it, and the caret insertion the
// variable buttons use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/HostRequest.h"
#include "platform/HostText.h"
#include "plugin/HostServices.h"

namespace lumora::editor {
namespace {

// Stands in for the host's access callback. It records the request code, releases the text block
// it is handed and replaces it with a new copy of reply, then returns answer. The static members
// persist across tests, so the fixture resets them.
struct FakeAccess {
  static inline std::string reply;
  static inline bool answer = true;
  static inline std::int32_t code = 0;

  static bool LUMORA_STDCALL Access(std::int32_t requestCode, char** text) {
    code = requestCode;
    platform::ReleaseHostText(*text);
    *text = platform::AllocHostText(reply);
    return answer;
  }
};

class HostSubroutinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host() = {};
    FakeAccess::answer = true;
  }
  void TearDown() override { Host() = {}; }
};

// The reply is split on \r\n, \r or \n alone, and blank lines are dropped. A false answer or a
// missing callback gives an empty list.
TEST_F(HostSubroutinesTest, RepliesAreCutIntoNamesWhateverTheLineBreaks) {
  Host().interfaceAccess = &FakeAccess::Access;
  FakeAccess::reply = "Start\r\nStop\rPause\n\r\nEnd\r\n";
  EXPECT_EQ(HostSubroutineNames(), (std::vector<std::string>{"Start", "Stop", "Pause", "End"}));
  EXPECT_EQ(FakeAccess::code, kRequestSubroutines);
  FakeAccess::answer = false;
  EXPECT_TRUE(HostSubroutineNames().empty());
  Host().interfaceAccess = nullptr;
  EXPECT_TRUE(HostSubroutineNames().empty());
}

// Selections are start and length, and both are clamped to the text: a start past the end appends,
// and a length past the end cuts the rest.
TEST(ReplaceSelectionTest, ReplacesTheSelectionAndStaysInsideTheText) {
  EXPECT_EQ(ReplaceSelection("abcdef", {1, 2}, "X"), "aXdef");
  EXPECT_EQ(ReplaceSelection("abc", {3, 0}, "X"), "abcX");
  EXPECT_EQ(ReplaceSelection("abc", {9, 9}, "X"), "abcX");
  EXPECT_EQ(ReplaceSelection("abc", {1, 9}, "X"), "aX");
  EXPECT_EQ(ReplaceSelection("", {0, 0}, "X"), "X");
}

}  // namespace
}  // namespace lumora::editor
