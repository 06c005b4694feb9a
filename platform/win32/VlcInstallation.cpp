// libVLC on Windows: the folder the VLC installer records in the registry.
#include "platform/VlcInstallation.h"

#include <windows.h>

#include <array>

#include "platform/FileSystem.h"

namespace lumora::platform {

const char kLibVlcFileName[] = "libvlc.dll";
const char kLibVlcCoreFileName[] = "libvlccore.dll";
const bool kLibVlcDrawsIntoPluginWindows = true;
const char kDefaultVideoOutputs[] = "";
const char kVlcPluginFolder[] = "plugins";

namespace {

constexpr REGSAM kReadAccess = 0x20019;        // KEY_READ
constexpr REGSAM kWow64AllAccess = 0xF013F;    // KEY_ALL_ACCESS | KEY_WOW64_64KEY: the 64-bit view
constexpr DWORD kInstallDirBufferSize = 2048;  // bytes

}  // namespace

std::string ReadVlcInstallDir() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\VideoLAN\\VLC", 0, kReadAccess, &key) != ERROR_SUCCESS &&
      RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\VideoLAN\\VLC", 0, kWow64AllAccess, &key) != ERROR_SUCCESS) {
    return {};
  }
  std::array<char, kInstallDirBufferSize> buffer{};
  DWORD type = 0;
  DWORD size = kInstallDirBufferSize - 1;  // keeps a zero after the longest value
  const LONG status =
      RegQueryValueExA(key, "InstallDir", nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return {};
  return std::string(buffer.data());
}

bool IsVlcFolderModule(const std::string& modulePath, const std::string& vlcDir) {
  return !vlcDir.empty() && PathStartsWith(modulePath, vlcDir);
}

bool IsVistaOrLater() {
  // GetVersionEx is deprecated for the application manifest's sake; the plug-in
  // has no manifest of its own, so the answer is the host's, as intended.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof(info);
  const bool known = GetVersionExA(&info) != 0;
#pragma GCC diagnostic pop
  return known && info.dwMajorVersion > 5;
}

}  // namespace lumora::platform
