/*
 * Carries the editor's calls outward. Host requests become AskHost calls, and file-button setups
 * become the platform's open-file dialog or folder browser. Help goes to HTML Help through a help
 * file cached for the process. ShowHelpContext only reads that cache, so it returns false until
 * FindHelpFile has found the file.
 */
#include "editor/EditorServices.h"

#include "platform/FileDialogs.h"
#include "platform/FileSystem.h"
#include "platform/HtmlHelp.h"
#include "plugin/HostServices.h"

namespace lumora::editor {
namespace {

constexpr char kHelpFileName[] = "Lumora.chm";

std::string& HelpFile() {
  static std::string file;
  return file;
}

}  // namespace

std::optional<std::string> AskHostFor(const HostRequest& request) {
  HostAnswer answer = AskHost(request.code, request.text);
  // An unanswered request yields nullopt, whatever text the answer carries.
  if (!answer.answered) return std::nullopt;
  return std::move(answer.text);
}

std::optional<std::vector<std::string>> RunFileDialog(const FileDialogSetup& setup) {
  switch (setup.action) {
    case FileButtonAction::FileDialog:
    case FileButtonAction::MultiFileDialog: {
      platform::OpenFileRequest request;
      request.title = setup.title;
      request.filter = setup.filter;
      request.fileName = setup.fileName;
      request.multiSelect = setup.action == FileButtonAction::MultiFileDialog;
      return platform::RunOpenFileDialog(request);
    }
    case FileButtonAction::FolderBrowser: {
      auto folder = platform::RunFolderBrowser(setup.title, setup.initialFolder);
      if (!folder) return std::nullopt;
      // A chosen folder comes back as a one-element list, so callers handle folders and files
      // alike.
      return std::vector<std::string>{std::move(*folder)};
    }
    case FileButtonAction::None:
    case FileButtonAction::HostFileRequest:
      break;
  }
  return std::nullopt;
}

const std::string& FindHelpFile() {
  std::string& file = HelpFile();
  if (file.empty()) {
    const std::string folder = platform::PluginModuleFolder();
    // The folder is joined to the name with no separator added; a missing file leaves the cache
    // empty, so the next call looks again.
    if (!folder.empty() && platform::FileExists(folder + kHelpFileName)) file = folder + kHelpFileName;
  }
  return file;
}

bool ShowHelpContext(int context) {
  const std::string& file = HelpFile();
  return !file.empty() && platform::ShowHtmlHelpContext(file, context);
}

}  // namespace lumora::editor
