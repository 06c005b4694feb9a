// lumora-host as a program: options, scripts, plug-in, run, exit status.
//   0  every script ran to its end
//   1  the plug-in cannot be loaded, the host cannot start, or the plug-in
//      called a forbidden callback (this wins over a script error: it is the
//      plug-in's fault)
//   2  a script error (the message on stderr names the script and line) or a
//      usage error
// Scripts are read and parsed before the plug-in is loaded, so a syntax error
// never needs a plug-in. Main thread.
#pragma once

#include <string>
#include <vector>

namespace lumora::host {

constexpr int kExitOk = 0;
constexpr int kExitPluginFailure = 1;
constexpr int kExitScriptError = 2;

// `args` without the program name. Writes the transcript to stdout, messages to stderr.
int RunHostProgram(const std::vector<std::string>& args);

}  // namespace lumora::host
