// The sanitizer build's leak check and what libVLC 3 itself leaves behind, so that
// the check reports only what the plug-in loses. Include it in the integration
// tests that parse, play or save through the real libVLC. (Without the sanitizer
// nothing here has any effect.)
//
//  - libvlc_media_save_meta loses the file path it makes with vlc_uri2path, once
//    per call: suppressed by name.
//  - libVLC's plug-ins bring in system libraries that hold memory only through
//    their static data: FFmpeg's libavcodec and what it uses (the OpenMP runtime
//    among them), pixman, and ALSA's library with its parsed configuration (the
//    audio output's). libVLC unloads its plug-ins, and those libraries with them,
//    when its last instance is released; the check then no longer sees that data
//    and reports the memory as lost, from an "<unknown module>", which no
//    suppression can name. (With nothing ever unloaded, a soak of hundreds of
//    players' lives reports no leak at all.) HoldLibVlcCompanions keeps them
//    loaded for the rest of the process; call it before libVLC first parses or
//    plays anything.
//
// Main thread of the test.
#pragma once

#include <vector>

#include "platform/DynamicModule.h"
#include "vlc/LoaderState.h"
#include "vlc/VlcLoader.h"

// Read by the leak check at exit; one definition for the whole program.
extern "C" inline __attribute__((used)) const char* __lsan_default_suppressions() { return "leak:vlc_uri2path\n"; }

namespace lumora::test {

// Loads the installed libVLC once for the rest of the test program, and keeps it
// mapped even past the loader's own release at exit. Tests that parse, save or
// play keep it loaded instead of unloading it after each test: libVLC 3's
// synchronous parse returns while its preparser thread is still winding down.
// The loader waits for such threads before it unloads (the loader's own tests
// exercise that, RealLibVlc.FreeingRightAfterATagRead... among them); these tests
// are about media, not unloading.
inline bool KeepLibVlcLoaded() {
  if (vlc::IsLibVlcLoaded()) return true;
  if (!vlc::VlcLoadLibrary("", true)) return false;
  // Extra references, never released, so that no unload unmaps libVLC.
  static const std::vector<platform::DynamicModule>* const held = [] {
    auto* modules = new std::vector<platform::DynamicModule>;
    modules->push_back(platform::DynamicModule::Load(vlc::Loader().libVlcPath));
    return modules;
  }();
  static_cast<void>(held);
  return true;
}

inline void HoldLibVlcCompanions() {
  // Held through a pointer that is never deleted, so that nothing releases them at
  // exit before the leak check runs. A library missing on the machine is skipped.
  static const std::vector<platform::DynamicModule>* const held = [] {
    auto* modules = new std::vector<platform::DynamicModule>;
    for (const char* name : {"libgomp.so.1", "libpixman-1.so.0", "libavcodec.so.59", "libasound.so.2"}) {
      platform::DynamicModule module = platform::DynamicModule::Load(name);
      if (module.IsLoaded()) modules->push_back(std::move(module));
    }
    return modules;
  }();
  static_cast<void>(held);
}

}  // namespace lumora::test
