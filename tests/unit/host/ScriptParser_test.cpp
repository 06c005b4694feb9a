// Reading lumora-host scripts: line syntax, subroutines, line numbers, and the
// publication's subroutine table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/Publication.h"
#include "host/ScriptError.h"
#include "host/ScriptParser.h"

namespace lumora::host {
namespace {

using Kind = ParsedLine::Kind;

struct LineCase {
  const char* text;
  Kind kind;
  const char* name;  // command or label
  std::vector<std::string> params;
};

// Each case runs through ParseScriptLine alone, so a label or Return here is judged only by its
// own text. The cases show that a backslash before a closing quote does not escape it. They also
// show that a label name loses its outer blanks but keeps inner ones, and that Return is matched
// in any letter case.
TEST(ScriptParserTest, ParsesLines) {
  const LineCase cases[] = {
      {"", Kind::kNothing, "", {}},
      {" \t ", Kind::kNothing, "", {}},
      {"# Echo \"x\"", Kind::kNothing, "", {}},
      {"   # indented comment", Kind::kNothing, "", {}},
      {"qvVlcFree", Kind::kCommand, "qvVlcFree", {}},
      {"\t qvVlcGet \"ShowErrors\"  \"[r]\"  ", Kind::kCommand, "qvVlcGet", {"ShowErrors", "[r]"}},
      {"Echo \"\"", Kind::kCommand, "Echo", {""}},
      {"Echo \"a # b\"", Kind::kCommand, "Echo", {"a # b"}},
      {R"(qvVlcInit "C:\Program Files\VideoLAN\VLC\" "ShowErrors")", Kind::kCommand, "qvVlcInit",
       {R"(C:\Program Files\VideoLAN\VLC\)", "ShowErrors"}},
      {"Echo \"\xCF\xF0\xE8\"", Kind::kCommand, "Echo", {"\xCF\xF0\xE8"}},
      {":OnPlay", Kind::kLabel, "OnPlay", {}},
      {"  : On End  ", Kind::kLabel, "On End", {}},
      {"Return", Kind::kReturn, "", {}},
      {"  RETURN ", Kind::kReturn, "", {}},
  };
  // SCOPED_TRACE tags every failure with the source text, and the stream after the kind check
  // prints the parser's own error when a line was wrongly refused.
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedLine line = ParseScriptLine(c.text);
    EXPECT_EQ(line.kind, c.kind) << line.error;
    // A label line keeps its name in `label` and a command line keeps it in `command`, so the
    // expected name is compared against the field that the case's kind uses; for kNothing and
    // kReturn, `command` must be empty.
    EXPECT_EQ(c.kind == Kind::kLabel ? line.label : line.command, c.name);
    EXPECT_EQ(line.params, c.params);
  }
}

// Every refused line must come back as kInvalid with a non-empty `error`. ParseScript later puts
// that error into the ScriptError text after the file and line.
TEST(ScriptParserTest, RefusesMalformedLines) {
  const char* cases[] = {
      "Echo \"unclosed",       // quote never closed
      "Echo text",             // parameter without quotes
      "Echo \"a\"\"b\"",       // parameters not separated
      "Echo \"a\" tail",       // text after the parameters
      "Echo \"a\" # comment",  // no comments after a command
      "\"no command\"",        // parameters without a command
      ":",                     // label without a name
      "Return \"x\"",          // Return takes nothing
  };
  for (const char* text : cases) {
    const ParsedLine line = ParseScriptLine(text);
    EXPECT_EQ(line.kind, Kind::kInvalid) << text;
    EXPECT_FALSE(line.error.empty()) << text;
  }
}

TEST(ScriptParserTest, TheBareWordNullIsANullParameter) {
  // Params hold the bare word null as an empty string, so only `nullParams` (indices 1 and 3 here)
  // tells it apart from a real empty text, while the quoted "null" at index 2 stays plain text.
  const ParsedLine line = ParseScriptLine("EditAction \"qvVlcGet\" null \"null\"\tnull");
  ASSERT_EQ(line.kind, Kind::kCommand) << line.error;
  EXPECT_EQ(line.params, (std::vector<std::string>{"qvVlcGet", "", "null", ""}));
  EXPECT_EQ(line.nullParams, (std::vector<std::size_t>{1, 3}));
  // null counts only as a lowercase word of its own. Glued to other text or a quote, or written in
  // capitals, it makes the line invalid.
  for (const char* text : {"Echo nullx", "Echo null\"x\"", "Echo NULL", "Echo \"a\"null"}) {
    EXPECT_EQ(ParseScriptLine(text).kind, Kind::kInvalid) << text;
  }
  // IsNull(i) on a script line answers from the same indices, so index 0 (bare null) is null and
  // index 1 (quoted "x") is not.
  const Script script = ParseScript("Echo null \"x\"\n", "s.nbs");
  ASSERT_EQ(script.flow.size(), 1u);
  EXPECT_TRUE(script.flow[0].IsNull(0));
  EXPECT_FALSE(script.flow[0].IsNull(1));
}

TEST(ScriptParserTest, SubroutinesLeaveTheFlowAndKeepLineNumbers) {
  const Script script = ParseScript(
      "# demo\r\n"
      "Echo \"one\"\r\n"
      "\r\n"
      ":OnPlay\n"
      "  Echo \"in sub\"\n"
      "Return\n"
      "Echo \"two\"",  // no line end after the last line
      "demo.nbs");
  ASSERT_EQ(script.flow.size(), 2u);
  EXPECT_EQ(script.flow[0].params[0], "one");
  EXPECT_EQ(script.flow[0].number, 2);
  EXPECT_EQ(script.flow[1].params[0], "two");
  EXPECT_EQ(script.flow[1].number, 7);
  // LineLocation joins the script's name and the line number with a colon; the ScriptError texts
  // below start with the same form.
  EXPECT_EQ(LineLocation(script.flow[1]), "demo.nbs:7");
  ASSERT_EQ(script.subroutines.size(), 1u);
  EXPECT_EQ(script.subroutines[0].label, "OnPlay");
  ASSERT_EQ(script.subroutines[0].lines.size(), 1u);
  EXPECT_EQ(script.subroutines[0].lines[0].number, 5);
}

TEST(ScriptParserTest, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"Echo \"a\"\nEcho b\n", "s.nbs:2: "},
      {"Echo \"a\"\nReturn\n", "s.nbs:2: Return outside a subroutine"},
      {":A\nEcho \"a\"\n:B\nReturn\n", "s.nbs:3: "},
      {"Echo \"a\"\n:A\nEcho \"a\"\n", "s.nbs:2: subroutine A has no Return"},
  };
  for (const Case& c : cases) {
    try {
      ParseScript(c.text, "s.nbs");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ScriptError& e) {
      // rfind with start position 0 can only match at the front, so a result of 0 means the
      // message begins with the expected text.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST(PublicationTest, SubroutinesOfAllScriptsFormOneTable) {
  Publication publication;
  publication.Add(ParseScript(":OnPlay\nReturn\n:OnEnd\nReturn\n", "a.nbs"));
  publication.Add(ParseScript(":Other\nReturn\n", "b.nbs"));
  // Names come out in the order the scripts were added and, within a script, in label order,
  // joined by CRLF with no trailing separator; an empty publication answers an empty string.
  EXPECT_EQ(publication.SubroutineNames(), "OnPlay\r\nOnEnd\r\nOther");
  // Lookup ignores letter case but hands back the subroutine with the label as written ("OnEnd").
  ASSERT_NE(publication.FindSubroutine("ONEND"), nullptr);
  EXPECT_EQ(publication.FindSubroutine("ONEND")->label, "OnEnd");
  EXPECT_EQ(publication.FindSubroutine("Missing"), nullptr);
  EXPECT_EQ(Publication().SubroutineNames(), "");
}

TEST(PublicationTest, LoadsAScriptFileWithAByteOrderMark) {
  const std::string path = (std::filesystem::temp_directory_path() / "lumora-host-bom-test.nbs").string();
  {
    std::ofstream file(path, std::ios::binary);
    // The three leading bytes are the UTF-8 byte order mark; the load must skip them so that the
    // first command reads as "Echo".
    file << "\xEF\xBB\xBF" "Echo \"x\"\r\n";
  }
  Publication publication;
  publication.LoadFile(path);
  // The file is removed before the checks, which is why the second LoadFile of the same path must
  // throw.
  std::filesystem::remove(path);
  ASSERT_EQ(publication.Scripts().size(), 1u);
  ASSERT_EQ(publication.Scripts()[0].flow.size(), 1u);
  EXPECT_EQ(publication.Scripts()[0].flow[0].command, "Echo");
  EXPECT_THROW(publication.LoadFile(path), ScriptError);  // gone now
}

TEST(PublicationTest, RefusesALabelTakenInAnyScript) {
  Publication publication;
  publication.Add(ParseScript(":OnPlay\nReturn\n", "a.nbs"));
  // Two labels in one script that differ only in letter case already count as a duplicate.
  EXPECT_THROW(publication.Add(ParseScript(":X\nReturn\n:x\nReturn\n", "c.nbs")), ScriptError);
  try {
    publication.Add(ParseScript("Echo \"x\"\n:onplay\nReturn\n", "b.nbs"));
    ADD_FAILURE() << "a label taken in another script was accepted";
  } catch (const ScriptError& e) {
    // The message names the new label as written and the location of the earlier definition in the
    // other script.
    EXPECT_STREQ(e.what(), "b.nbs:2: subroutine onplay is already defined at a.nbs:1");
  }
}

}  // namespace
}  // namespace lumora::host
