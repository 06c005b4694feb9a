// How failures reach the host: qvVlcLastError, LastError and result variables.
#include <gtest/gtest.h>

#include "plugin/ErrorReporter.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

// Install clears the host's records and the plug-in state, so ShowErrors starts off in every test.
class ErrorReporting : public ::testing::Test {
 protected:
  void SetUp() override { FakeHost::Install(); }
};

// Codes are zero-padded to three digits, and longer ones are written in full: 1234 stays "1234".
TEST_F(ErrorReporting, CodesAreWrittenWithThreeDigits) {
  const struct {
    int code;
    const char* written;
  } cases[] = {{0, "000"}, {1, "001"}, {22, "022"}, {99, "099"}, {100, "100"}, {1234, "1234"}};
  for (const auto& c : cases) {
    ReportErrorCode(c.code);
    EXPECT_EQ(FakeHost::Var("qvVlcLastError"), c.written);
  }
}

// Each report overwrites qvVlcLastError, so only the code from the second call (21) remains.
TEST_F(ErrorReporting, KeepsTheLastOfSeveralErrors) {
  ReportErrorCode(ErrorCode::kInvalidParameter);
  ReportErrorCode(ErrorCode::kUnknownName, "Player1");
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "021");
}

// LastError is written only while State().showErrors is on and the report's last argument asks for
// it.
TEST_F(ErrorReporting, LastErrorOnlyWhileShowErrorsIsOn) {
  ReportErrorCode(ErrorCode::kNotInitialized);
  EXPECT_EQ(FakeHost::Var("LastError"), "<unset>");
  State().showErrors = true;
  ReportErrorCode(ErrorCode::kInvalidParameter);
  EXPECT_EQ(FakeHost::Var("LastError"), "022");
  ReportError("message", 5, {}, false);  // a report without the flag leaves LastError alone
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "005");
  EXPECT_EQ(FakeHost::Var("LastError"), "022");
}

TEST_F(ErrorReporting, UnexpectedFailuresWriteTheirText) {
  State().showErrors = true;
  ReportUnexpected("disk on fire");
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "disk on fire");
  EXPECT_EQ(FakeHost::Var("LastError"), "disk on fire");
}

TEST_F(ErrorReporting, ANamedResultVariableReadsError) {
  // The result variable receives "ERROR" first, and the code is written to qvVlcLastError after
  // it.
  ReportError("", 22, "Result", true);
  ASSERT_EQ(FakeHost::sets.size(), 2u);
  EXPECT_EQ(FakeHost::sets[0], std::make_pair(std::string("[Result]"), std::string("ERROR")));
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "022");
}

// With every callback slot empty, nothing is recorded.
TEST_F(ErrorReporting, NothingIsWrittenWithoutTheHostsCallback) {
  Host() = {};
  ReportErrorCode(ErrorCode::kInvalidParameter);  // must not crash
  EXPECT_TRUE(FakeHost::sets.empty());
}

}  // namespace
}  // namespace lumora::test
