/*
 * Turns host text into editor data. It splits the subroutine reply into names, splices an inserted
 * text over a selection, and joins lines with carriage returns for multi-line requests.
 */
#include "editor/HostRequest.h"

#include <algorithm>

#include "plugin/HostServices.h"

namespace lumora::editor {

std::vector<std::string> HostSubroutineNames() {
  const HostAnswer answer = AskHost(kRequestSubroutines, {});
  std::vector<std::string> names;
  if (!answer.answered) return names;
  std::string line;
  const auto flush = [&] {
    if (!line.empty()) names.push_back(line);
    line.clear();
  };
  for (std::size_t i = 0; i < answer.text.size(); ++i) {
    const char c = answer.text[i];
    if (c == '\r' || c == '\n') {
      flush();
      // A CR directly followed by LF is consumed as one line end. Any empty line left between ends
      // is dropped by flush anyway.
      if (c == '\r' && i + 1 < answer.text.size() && answer.text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  flush();
  return names;
}

std::string ReplaceSelection(std::string_view text, TextSelection selection, std::string_view insert) {
  const std::size_t start = std::min(selection.start, text.size());
  // Both ends are clamped so substr never goes past the text. For "abc" with start 5 and length 2,
  // start becomes 3 and end 3, so insert is appended.
  const std::size_t end = start + std::min(selection.length, text.size() - start);
  std::string result(text.substr(0, start));
  result += insert;
  result += text.substr(end);
  return result;
}

std::string JoinWithCarriageReturns(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += '\r';
    joined += lines[i];
  }
  return joined;
}

}  // namespace lumora::editor
