// Files, folders and the current directory on Linux (stat, getcwd, chdir).
#include "platform/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

namespace lumora::platform {

const char kPathSeparator = '/';

// stat follows symbolic links, so a link to a regular file counts as a file; devices, sockets and
// pipes count too, since only directories are excluded.
bool FileExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string WorkingDirectory() {
  std::string path(4096, '\0');
  // When the path and its terminating zero need more than 4096 bytes, getcwd fails and the result
  // is empty.
  if (getcwd(path.data(), path.size()) == nullptr) return {};
  path.resize(path.find('\0'));
  return path;
}

bool PathStartsWith(const std::string& path, const std::string& prefix) {
  // A plain text match: "/usr/lib" also matches "/usr/library"; an empty prefix always matches.
  return path.compare(0, prefix.size(), prefix) == 0;
}

bool SetWorkingDirectory(const std::string& path) { return !path.empty() && chdir(path.c_str()) == 0; }

}  // namespace lumora::platform
