// Feeds the input to the script reader of lumora-host, as a whole script
// (ParseScript) and line by line (ParseScriptLine). A script either parses or
// throws ScriptError naming the source and a line; anything else escaping is a
// fault. A parsed command line has a name without blanks or quotes, parameters
// without quotes and null marks that point at empty parameters, and writing it
// back in script form reads as the same command. A parsed script keeps every
// command line, in line order, in its flow or in one subroutine.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/ScriptError.h"
#include "host/ScriptParser.h"
#include "tests/fuzz/FuzzCheck.h"

namespace lumora::fuzz {
namespace {

using host::ParsedLine;

std::string Written(const ParsedLine& line) {
  std::string text = line.command;
  std::size_t nextNull = 0;
  for (std::size_t i = 0; i < line.params.size(); ++i) {
    if (nextNull < line.nullParams.size() && line.nullParams[nextNull] == i) {
      text += " null";
      ++nextNull;
    } else {
      text += " \"" + line.params[i] + "\"";
    }
  }
  return text;
}

void CheckLine(std::string_view text) {
  const ParsedLine line = host::ParseScriptLine(text);
  switch (line.kind) {
    case ParsedLine::Kind::kInvalid:
      LUMORA_FUZZ_CHECK(!line.error.empty());
      break;
    case ParsedLine::Kind::kLabel:
      LUMORA_FUZZ_CHECK(!line.label.empty());
      LUMORA_FUZZ_CHECK(line.label.front() != ' ' && line.label.front() != '\t');
      LUMORA_FUZZ_CHECK(line.label.back() != ' ' && line.label.back() != '\t');
      break;
    case ParsedLine::Kind::kCommand: {
      LUMORA_FUZZ_CHECK(!line.command.empty());
      LUMORA_FUZZ_CHECK(line.command.find_first_of(" \t\"") == std::string::npos);
      for (const std::string& param : line.params) LUMORA_FUZZ_CHECK(param.find('"') == std::string::npos);
      for (std::size_t i = 0; i < line.nullParams.size(); ++i) {
        LUMORA_FUZZ_CHECK(line.nullParams[i] < line.params.size() && line.params[line.nullParams[i]].empty());
        LUMORA_FUZZ_CHECK(i == 0 || line.nullParams[i - 1] < line.nullParams[i]);
      }
      const ParsedLine again = host::ParseScriptLine(Written(line));
      LUMORA_FUZZ_CHECK(again.kind == ParsedLine::Kind::kCommand);
      LUMORA_FUZZ_CHECK(again.command == line.command && again.params == line.params &&
                        again.nullParams == line.nullParams);
      break;
    }
    case ParsedLine::Kind::kNothing:
    case ParsedLine::Kind::kReturn:
      break;
  }
}

}  // namespace
}  // namespace lumora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumora;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::vector<int> commandLines;  // the line numbers of command lines
  std::string_view rest = text;
  for (int number = 1; !rest.empty(); ++number) {
    const std::size_t end = rest.find('\n');
    std::string_view raw = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    fuzz::CheckLine(raw);
    if (host::ParseScriptLine(raw).kind == host::ParsedLine::Kind::kCommand) commandLines.push_back(number);
  }

  host::Script script;
  try {
    script = host::ParseScript(text, "fuzz.nbs");
  } catch (const host::ScriptError& error) {
    LUMORA_FUZZ_CHECK(std::string_view(error.what()).substr(0, 9) == "fuzz.nbs:");
    return 0;
  }
  std::vector<int> kept;
  for (const host::ScriptLine& line : script.flow) kept.push_back(line.number);
  for (const host::Subroutine& subroutine : script.subroutines) {
    LUMORA_FUZZ_CHECK(!subroutine.label.empty());
    for (const host::ScriptLine& line : subroutine.lines) {
      LUMORA_FUZZ_CHECK(line.number > subroutine.number);
      kept.push_back(line.number);
    }
  }
  std::vector<int> sorted = kept;
  std::sort(sorted.begin(), sorted.end());
  LUMORA_FUZZ_CHECK(sorted == commandLines);
  return 0;
}
