// The publication of lumora-host: its scripts and their subroutine table.
#include "host/Publication.h"

#include <fstream>
#include <iterator>

#include "host/Names.h"
#include "host/ScriptError.h"
#include "host/ScriptParser.h"
#include "platform/TextCodec.h"

namespace lumora::host {
namespace {

// Only a mark at the very start of the file is removed.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void Publication::LoadFile(const std::string& path) {
  // Opened in binary mode so the bytes, CR included, reach the parser unchanged; ParseScript
  // removes the CR of CR LF itself.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ScriptError(path + ": cannot read the script");
  std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // Reaching the end of the file sets eof and fail but not bad, so only a real read error ends up
  // here.
  if (file.bad()) throw ScriptError(path + ": cannot read the script");
  // A text shorter than the mark compares unequal, so short and empty files pass through
  // untouched.
  if (text.compare(0, kUtf8ByteOrderMark.size(), kUtf8ByteOrderMark) == 0) text.erase(0, kUtf8ByteOrderMark.size());
  // Converts after the mark is removed and before parsing, so labels and parameters are stored in
  // the ANSI code page. The path becomes each line's source.
  Add(ParseScript(platform::Utf8ToAnsi(text), path));
}

void Publication::Add(Script script) {
  // Checks two kinds of clash: a label taken by an already added script, and a label used earlier
  // in this same script. If both exist, the message names the earlier line of this script.
  for (const Subroutine& subroutine : script.subroutines) {
    const Subroutine* taken = FindSubroutine(subroutine.label);
    for (const Subroutine& earlier : script.subroutines) {
      if (&earlier == &subroutine) break;
      if (SameName(earlier.label, subroutine.label)) taken = &earlier;
    }
    if (taken != nullptr) {
      throw ScriptError(subroutine.source + ":" + std::to_string(subroutine.number) + ": subroutine " +
                        subroutine.label + " is already defined at " + taken->source + ":" +
                        std::to_string(taken->number));
    }
  }
  // The script is added only once all its labels have passed, so a failed Add leaves the
  // publication as it was.
  scripts_.push_back(std::move(script));
}

// Searches in script order and returns the first match; Add keeps labels unique, so there is at
// most one.
const Subroutine* Publication::FindSubroutine(std::string_view label) const {
  for (const Script& script : scripts_) {
    for (const Subroutine& subroutine : script.subroutines) {
      if (SameName(subroutine.label, label)) return &subroutine;
    }
  }
  return nullptr;
}

std::string Publication::SubroutineNames() const {
  std::string names;
  for (const Script& script : scripts_) {
    for (const Subroutine& subroutine : script.subroutines) {
      // Puts a separator before every label but the first: "A\r\nB", with no CR LF at the end.
      // With no subroutines the result is empty.
      if (!names.empty()) names += "\r\n";
      names += subroutine.label;
    }
  }
  return names;
}

}  // namespace lumora::host
