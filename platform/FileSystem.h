// Files, folders and the process's current directory, as the libVLC loader needs
// them. Paths are 8-bit texts in the ANSI code page (UTF-8 on Linux). Main thread.
#pragma once

#include <string>

namespace lumora::platform {

// The separator between a folder and a name: '\' on Windows, '/' on Linux.
extern const char kPathSeparator;

// True for an existing file; a directory of that name does not count.
bool FileExists(const std::string& path);

// True for an existing directory.
bool DirectoryExists(const std::string& path);

// The process's current directory; empty when it cannot be read.
std::string WorkingDirectory();

// Whether `path` begins with `prefix`, compared as this system compares paths:
// letters without regard to case on Windows (in the ANSI code page), exactly on
// Linux. A plain text test: C:\VLC is a prefix of C:\VLC2\x.dll.
bool PathStartsWith(const std::string& path, const std::string& prefix);

// Makes `path` the process's current directory. False when the system refuses.
bool SetWorkingDirectory(const std::string& path);

}  // namespace lumora::platform
