// Files, folders and the current directory on Windows, through the ANSI calls
// (paths are texts in the ANSI code page, as the host hands them over).
#include "platform/FileSystem.h"

#include <windows.h>

namespace lumora::platform {

const char kPathSeparator = '\\';

// An empty path answers false whatever the attribute query returns.
bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return !path.empty() && attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return !path.empty() && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string WorkingDirectory() {
  // A zero-sized query answers the size needed including the terminator; the second call answers
  // the length without it.
  const DWORD size = GetCurrentDirectoryA(0, nullptr);
  if (size == 0) return {};
  std::string path(size, '\0');
  const DWORD length = GetCurrentDirectoryA(size, path.data());
  // A length not below the first answer means the directory changed between the calls; the text is
  // then empty.
  if (length == 0 || length >= size) return {};
  path.resize(length);
  return path;
}

// Only the first prefix.size() characters of path are compared, both lowered in the ANSI code
// page, so "C:\Data\x" starts with "c:\data"; an empty prefix matches every path.
bool PathStartsWith(const std::string& path, const std::string& prefix) {
  if (prefix.size() > path.size()) return false;
  std::string start = path.substr(0, prefix.size());
  std::string lowerPrefix = prefix;
  if (!start.empty()) CharLowerBuffA(start.data(), static_cast<DWORD>(start.size()));
  if (!lowerPrefix.empty()) CharLowerBuffA(lowerPrefix.data(), static_cast<DWORD>(lowerPrefix.size()));
  return start == lowerPrefix;
}

// An empty path is refused without asking the system.
bool SetWorkingDirectory(const std::string& path) {
  return !path.empty() && SetCurrentDirectoryA(path.c_str()) != 0;
}

}  // namespace lumora::platform
