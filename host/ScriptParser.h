// Reading lumora-host scripts. One command a line; leading blanks (spaces, tabs)
// are ignored; blank lines and lines starting with '#' are skipped. A command is
// a name followed by parameters, each a text in double quotes, separated by
// blanks. A parameter runs to the next double quote: there is no escape, so
// Windows paths are written as they are, and a parameter cannot hold a quote.
// The bare word null (no quotes) is a parameter that stands for a null pointer;
// the host decides which commands accept it.
// Anything else on a line (text outside quotes, an unclosed quote) is an error,
// so a typo never runs as something else. Line ends may be LF or CR LF.
// Any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/Script.h"

namespace lumora::host {

struct ParsedLine {
  enum class Kind { kNothing, kLabel, kReturn, kCommand, kInvalid };
  Kind kind = Kind::kNothing;
  std::string label;    // kLabel
  std::string command;  // kCommand
  std::vector<std::string> params;
  std::vector<std::size_t> nullParams;  // indices of params written as null (their text is empty)
  std::string error;  // kInvalid: what is wrong
};

// One line, without its line end.
ParsedLine ParseScriptLine(std::string_view text);

// A whole script (already in the host's code page). Throws ScriptError naming
// `source` and the line for the first line that does not parse, a Return outside
// a subroutine, a label inside a subroutine, and a subroutine without Return.
Script ParseScript(std::string_view text, const std::string& source);

}  // namespace lumora::host
