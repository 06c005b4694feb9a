// libVLC on Linux: the system's libvlc.so.5 in one of the dynamic linker's
// library folders.
#include "platform/VlcInstallation.h"

#include <dlfcn.h>
#include <link.h>

#include <memory>
#include <vector>

#include "platform/FileSystem.h"

namespace lumora::platform {

const char kLibVlcFileName[] = "libvlc.so.5";
const char kLibVlcCoreFileName[] = "libvlccore.so.9";
const bool kLibVlcDrawsIntoPluginWindows = false;
const char kDefaultVideoOutputs[] = "xcb_x11,dummy";
const char kVlcPluginFolder[] = "vlc/plugins";

namespace {

// The folders the dynamic linker searches for this process, in its order.
std::vector<std::string> LinkerSearchFolders() {
  std::vector<std::string> folders;
  void* self = dlopen(nullptr, RTLD_LAZY);
  if (self == nullptr) return folders;
  Dl_serinfo size{};
  if (dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
    auto buffer = std::make_unique<unsigned char[]>(size.dls_size);
    auto* info = reinterpret_cast<Dl_serinfo*>(buffer.get());
    *info = size;
    if (dlinfo(self, RTLD_DI_SERINFO, info) == 0) {
      for (unsigned i = 0; i < info->dls_cnt; ++i) folders.emplace_back(info->dls_serpath[i].dls_name);
    }
  }
  dlclose(self);
  return folders;
}

}  // namespace

std::string ReadVlcInstallDir() {
  std::vector<std::string> folders = LinkerSearchFolders();
  // Debian and most others keep libraries in the multiarch folder, which the
  // linker reaches through its cache rather than its search path.
  for (const char* common : {"/usr/lib/x86_64-linux-gnu", "/usr/lib64", "/usr/lib", "/usr/local/lib"}) {
    folders.emplace_back(common);
  }
  for (std::string& folder : folders) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (FileExists(folder + '/' + kLibVlcFileName)) return folder;
  }
  return {};
}

bool IsVlcFolderModule(const std::string& modulePath, const std::string& vlcDir) {
  if (vlcDir.empty()) return false;
  const std::string folder = vlcDir + '/';
  return PathStartsWith(modulePath, folder + "libvlc") ||
         PathStartsWith(modulePath, folder + kVlcPluginFolder + '/');
}

bool IsVistaOrLater() { return true; }

}  // namespace lumora::platform
