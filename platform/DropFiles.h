// Files dropped on a window from the shell (Windows' drag-and-drop of files).
// Linux has no shell drag-and-drop: registration answers false and a drop holds
// no names.
//
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/MessageWindow.h"

namespace lumora::platform {

constexpr unsigned kDropFilesMessage = 0x233;  // WM_DROPFILES; the first word is the drop

// Registers or unregisters `window` as a drop target of the shell. False when
// the window does not exist or the system has no such thing.
bool AcceptDroppedFiles(WindowId window, bool accept);

// The names of a drop (the first word of kDropFilesMessage) in the order the
// shell gives them, in the ANSI code page; the drop is released afterwards.
std::vector<std::string> TakeDroppedFiles(std::uintptr_t drop);

}  // namespace lumora::platform
