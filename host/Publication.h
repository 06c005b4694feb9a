// The publication lumora-host plays: the scripts named on the command line, in
// order. Their own flows run one after the other; their subroutines form one
// table, so a GoSub (from a script or from the plug-in) reaches a subroutine of
// any of them. Labels are case-insensitive and must be unique across scripts.
// Built before the plug-in is loaded, then only read. Main thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/Script.h"

namespace lumora::host {

class Publication {
 public:
  // Reads a script file (UTF-8, an optional byte-order mark), converts it to the
  // host's ANSI code page so that one script serves both builds, and adds it.
  // Throws ScriptError when the file cannot be read or does not parse.
  void LoadFile(const std::string& path);

  // Throws ScriptError when a label of `script` is already taken.
  void Add(Script script);

  const std::vector<Script>& Scripts() const { return scripts_; }

  // Null when no script defines the label.
  const Subroutine* FindSubroutine(std::string_view label) const;

  // Every label in script order, CR LF between them: the answer to the
  // plug-in's request for the publication's subroutine names.
  std::string SubroutineNames() const;

 private:
  std::vector<Script> scripts_;
};

}  // namespace lumora::host
