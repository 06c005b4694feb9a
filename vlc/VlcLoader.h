// Finding, loading, checking and unloading libVLC. The plug-in is not linked
// against libVLC: it takes the folder of a VLC installation (named by the script
// author, or the one the VLC installer recorded), loads libvlccore and libvlc
// from it, refuses versions before 1.1.0 and 64-bit builds, and has the function
// table bound. Failures are reported only through the loader's state
// (libVlcLastError, libVlcLastErrorCode) and a false result; nothing is shown.
//
// Main thread only. Loading and unloading happen only while no player exists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vlc/LoaderState.h"

namespace lumora::vlc {

// Error codes of the loader (libVlcLastErrorCode).
namespace LoaderError {
constexpr std::int32_t kNone = -1;  // also the code of a version that is too old
constexpr std::int32_t kBadFolder = 3;
constexpr std::int32_t kLibraryMissing = 4;
constexpr std::int32_t kNot32Bit = 5;
constexpr std::int32_t kNotInstalled = 6;
constexpr std::int32_t kLoadFailed = 7;
constexpr std::int32_t kNoVersion = 8;
constexpr std::int32_t kEntryPointMissing = 9;
}  // namespace LoaderError

// The entry of the player registry: loads from `folder`, or, with useRegistry,
// from the folder the VLC installer recorded. A failed attempt unloads again.
// False without any change while libVLC is loaded.
bool VlcLoadLibrary(const std::string& folder, bool useRegistry);

// The loading steps proper.
bool VlcLoadFromFolder(const std::string& folder);

// Unloads libVLC (and, with freePlugins, the modules of its plug-in folder).
// True when afterwards no module of the VLC folder remains in the process.
bool VlcUnloadLibrary(bool freePlugins);

// The folder recorded by the VLC installer, or empty.
std::string VlcReadInstallDir();

// Reads one version component at `cursor` (digits, then one '.') and advances
// past it. Null reads 0.
std::uint32_t VlcReadVersionNumber(const char*& cursor);

// 32 or 64 for a PE image of that kind, 0 for anything else, -1 when the file
// cannot be opened.
int PeImageBits(const std::string& fileName);

// The modules of the process that belong to the VLC folder, in the system's
// order; the text has each path followed by CR LF.
void VlcUsedLibraries(int& count, std::string& text);
std::vector<std::string> VlcUsedLibraryPaths();

// Releases, once each, the modules loaded from the VLC plug-in folder.
bool VlcFreePluginModules();

bool IsVistaOrLater();

// The version text of the loaded libVLC; empty when none is loaded.
std::string VlcVersionText();

// The decimal digits among the first five characters of a version text, at most
// three, joined ("2.2.1 ..." gives "221", "1.1.11" gives "111").
std::string VlcVersionDigits(const std::string& versionText);

}  // namespace lumora::vlc
