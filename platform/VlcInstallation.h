// Where this system keeps libVLC and how its files are named. The loader's
// algorithm is the same on every system; these are the facts that differ.
// Any thread for the constants; main thread for the functions.
#pragma once

#include <string>

namespace lumora::platform {

// File names in a VLC folder: libvlc.dll and libvlccore.dll on Windows,
// libvlc.so.5 and libvlccore.so.9 on Linux.
extern const char kLibVlcFileName[];
extern const char kLibVlcCoreFileName[];

// The folder of libVLC's plug-in modules, relative to the VLC folder: "plugins"
// on Windows; "vlc/plugins" on Linux, where libVLC sits in the system's library
// folder and keeps its modules in a subfolder named after it.
extern const char kVlcPluginFolder[];

// The folder the VLC installer recorded (Windows: the InstallDir value of
// HKLM\Software\VideoLAN\VLC, the 64-bit view tried second); on Linux the folder
// of the system's libvlc.so.5 among the dynamic linker's library folders. Empty
// when there is none.
std::string ReadVlcInstallDir();

// Whether a module path counts as one of the VLC folder's modules. On Windows a
// plain prefix test without regard to case (so C:\VLC also claims C:\VLC2). On
// Linux the VLC folder is the system's library folder, shared with every other
// library: only the libvlc files and the VLC plug-in folder count. An empty
// folder claims nothing.
bool IsVlcFolderModule(const std::string& modulePath, const std::string& vlcDir);

// Whether libVLC can draw into the plug-in's windows. On Windows it draws into a
// window handle it is given; the Linux build's windows are in-process stand-ins
// that libVLC cannot draw into, so there libVLC keeps its video output to itself.
extern const bool kLibVlcDrawsIntoPluginWindows;

// The video outputs libVLC should choose among when the player names none
// ("--vout=" value); empty where libVLC's own choice is right. On Linux libVLC's
// own choice without an X display is a terminal renderer that would draw into
// the host's standard output, so there it is limited to X11 or no display.
extern const char kDefaultVideoOutputs[];

// The Windows version query succeeds and its major version is above 5 (Vista or
// later). True on Linux.
bool IsVistaOrLater();

}  // namespace lumora::platform
