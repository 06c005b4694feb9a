// The libVLC loader's state: one per process, empty when the plug-in library is
// loaded. libVLC is either loaded once for the whole plug-in or not at all.
// Main thread only; written only while no player exists.
#pragma once

#include <cstdint>
#include <string>

#include "platform/DynamicModule.h"

namespace lumora::vlc {

struct LoaderState {
  std::string libVlcDir;   // the VLC folder in use, without trailing separators
  std::string libVlcPath;  // libVlcDir + separator + the libvlc file name
  std::uint32_t libVlcVersion = 0;  // major * 65536 + minor * 256 + patch; 0 when none
  platform::DynamicModule libVlcHandle;      // held exactly while libVLC counts as loaded
  platform::DynamicModule libVlcCoreHandle;  // held from the load until the unload releases it
  std::string libVlcLastError;               // message of the last failure
  std::int32_t libVlcLastErrorCode = 0;      // -1 at the start of every attempt and after a success
  int threadsBeforeLoad = -1;                // the process's threads just before the load; -1 unknown
};

LoaderState& Loader();

inline bool IsLibVlcLoaded() { return Loader().libVlcHandle.IsLoaded(); }

}  // namespace lumora::vlc
