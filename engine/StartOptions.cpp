/*
 * Builds libVLC's start options from the plug-in's settings and maps the video and audio output
 * choices to libVLC module names. AddStartOptions adds, in order, the author's own options, the
 * fixed options, the on/off switches and then the output choices. The name functions answer
 * "default" for the default choice, and AddStartOptions passes an output only when something other
 * than the default is chosen or, for video, when the platform supplies one.
 */
#include "engine/StartOptions.h"

#include <algorithm>

#include "platform/VlcInstallation.h"

namespace lumora {
namespace {

constexpr std::uint32_t kTitleOnPlayerVersion = 0x020100;  // 2.1.0

// No configuration file, no second process, no interface and no log: the
// plug-in keeps none of them.
constexpr const char* kFixedOptions[] = {"--ignore-config", "--no-one-instance", "--intf=dummy", "--quiet",
                                         "--drop-late-frames"};

// Picks the option for a boolean setting, such as "--osd" or "--no-osd".
const char* Switch(bool on, const char* onOption, const char* offOption) { return on ? onOption : offOption; }

// Whether the author's own options already choose a video output.
bool NamesVideoOutput(const std::vector<std::string>& options) {
  // This is a prefix test, so "--vout=direct3d" counts.
  return std::any_of(options.begin(), options.end(),
                     [](const std::string& option) { return option.rfind("--vout", 0) == 0; });
}

}  // namespace

std::string_view VideoOutputName(TVideoOutput output) {
  switch (output) {
    case TVideoOutput::voWinGdi:
      return "wingdi";
    case TVideoOutput::voDirectX:
      return "directx";
    case TVideoOutput::voDirect3d:
      return "direct3d";
    case TVideoOutput::voOpenGl:
      return "opengl";
    case TVideoOutput::voDefault:
      break;
  }
  return "default";
}

std::string_view AudioOutputName(TAudioOutput output) {
  switch (output) {
    case TAudioOutput::aoDirectX:
      return "directx";
    case TAudioOutput::aoWaveOut:
      return "waveout";
    case TAudioOutput::aoDefault:
      break;
  }
  return "default";
}

void AddStartOptions(TLibVlc& libVlc, const StartSettings& settings) {
  // The author's options come first, ahead of every option added below.
  for (const std::string& option : settings.startOptions) libVlc.AddOption(option);
  for (const char* option : kFixedOptions) libVlc.AddOption(option);
  // For libVLC 2.1.0 and later, the title switch is left out of the start options.
  if (libVlc.Version() < kTitleOnPlayerVersion) {
    libVlc.AddOption(Switch(settings.titleShow, "--video-title-show", "--no-video-title-show"));
  }
  libVlc.AddOption(Switch(settings.spuShow, "--spu", "--no-spu"));
  libVlc.AddOption(Switch(settings.osdShow, "--osd", "--no-osd"));
  libVlc.AddOption(Switch(settings.videoOnTop, "--video-on-top", "--no-video-on-top"));
  libVlc.AddOption(Switch(settings.useOverlay, "--overlay", "--no-overlay"));
  libVlc.AddOption(Switch(settings.snapshotPrv, "--snapshot-preview", "--no-snapshot-preview"));
  if (settings.noVideo) libVlc.AddOption("--no-video");
  if (settings.videoOutput != TVideoOutput::voDefault) {
    libVlc.AddOption("--vout=" + std::string(VideoOutputName(settings.videoOutput)));
  } else if (platform::kDefaultVideoOutputs[0] != '\0' && !NamesVideoOutput(libVlc.Options())) {
    libVlc.AddOption(std::string("--vout=") + platform::kDefaultVideoOutputs);
  }
  if (settings.audioOutput != TAudioOutput::aoDefault) {
    libVlc.AddOption("--aout=" + std::string(AudioOutputName(settings.audioOutput)));
  }
}

}  // namespace lumora
