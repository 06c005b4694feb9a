#include "vlc/VlcLoader.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/ProcessThreads.h"
#include "platform/ResourceText.h"
#include "platform/VlcInstallation.h"
#include "plugin/ResourceStrings.h"
#include "resources/TextIds.h"
#include "vlc/FunctionTable.h"

namespace lumora::vlc {
namespace {

constexpr std::uint32_t kMinimumVersion = 0x10100;  // 1.1.0

void Fail(std::int32_t code, const std::string& message) {
  Loader().libVlcLastErrorCode = code;
  Loader().libVlcLastError = message;
}

std::string Text(unsigned id) { return platform::LoadResourceText(id); }

// Restores the current directory that the load replaced, if it replaced one.
class WorkingDirectoryGuard {
 public:
  void SwitchTo(const std::string& folder) {
    const std::string current = platform::WorkingDirectory();
    if (current == folder) return;
    remembered_ = current;
    switched_ = true;
    platform::SetWorkingDirectory(folder);
  }
  void Restore() {
    if (switched_) platform::SetWorkingDirectory(remembered_);
    switched_ = false;
  }
  ~WorkingDirectoryGuard() { Restore(); }

 private:
  std::string remembered_;
  bool switched_ = false;
};

std::uint32_t LittleEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

// Releases libvlccore, trying again a few times: while libVLC's own threads wind
// down the system may still refuse for a moment.
void ReleaseCore() {
  std::string error;
  int errorCode = 0;
  for (int budget = 100; !Loader().libVlcCoreHandle.Release(&error, &errorCode) && budget > 0; budget -= 10) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (Loader().libVlcCoreHandle.IsLoaded()) Fail(errorCode, error);
}

// libVLC 3 ends some of its threads detached (its background workers, the
// preparser's among them): libvlc_release returns once such a thread has said it
// is done, while the thread still returns through libvlccore's code. Unmapping
// libvlccore under it crashes the host (seen about once in two hundred cycles of
// a tag read and qvVlcFree). So the unload first waits until the process is back
// to the threads it had before libVLC was loaded. Threads the host started since
// then would keep the count up for good: the wait also ends once the count has
// held still for kThreadsSettled, and in any case after kThreadsWaitLimit.
void WaitForDetachedLibVlcThreads() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kThreadsSettled = std::chrono::milliseconds(50);
  constexpr auto kThreadsWaitLimit = std::chrono::seconds(1);
  const int before = Loader().threadsBeforeLoad;
  const Clock::time_point start = Clock::now();
  Clock::time_point changed = start;
  for (int count = platform::ProcessThreadCount(); before >= 0 && count > before;) {
    const Clock::time_point now = Clock::now();
    if (now - changed >= kThreadsSettled || now - start >= kThreadsWaitLimit) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const int next = platform::ProcessThreadCount();
    if (next != count) changed = Clock::now();
    count = next;
  }
}

}  // namespace

bool VlcLoadLibrary(const std::string& folder, bool useRegistry) {
  if (IsLibVlcLoaded()) return false;
  bool loaded = false;
  if (useRegistry) {
    const std::string installDir = VlcReadInstallDir();
    if (installDir.empty()) {
      Fail(LoaderError::kNotInstalled, Text(text::kLoaderNotInstalled));
    } else {
      loaded = VlcLoadFromFolder(installDir);
    }
  } else {
    loaded = VlcLoadFromFolder(folder);
  }
  if (!loaded) VlcUnloadLibrary(true);
  return loaded;
}

bool VlcLoadFromFolder(const std::string& folder) {
  LoaderState& loader = Loader();
  if (IsLibVlcLoaded()) return false;
  loader.libVlcLastError.clear();
  loader.libVlcLastErrorCode = LoaderError::kNone;
  loader.libVlcDir.clear();
  loader.threadsBeforeLoad = platform::ProcessThreadCount();

  if (!platform::DirectoryExists(folder)) {
    Fail(LoaderError::kBadFolder, Text(text::kLoaderBadFolder));
    return false;
  }
  std::string dir = folder;
  while (!dir.empty() && dir.back() == platform::kPathSeparator) dir.pop_back();
  loader.libVlcDir = dir;

  loader.libVlcPath = dir + platform::kPathSeparator + platform::kLibVlcFileName;
  const std::string corePath = dir + platform::kPathSeparator + platform::kLibVlcCoreFileName;
  for (const char* required : {platform::kLibVlcFileName, platform::kLibVlcCoreFileName}) {
    if (!platform::FileExists(dir + platform::kPathSeparator + required)) {
      loader.libVlcPath.clear();
      Fail(LoaderError::kLibraryMissing, FormatMessageText(Text(text::kLoaderLibraryMissing), required));
      return false;
    }
  }

  // libvlc finds libvlccore and its other companions in its own folder.
  WorkingDirectoryGuard workingDirectory;
  workingDirectory.SwitchTo(dir);
  if (PeImageBits(loader.libVlcPath) == 64) {
    Fail(LoaderError::kNot32Bit, Text(text::kLoaderOnly32Bit));
    return false;
  }
  loader.libVlcCoreHandle = platform::DynamicModule::Load(corePath);
  std::string loadError;
  loader.libVlcHandle = platform::DynamicModule::Load(loader.libVlcPath, &loadError);
  workingDirectory.Restore();

  if (!loader.libVlcHandle.IsLoaded()) {
    std::string message = Text(text::kLoaderLoadFailed);
    if (!loadError.empty()) message += "\r" + loadError;
    Fail(LoaderError::kLoadFailed, message);
    return false;
  }

  VlcResetFunctions();
  if (!VlcBindFunction("libvlc_get_version")) {
    Fail(LoaderError::kNoVersion, Text(text::kLoaderNoVersion));
    return false;
  }
  const char* cursor = Vlc().libvlc_get_version();
  const std::uint32_t major = VlcReadVersionNumber(cursor) & 0xFF;
  const std::uint32_t minor = VlcReadVersionNumber(cursor) & 0xFF;
  const std::uint32_t patch = VlcReadVersionNumber(cursor) & 0xFF;
  loader.libVlcVersion = major << 16 | minor << 8 | patch;
  if (loader.libVlcVersion < kMinimumVersion) {
    Fail(LoaderError::kNone, Text(text::kLoaderVersionPrefix) + std::to_string(major) + "." + std::to_string(minor) +
                                 "." + std::to_string(patch) + ", " + Text(text::kLoaderMinimumVersion));
    return false;
  }
  return VlcBindFunctionGroups(loader.libVlcVersion);
}

bool VlcUnloadLibrary(bool freePlugins) {
  LoaderState& loader = Loader();
  if (IsLibVlcLoaded()) {
    WaitForDetachedLibVlcThreads();
    VlcResetFunctions();
    if (freePlugins) VlcFreePluginModules();
    std::string error;
    int errorCode = 0;
    if (!loader.libVlcHandle.Release(&error, &errorCode)) {
      Fail(errorCode, error);
    } else {
      ReleaseCore();
      if (freePlugins) VlcFreePluginModules();
    }
  } else {
    // A load that failed after libvlccore was taken (libvlc itself did not load)
    // must not leave the core behind in the host's process.
    ReleaseCore();
  }
  int count = 0;
  std::string text;
  VlcUsedLibraries(count, text);
  if (count != 0) return false;
  loader.libVlcPath.clear();
  loader.libVlcVersion = 0;
  return true;
}

std::string VlcReadInstallDir() { return platform::ReadVlcInstallDir(); }

std::uint32_t VlcReadVersionNumber(const char*& cursor) {
  if (cursor == nullptr) return 0;
  std::uint32_t value = 0;
  while (*cursor >= '0' && *cursor <= '9') {
    value = value * 10 + static_cast<std::uint32_t>(*cursor - '0');
    ++cursor;
  }
  if (*cursor == '.') ++cursor;
  return value;
}

int PeImageBits(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return -1;
  unsigned char dosHeader[64];
  if (!file.read(reinterpret_cast<char*>(dosHeader), sizeof dosHeader) || LittleEndian(dosHeader, 2) != 0x5A4D) {
    return 0;
  }
  const std::uint32_t headerOffset = LittleEndian(dosHeader + 0x3C, 4);
  if (!file.seekg(headerOffset) || static_cast<std::uint32_t>(file.tellg()) != headerOffset) return 0;
  unsigned char peHeader[6];
  if (!file.read(reinterpret_cast<char*>(peHeader), sizeof peHeader) || LittleEndian(peHeader, 4) != 0x4550) return 0;
  switch (LittleEndian(peHeader + 4, 2)) {
    case 0x014C:
      return 32;
    case 0x0200:
    case 0x0284:
    case 0x8664:
      return 64;
    default:
      return 0;
  }
}

std::vector<std::string> VlcUsedLibraryPaths() {
  std::vector<std::string> used;
  for (std::string& path : platform::LoadedModulePaths()) {
    if (platform::IsVlcFolderModule(path, Loader().libVlcDir)) used.push_back(std::move(path));
  }
  return used;
}

void VlcUsedLibraries(int& count, std::string& text) {
  const std::vector<std::string> used = VlcUsedLibraryPaths();
  count = static_cast<int>(used.size());
  text.clear();
  for (const std::string& path : used) text += path + "\r\n";
}

bool VlcFreePluginModules() {
  if (Loader().libVlcDir.empty()) return true;
  const std::string prefix = Loader().libVlcDir + platform::kPathSeparator + platform::kVlcPluginFolder;
  for (const std::string& path : platform::LoadedModulePaths()) {
    if (platform::PathStartsWith(path, prefix)) platform::ReleaseLoadedModuleOnce(path);
  }
  return true;
}

bool IsVistaOrLater() { return platform::IsVistaOrLater(); }

std::string VlcVersionText() {
  if (!IsLibVlcLoaded() || Vlc().libvlc_get_version == nullptr) return {};
  const char* version = Vlc().libvlc_get_version();
  return version == nullptr ? std::string() : std::string(version);
}

std::string VlcVersionDigits(const std::string& versionText) {
  std::string digits;
  for (std::size_t i = 0; i < versionText.size() && i < 5 && digits.size() < 3; ++i) {
    if (versionText[i] >= '0' && versionText[i] <= '9') digits += versionText[i];
  }
  return digits;
}

}  // namespace lumora::vlc
