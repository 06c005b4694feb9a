// The parameter dialogs of the actions: which action numbers have one, and the
// dialog model of each, laid out, captioned and wired (which slot reads and writes
// which parameter, and what a change of a keyword list does to the other slots).
//
// Main thread.
#pragma once

#include <memory>

#include "editor/EditorDialog.h"
#include "editor/HostRequest.h"

namespace lumora::editor {

// True for the actions the script editor can edit: 1, 3 to 23, 25, 27, 28, 29, 31
// and the colour dialog's 90.
bool HasActionDialog(int actionNumber);

// The dialog of `actionNumber`, empty of values (Load fills it); null for a number
// without a dialog. `subroutines` fills the subroutine lists (HostSubroutineNames
// in the plug-in).
std::unique_ptr<EditorDialog> BuildActionDialog(int actionNumber, SubroutineSource subroutines);

}  // namespace lumora::editor
