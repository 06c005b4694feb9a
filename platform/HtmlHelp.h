// Compiled HTML help (".chm") through the system's HTML Help control, and the
// folder of the plug-in's own module, where its help file lives.
//
// On Windows the HTML Help control ("HHCtrl.ocx") is loaded on the first help
// request, never imported, so that the plug-in loads where it is missing; when
// the module is unloaded, every help window it opened is closed. On Linux there
// is no HTML Help: every request answers false.
//
// Threads: ShowHtmlHelpContext main thread only (the help window belongs to the
// calling thread); PluginModuleFolder any thread.
#pragma once

#include <string>

namespace lumora::platform {

// Shows the topic mapped to `context` in `chmFile`. A file name without a folder
// is taken from PluginModuleFolder(). False when HTML Help is missing, the file
// is not a ".chm" (letter case ignored), or HTML Help opened no window (a missing
// file, an unknown context).
bool ShowHtmlHelpContext(const std::string& chmFile, int context);

// The folder of the module holding the platform code, with a trailing separator:
// on Windows the plug-in's DLL itself (or the test program that links the
// platform); on Linux the platform's shared library, which sits beside the
// plug-in. Empty when the system cannot tell.
std::string PluginModuleFolder();

}  // namespace lumora::platform
