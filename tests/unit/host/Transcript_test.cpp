// Transcript lines and escaping, and the command line of lumora-host.
#include <gtest/gtest.h>

#include "host/HostOptions.h"
#include "host/Transcript.h"

namespace lumora::host {
namespace {

// Only backslash, CR and LF change, each becoming a backslash pair. Doubling the backslash first
// keeps a written "\n" (two characters) apart from a real line feed in the output. Tabs and bytes
// above ASCII pass unchanged.
TEST(TranscriptTest, EscapesBackslashCrAndLf) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"a\\b", "a\\\\b"},
      {"one\r\ntwo", "one\\r\\ntwo"},
      {"\\n", "\\\\n"},  // a written backslash-n stays distinguishable from LF
      {"\n\n", "\\n\\n"},
      {"tab\there \xCF\xF0\xE8", "tab\there \xCF\xF0\xE8"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeTranscriptText(c.text), c.expected) << c.text;
}

TEST(TranscriptTest, FormatsEachEvent) {
  // The ADD line is the index and name, then help text, comma-joined type codes and the final
  // count, with " | " between fields. An empty help text therefore leaves two blanks between the
  // bars.
  EXPECT_EQ(FormatAddLine(0, "Lumora - General", "", {0}, 0), "ADD 0 Lumora - General |  | 0 | 0");
  EXPECT_EQ(FormatAddLine(4, "qvVlcPlayerCreate", "Create Media Player object.", {8, 5, 1, 1}, 4),
            "ADD 4 qvVlcPlayerCreate | Create Media Player object. | 8,5,1,1 | 4");
  // No type codes gives an empty field, not a zero.
  EXPECT_EQ(FormatAddLine(7, "x", "h", {}, 0), "ADD 7 x | h |  | 0");
  EXPECT_EQ(FormatSetLine("[qvVlcLastError]", "022"), "SET [qvVlcLastError]=022");
  // Values go through the same escaping as the transcript text, so a multi-line value stays on one
  // SET line.
  EXPECT_EQ(FormatSetLine("[list]", "a\r\nb"), "SET [list]=a\\r\\nb");
  EXPECT_EQ(FormatSetLine("[empty]", ""), "SET [empty]=");
  EXPECT_EQ(FormatRunLine("GoSub \"OnPlay\""), "RUN GoSub \"OnPlay\"");
  EXPECT_EQ(FormatExecLine("qvVlcGet", 1), "EXEC qvVlcGet -> 1");
  EXPECT_EQ(FormatExecLine("qvVlcGet", -5), "EXEC qvVlcGet -> -5");
  EXPECT_EQ(FormatEchoLine("C:\\media\n"), "ECHO C:\\\\media\\n");
  // The timeout line puts the variable name in brackets itself, unlike SET, which takes the name
  // as given.
  EXPECT_EQ(FormatTimeoutLine("done"), "TIMEOUT [done]");
}

TEST(HostOptionsTest, ParsesTheCommandLine) {
  HostOptions options;
  std::string error;
  // Options and script paths may be mixed in any order; scripts keep their order of appearance.
  ASSERT_TRUE(ParseHostOptions({"--list-actions", "a.nbs", "--plugin", "x/P.so", "b.nbs"}, options, error));
  EXPECT_TRUE(options.listActions);
  EXPECT_EQ(options.pluginPath, "x/P.so");
  EXPECT_EQ(options.scripts, (std::vector<std::string>{"a.nbs", "b.nbs"}));

  // The same HostOptions object is reused: listActions is false again and only the new script
  // remains, so each call starts from cleared options. After "--", everything is taken as a script
  // path.
  ASSERT_TRUE(ParseHostOptions({"--plugin=P.nbp", "--", "--list-actions"}, options, error));
  EXPECT_FALSE(options.listActions);
  EXPECT_EQ(options.pluginPath, "P.nbp");
  EXPECT_EQ(options.scripts, (std::vector<std::string>{"--list-actions"}));

  ASSERT_TRUE(ParseHostOptions({}, options, error));
  EXPECT_TRUE(options.pluginPath.empty());
  EXPECT_TRUE(options.scripts.empty());

  // Refused: --plugin with no value, with an empty value after "=", and an unknown short or long
  // option; each must also fill `error`.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--plugin"}, {"--plugin="}, {"-x"}, {"--lists"}}) {
    EXPECT_FALSE(ParseHostOptions(bad, options, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace lumora::host
