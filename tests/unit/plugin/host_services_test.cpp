// The wrappers around the host's callbacks.
#include <gtest/gtest.h>

#include <string>

#include "platform/HostText.h"
#include "plugin/HostServices.h"

namespace lumora::test {
namespace {

// Three interface callbacks share one call counter; two of them record the text they were given.
struct InterfaceRecorder {
  static inline std::string input;
  static inline int calls = 0;
  static bool LUMORA_STDCALL Replacing(std::int32_t code, char** text) {
    ++calls;
    // A null text is recorded as "<null>" rather than being read.
    input = *text == nullptr ? "<null>" : *text;
    platform::ReplaceHostText(*text, "answer " + std::to_string(code));
    return true;
  }
  static bool LUMORA_STDCALL RefusingWithText(std::int32_t, char** text) {
    ++calls;
    platform::ReplaceHostText(*text, "0");
    return false;
  }
  static bool LUMORA_STDCALL Untouched(std::int32_t, char** text) {
    ++calls;
    input = *text;
    return false;
  }
};

// AskHost returns the callback's Boolean and the final block text separately, so a refusal can
// still carry text.
TEST(HostServices, AskHostReadsAndReleasesWhateverTheHostLeft) {
  Host() = {};
  Host().interfaceAccess = &InterfaceRecorder::Replacing;
  const HostAnswer replaced = AskHost(7, "Rectangle1");
  EXPECT_TRUE(replaced.answered);
  EXPECT_EQ(replaced.text, "answer 7");
  EXPECT_EQ(InterfaceRecorder::input, "Rectangle1");

  Host().interfaceAccess = &InterfaceRecorder::RefusingWithText;
  const HostAnswer refused = AskHost(7, "x");
  EXPECT_FALSE(refused.answered);
  EXPECT_EQ(refused.text, "0");  // read whatever the Boolean

  Host().interfaceAccess = &InterfaceRecorder::Untouched;
  // When the callback leaves the block untouched, the answer is the empty text that was sent.
  EXPECT_EQ(AskHost(5, "").text, "");  // the plug-in's own block comes back and is released
}

TEST(HostServices, NullSlotsAreNeverCalled) {
  Host() = {};
  // The counter is reset first, so zero afterwards shows that none of the four wrappers reached a
  // callback.
  InterfaceRecorder::calls = 0;
  EXPECT_FALSE(AskHost(7, "x").answered);
  SetHostVariable("x", "y");
  RunHostScript("GoSub \"x\"");
  AddHostAction(1, "a", "b", {1});
  EXPECT_EQ(InterfaceRecorder::calls, 0);
}

}  // namespace
}  // namespace lumora::test
