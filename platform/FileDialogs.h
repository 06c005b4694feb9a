// The system's open-file dialog and folder browser, modal to the active window.
//
// On Windows these are the common dialogs: each call returns when the user closes
// the dialog, while the calling thread's messages (timers, posted work) keep
// running. The dialog masks floating-point exceptions while it runs and restores
// the caller's mask afterwards, since shell extensions inside it may expect them
// masked. On Linux no dialog can exist: every request answers as cancelled.
//
// Threads: main thread only (the dialog belongs to the calling thread). Returned
// texts are copies the caller owns.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora::platform {

struct OpenFileRequest {
  std::string title;       // the dialog's caption; empty gives the system's
  std::string filter;      // "Description|mask|Description|mask", masks as "*.mp3;*.wav"
  std::string fileName;    // preloaded into the file-name field
  std::string initialDir;  // the folder the dialog starts in; empty lets the system choose
  bool multiSelect = false;
};

// The chosen files, full paths, in the order the dialog gives them (one without
// multiSelect); nullopt when cancelled or the dialog fails.
std::optional<std::vector<std::string>> RunOpenFileDialog(const OpenFileRequest& request);

// The chosen folder, a full path without a trailing separator (except for a
// drive's root); nullopt when cancelled or the folder is not a file-system folder.
// A non-empty initialFolder is selected when the browser opens.
std::optional<std::string> RunFolderBrowser(const std::string& title, const std::string& initialFolder);

}  // namespace lumora::platform
