// The libVLC function table: one slot per libVLC entry point, named and typed as
// libVLC's own headers declare it (libVLC's calling convention: the caller
// removes the arguments). Nothing else in the plug-in looks a libVLC name up.
//
// Required slots (groups 0 and 1) are null while unbound and may be called only
// while libVLC is loaded. Optional slots (groups 2 to 7, entry points that
// appeared in later libVLC releases) hold a stand-by function while unbound: it
// ignores its arguments and returns a neutral value (null, 0, -1 or 0.0), so an
// optional slot may always be called once the table has been reset.
//
// Threads: written on the main thread by the loader while no player exists;
// otherwise only read, from whichever thread calls libVLC.
#pragma once

#include <cstdint>

#include "vlc/LibVlcHeaders.h"

namespace lumora::vlc {

// Several of the names are deprecated in libVLC 3; naming their types is no use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
struct FunctionTable {
#define LUMORA_VLC_FUNCTION(group, name, neutral) decltype(&::name) name = nullptr;
#include "vlc/VlcFunctions.def"
#undef LUMORA_VLC_FUNCTION
};
#pragma GCC diagnostic pop

// The module-level table: Vlc().libvlc_media_player_play(player).
FunctionTable& Vlc();

// Every required slot to null, every optional slot to its stand-by function.
void VlcResetFunctions();

// Looks `name` up among the exports of the loaded libvlc (never libvlccore) and
// stores it in its slot, null when absent. An absent name sets the loader's
// error to code 9 naming it, and the answer is false.
bool VlcBindFunction(const char* name);

// Binds groups 1 to 7 in order for the loaded version: a group whose threshold
// the version does not reach ends the binding with success, leaving it and the
// later groups on stand-by; the first absent name of a reached group ends it
// with failure (code 9).
bool VlcBindFunctionGroups(std::uint32_t version);

// Attaches a media player's video output to a window.
void VlcSetHwnd(libvlc_media_player_t* player, void* window);

// Facts about the table, for the loader and the tests.
struct FunctionInfo {
  int group;
  const char* name;
  bool bound;  // holds the library's entry point (not null, not its stand-by)
};
int FunctionCount();
FunctionInfo FunctionAt(int index);

}  // namespace lumora::vlc
