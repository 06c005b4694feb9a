// The command line of lumora-host:
//   lumora-host [--plugin PATH] [--list-actions] [--] [SCRIPT ...]
// "--plugin=PATH" works too; "--" ends the options so that a script name may
// start with '-'. Any thread.
#pragma once

#include <string>
#include <vector>

namespace lumora::host {

constexpr const char* kUsage = "usage: lumora-host [--plugin PATH] [--list-actions] [SCRIPT ...]";

struct HostOptions {
  std::string pluginPath;  // empty: the default plug-in beside lumora-host
  bool listActions = false;
  std::vector<std::string> scripts;
};

// The options in `args` (without the program name). On a usage error returns
// false and sets `error`.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error);

}  // namespace lumora::host
