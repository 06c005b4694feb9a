// The start options of a player's libVLC instance, built once from the player's
// settings when the player first needs its instance. Later changes of the
// settings do not reach an instance that exists. Main thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/LibVlc.h"

namespace lumora {

enum class TVideoOutput { voDefault, voWinGdi, voDirectX, voDirect3d, voOpenGl };
enum class TAudioOutput { aoDefault, aoDirectX, aoWaveOut };

// libVLC's module names: "default" (never passed), "wingdi", "directx",
// "direct3d", "opengl"; "default", "directx", "waveout".
std::string_view VideoOutputName(TVideoOutput output);
std::string_view AudioOutputName(TAudioOutput output);

// The player settings that decide the start options.
struct StartSettings {
  std::vector<std::string> startOptions;  // the author's own, one a line
  bool titleShow = false;
  bool spuShow = true;
  bool osdShow = true;
  bool videoOnTop = false;
  bool useOverlay = false;
  bool snapshotPrv = false;
  bool noVideo = false;
  TVideoOutput videoOutput = TVideoOutput::voDefault;
  TAudioOutput audioOutput = TAudioOutput::aoDefault;
};

// Adds, through AddOption (so an option the author gave already is not added
// twice), the author's options, then the fixed ones, then one per setting. The
// title option goes only to libVLC before 2.1.0; later versions show the title
// through the media player.
void AddStartOptions(TLibVlc& libVlc, const StartSettings& settings);

}  // namespace lumora
