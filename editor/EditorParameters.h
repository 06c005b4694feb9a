// The bridge between an editor dialog and the host's parameter array: the texts a
// dialog loads from, and the writes of its Store into the array. A written
// parameter is replaced the way the action handlers replace parameters: the old
// host-heap block freed, a new one holding the text.
//
// Main thread (inside nbEditAction).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora::editor {

// The first `count` texts of the array; a null array or element reads as empty.
std::vector<std::string> ReadParameters(char** params, int count);

// Replaces element i for every text stored[i] holds; elements without one stay
// untouched.
void WriteParameters(char** params, const std::vector<std::optional<std::string>>& stored);

}  // namespace lumora::editor
