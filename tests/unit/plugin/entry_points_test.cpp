// The entry points as the host calls them: identification, dispatch by number,
// shutdown, and hostile input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/HostText.h"
#include "platform/TextCodec.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

class EntryPoints : public ::testing::Test {
 protected:
  void SetUp() override { FakeHost::Install(); }
};

// Host-owned parameter texts, released when the test ends.
class HostParams {
 public:
  explicit HostParams(const std::vector<const char*>& texts) {
    for (const char* text : texts) blocks_.push_back(text == nullptr ? nullptr : platform::AllocHostText(text));
  }
  ~HostParams() {
    for (char*& block : blocks_) platform::ReleaseHostText(block);
  }
  char** Data() { return blocks_.data(); }

 private:
  std::vector<char*> blocks_;
};

std::int32_t Exec(std::int32_t number, const std::vector<const char*>& texts) {
  HostParams params(texts);
  return nbExecAction(number, params.Data());
}

TEST_F(EntryPoints, InitPlugInReplacesTheHostsTexts) {
  char* title = platform::AllocHostText("old title");
  char* publisher = nullptr;
  char* hint = platform::AllocHostText("old hint");
  for (int call = 0; call < 2; ++call) {  // the second call releases the first call's blocks
    nbInitPlugIn(reinterpret_cast<void*>(0x1234), &title, &publisher, &hint);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(publisher, nullptr);
    ASSERT_NE(hint, nullptr);
    EXPECT_STREQ(title, "Lumora 0.1b");
    EXPECT_GT(std::strlen(publisher), 0u);
    EXPECT_EQ(hint, platform::Utf8ToAnsi("VLC Media Player для DorBook."));  // in the host's code page
  }
  EXPECT_EQ(Host().hostWindow, reinterpret_cast<void*>(0x1234));
  nbInitPlugIn(nullptr, nullptr, nullptr, nullptr);  // outputs the host did not give are skipped
  platform::ReleaseHostText(title);
  platform::ReleaseHostText(publisher);
  platform::ReleaseHostText(hint);
}

TEST_F(EntryPoints, NumbersWithoutAHandlerDoNothing) {
  for (std::int32_t number : {0, 24, 26, 30, 32, 89, 91, -1, 1000000}) {
    EXPECT_EQ(Exec(number, {"ShowErrors", "Result", "x", "y"}), 0) << number;
  }
  EXPECT_TRUE(FakeHost::sets.empty());
}

TEST_F(EntryPoints, GetShowErrorsWorksBeforeInitialization) {
  EXPECT_EQ(Exec(3, {"showerrors", "Result"}), 1);
  EXPECT_EQ(FakeHost::Var("Result"), "False");
  State().showErrors = true;
  EXPECT_EQ(Exec(3, {"ShowErrors", "Result"}), 1);
  EXPECT_EQ(FakeHost::Var("Result"), "True");
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "<unset>");
}

TEST_F(EntryPoints, GetReportsWhatItCannotAnswer) {
  const struct {
    const char* keyword;
    const char* lastError;
  } cases[] = {
      {"VlcVersion", "001"},   {"VlcVersionInt", "001"}, {"VlcDir", "001"},     {"PlayersList", "001"},
      {"ReplaceAll", "022"},   {"UseDefaults", "022"},   {" ShowErrors", "022"}, {"", "022"},
      {"NoSuchWord", "022"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyword);
    FakeHost::variables.clear();
    EXPECT_EQ(Exec(3, {c.keyword, "Result"}), 1);
    EXPECT_EQ(FakeHost::Var("Result"), "");
    EXPECT_EQ(FakeHost::Var("qvVlcLastError"), c.lastError);
  }
}

TEST_F(EntryPoints, MissingResultVariableStopsBeforeTheBody) {
  EXPECT_EQ(Exec(3, {"ShowErrors", ""}), 0);
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "023");
  EXPECT_EQ(Exec(3, {"ShowErrors", nullptr}), 0);  // a null pointer reads as empty text
  EXPECT_EQ(nbExecAction(3, nullptr), 0);          // so does a missing array
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "023");
}

TEST_F(EntryPoints, HostileTextsAreOrdinaryBadInput) {
  const std::string huge(1 << 20, 'S');
  const std::string bytes = "\xff\xfe\x80Show\x01Errors";
  for (const std::string& keyword : {huge, bytes}) {
    FakeHost::variables.clear();
    EXPECT_EQ(Exec(3, {keyword.c_str(), "Result"}), 1);
    EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "022");
  }
  EXPECT_EQ(Exec(3, {"ShowErrors", huge.c_str()}), 1);  // a long variable name is passed on as it is
  EXPECT_EQ(FakeHost::Var(huge), "False");
}

TEST_F(EntryPoints, ShutdownBeforeInitializationDoesNothing) {
  nbMessage(2, 0);
  nbMessage(7, 0);
  EXPECT_FALSE(State().initialized);
  EXPECT_TRUE(FakeHost::sets.empty());
}

// The dialogs themselves open on Windows only: tests/wine/editor drives them.
TEST_F(EntryPoints, ActionsWithoutADialogAreNotEdited) {
  HostParams params({"a", "b"});
  for (std::int32_t number : {0, 2, 24, 26, 30, 91}) EXPECT_FALSE(nbEditAction(number, params.Data()));
}

TEST_F(EntryPoints, ActionsRunWithoutAnyCallback) {
  Host() = {};
  EXPECT_EQ(Exec(3, {"VlcVersion", "Result"}), 1);  // no callback is called while its slot is null
  EXPECT_TRUE(FakeHost::sets.empty());
}

}  // namespace
}  // namespace lumora::test
