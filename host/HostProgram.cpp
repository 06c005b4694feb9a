// lumora-host as a program. The default plug-in file name comes from the build
// (LUMORA_DEFAULT_PLUGIN_NAME: the name the plug-in target gets on this system).
#include "host/HostProgram.h"

#include <cstdio>
#include <stdexcept>

#include "host/Host.h"
#include "host/HostCallbacks.h"
#include "host/HostOptions.h"
#include "host/PluginModule.h"
#include "host/Publication.h"
#include "host/ScriptError.h"
#include "host/Transcript.h"
#include "platform/DynamicModule.h"

namespace lumora::host {
namespace {

// Flushes so that the message is written out at this point, whatever buffering stderr has.
void Complain(const std::string& text) {
  std::fprintf(stderr, "lumora-host: %s\n", text.c_str());
  std::fflush(stderr);
}

// The plug-in built beside lumora-host.
std::string DefaultPluginPath() {
  // The module path the platform reports for the address of RunHostProgram's code.
  const std::string self = platform::ModulePathOf(reinterpret_cast<const void*>(&RunHostProgram));
  const std::size_t slash = self.find_last_of("/\\");
  // Keeps the trailing separator: "C:\bin\lumora-host.exe" gives "C:\bin\" followed by the plug-in
  // name. A path without a separator gives the bare name.
  const std::string folder = slash == std::string::npos ? std::string() : self.substr(0, slash + 1);
  return folder + LUMORA_DEFAULT_PLUGIN_NAME;
}

int RunPublication(const PluginEntryPoints& plugin, const Publication& publication, bool listActions) {
  Transcript transcript(stdout);
  Host host(plugin, publication, transcript, listActions);
  int status = kExitOk;
  // If Start throws, the function returns status 1 without calling Shutdown.
  try {
    host.Start();
  } catch (const std::runtime_error& e) {
    Complain(std::string("the host cannot start: ") + e.what());
    return kExitPluginFailure;
  }
  // A ScriptError from either CheckScripts or RunScripts skips RunScripts or its remaining
  // scripts, but Shutdown below still runs.
  try {
    host.CheckScripts();
    host.RunScripts();
  } catch (const ScriptError& e) {
    Complain(e.what());
    status = kExitScriptError;
  }
  host.Shutdown();
  // A callback violation turns any status, even 2, into 1.
  return CallbackViolationSeen() ? kExitPluginFailure : status;
}

}  // namespace

int RunHostProgram(const std::vector<std::string>& args) {
  HostOptions options;
  std::string usageError;
  // A usage error prints the message and then the usage line, and exits with status 2 before any
  // file is read.
  if (!ParseHostOptions(args, options, usageError)) {
    Complain(usageError);
    std::fprintf(stderr, "%s\n", kUsage);
    return kExitScriptError;
  }
  try {
    Publication publication;
    // Loads the files in command-line order; the first that fails to read or parse ends the run.
    for (const std::string& script : options.scripts) publication.LoadFile(script);
    // The plug-in is declared inside the try block, so it is destroyed at the return, after the
    // Host and Transcript of RunPublication are gone.
    const PluginModule plugin =
        PluginModule::Load(options.pluginPath.empty() ? DefaultPluginPath() : options.pluginPath);
    return RunPublication(plugin.EntryPoints(), publication, options.listActions);
  } catch (const ScriptError& e) {
    Complain(e.what());
    return kExitScriptError;
  } catch (const PluginLoadError& e) {
    Complain(e.what());
    return kExitPluginFailure;
  } catch (const std::exception& e) {
    Complain(e.what());
    return kExitPluginFailure;
  }
}

}  // namespace lumora::host
