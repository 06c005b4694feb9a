// The file dialogs on Windows: GetOpenFileNameA (explorer style) and
// SHBrowseForFolderA, each owned by the active window. The dialog's texts are
// built and read by FileDialogText.
#include "platform/FileDialogs.h"

#include <windows.h>
#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <memory>

#include "platform/FileDialogText.h"
#include "platform/FloatingPoint.h"

namespace lumora::platform {
namespace {

// The structure size this Windows understands (older systems refuse the newer one).
DWORD OpenFileNameSize() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof(version);
  if (!GetVersionExA(&version)) return sizeof(OPENFILENAMEA);
  const std::size_t size = OpenFileStructSize(static_cast<int>(version.dwPlatformId),
                                              static_cast<int>(version.dwMajorVersion),
                                              static_cast<int>(version.dwMinorVersion));
  return static_cast<DWORD>(std::min(size, sizeof(OPENFILENAMEA)));
}

// Runs a modal dialog and gives the activation back to the window that had it,
// which the dialog's closing does not always do.
template <typename Dialog>
void RunModal(Dialog dialog) {
  HWND active = GetActiveWindow();
  RunWithFloatingPointExceptionsMasked(dialog);
  if (active != nullptr && IsWindow(active)) SetActiveWindow(active);
}

// The folder browser wants COM on its thread; a thread that already has it in
// another mode keeps it as it is.
class ComApartment {
 public:
  ComApartment() : initialized_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (initialized_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialized_;
};

struct ItemListDeleter {
  void operator()(ITEMIDLIST* items) const { CoTaskMemFree(items); }
};

int CALLBACK SelectInitialFolder(HWND browser, UINT message, LPARAM, LPARAM folder) {
  if (message == BFFM_INITIALIZED) SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, folder);
  return 0;
}

}  // namespace

std::optional<std::vector<std::string>> RunOpenFileDialog(const OpenFileRequest& request) {
  const std::string filter = DialogFilterText(request.filter);
  std::vector<char> buffer = MakeFileBuffer(request.fileName, request.multiSelect);

  OPENFILENAMEA dialog{};
  dialog.lStructSize = OpenFileNameSize();
  dialog.hwndOwner = GetActiveWindow();
  dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(FileBufferCapacity(request.multiSelect));
  dialog.lpstrInitialDir = request.initialDir.empty() ? nullptr : request.initialDir.c_str();
  dialog.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
  dialog.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER;
  if (request.multiSelect) dialog.Flags |= OFN_ALLOWMULTISELECT;

  bool chosen = false;
  RunModal([&] { chosen = GetOpenFileNameA(&dialog) != FALSE; });
  // A multi-selection too long for the buffer fails as well: nothing was chosen.
  if (!chosen) return std::nullopt;
  std::vector<std::string> files = SelectedFiles(buffer.data(), buffer.size(), request.multiSelect);
  if (files.empty()) return std::nullopt;
  return files;
}

std::optional<std::string> RunFolderBrowser(const std::string& title, const std::string& initialFolder) {
  const ComApartment com;
  char displayName[MAX_PATH] = {};
  BROWSEINFOA browse{};
  browse.hwndOwner = GetActiveWindow();
  browse.pszDisplayName = displayName;
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  if (!initialFolder.empty()) {
    browse.lpfn = &SelectInitialFolder;
    browse.lParam = reinterpret_cast<LPARAM>(initialFolder.c_str());
  }

  std::unique_ptr<ITEMIDLIST, ItemListDeleter> chosen;
  RunModal([&] { chosen.reset(SHBrowseForFolderA(&browse)); });
  if (!chosen) return std::nullopt;
  char path[MAX_PATH] = {};
  if (!SHGetPathFromIDListA(chosen.get(), path)) return std::nullopt;  // a virtual folder
  return std::string(path);
}

}  // namespace lumora::platform
