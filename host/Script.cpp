// Locations of script lines for messages, and their null parameters.
#include "host/Script.h"

#include <algorithm>

namespace lumora::host {

std::string LineLocation(const ScriptLine& line) {
  if (line.number == 0) return line.source;
  return line.source + ":" + std::to_string(line.number);
}

bool ScriptLine::IsNull(std::size_t index) const {
  return std::binary_search(nullParams.begin(), nullParams.end(), index);
}

}  // namespace lumora::host
