// "[name]" replacement in script parameters.
#include "host/Substitution.h"

namespace lumora::host {

std::string SubstituteVariables(std::string_view text, const HostVariables& variables) {
  std::string result;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('[', pos);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find_first_of("[]", open + 1);
    if (close == std::string_view::npos) break;
    if (text[close] == '[' || close == open + 1) {
      // Not a variable: keep the text up to the next bracket that may open one.
      const std::size_t next = text[close] == '[' ? close : close + 1;
      result.append(text.substr(pos, next - pos));
      pos = next;
      continue;
    }
    result.append(text.substr(pos, open - pos));
    if (const std::string* value = variables.Find(text.substr(open + 1, close - open - 1))) result += *value;
    pos = close + 1;
  }
  result.append(text.substr(pos));
  return result;
}

}  // namespace lumora::host
