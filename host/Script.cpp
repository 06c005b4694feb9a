// Locations of script lines for messages.
#include "host/Script.h"

namespace lumora::host {

std::string LineLocation(const ScriptLine& line) {
  if (line.number == 0) return line.source;
  return line.source + ":" + std::to_string(line.number);
}

}  // namespace lumora::host
