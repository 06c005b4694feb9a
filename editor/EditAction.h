// Editing one action's parameters in its dialog, as nbEditAction does: the
// dialog built for the action number, loaded from the host's parameter array,
// shown modally in front of the active window, and on OK stored back into the
// array. Cancel, closing the window, an action without a dialog and a dialog that
// cannot be created leave the array untouched and answer false.
//
// Main thread (the host's GUI thread); may throw (nbEditAction catches).
#pragma once

#include <cstdint>

namespace lumora::editor {

bool EditAction(std::int32_t actionNumber, char** params);

}  // namespace lumora::editor
