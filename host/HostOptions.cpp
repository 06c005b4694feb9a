// The command line of lumora-host.
#include "host/HostOptions.h"

namespace lumora::host {

// Later arguments overwrite earlier ones: a second --plugin replaces the first path, and
// --list-actions may be given more than once.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error) {
  // Resets every field first, so nothing from an earlier parse survives. A failed parse leaves the
  // fields filled up to the argument that failed.
  options = HostOptions{};
  const std::string pluginPrefix = "--plugin=";
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // After "--", every argument is a script name, even "--plugin". An empty argument is also a
    // script. A lone "-" goes on to the option checks and fails as an unknown option.
    if (optionsEnded || arg.empty() || arg[0] != '-') {
      options.scripts.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--list-actions") {
      options.listActions = true;
    } else if (arg == "--plugin" || arg.compare(0, pluginPrefix.size(), pluginPrefix) == 0) {
      if (arg == "--plugin") {
        if (i + 1 == args.size()) {
          error = "--plugin needs a path";
          return false;
        }
        // Takes the next argument whatever it looks like: "--plugin --list-actions" sets the path
        // to "--list-actions".
        options.pluginPath = args[++i];
      } else {
        options.pluginPath = arg.substr(pluginPrefix.size());
      }
      // Catches "--plugin=" and "--plugin """. Both leave an empty path, which would otherwise
      // mean the default plug-in.
      if (options.pluginPath.empty()) {
        error = "--plugin needs a path";
        return false;
      }
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  return true;
}

}  // namespace lumora::host
