// What the editor's dialogs ask of the world outside them: the host's
// interface-access requests, the system's open-file dialog and folder browser,
// and the plug-in's help file. The only place of the editor that calls them, so
// that the views stay plain.
//
// Main thread (inside nbEditAction).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/EditFieldModel.h"
#include "editor/HostRequest.h"

namespace lumora::editor {

// The host's reply to `request`; nullopt when the host has no interface access
// or declines.
std::optional<std::string> AskHostFor(const HostRequest& request);

// Runs the local dialog of a file button (open file, several files, or folder);
// the chosen paths, or nullopt when the user cancels or the setup needs none.
std::optional<std::vector<std::string>> RunFileDialog(const FileDialogSetup& setup);

// The application's help file: "Lumora.chm" beside the plug-in, looked for while
// none is known; once found it stays the help file for the rest of the process,
// even if the file goes away. Empty while none has been found.
const std::string& FindHelpFile();

// Shows topic `context` of the help file; false without one or without HTML Help.
bool ShowHelpContext(int context);

}  // namespace lumora::editor
