// A parsed script of lumora-host: the lines of its own flow and its subroutines.
// A subroutine (":Label" ... "Return") runs only through GoSub; the script's own
// flow skips it. Plain data, built once and then only read. Main thread.
#pragma once

#include <string>
#include <vector>

namespace lumora::host {

// One command line: a command or action name and its parameter texts as
// written between the double quotes (variables not yet replaced). A parameter
// written as the bare word null has an empty text and its index in nullParams.
struct ScriptLine {
  std::string source;  // the script file, or "plug-in" for lines the plug-in sends
  int number = 0;      // 1-based line number in the file; 0 for lines the plug-in sends
  std::string command;
  std::vector<std::string> params;
  std::vector<std::size_t> nullParams;  // ascending

  bool IsNull(std::size_t index) const;
};

// "demo.nbs:12" (or "plug-in"): where a message about the line points.
std::string LineLocation(const ScriptLine& line);

struct Subroutine {
  std::string label;   // as written after the colon
  std::string source;  // where the label stands, for messages
  int number = 0;
  std::vector<ScriptLine> lines;
};

struct Script {
  std::vector<ScriptLine> flow;
  std::vector<Subroutine> subroutines;
};

}  // namespace lumora::host
