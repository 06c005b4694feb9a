// The file dialogs on Linux: no dialog can exist here, so every request answers
// as cancelled.
#include "platform/FileDialogs.h"

namespace lumora::platform {

std::optional<std::vector<std::string>> RunOpenFileDialog(const OpenFileRequest&) { return std::nullopt; }

std::optional<std::string> RunFolderBrowser(const std::string&, const std::string&) { return std::nullopt; }

}  // namespace lumora::platform
