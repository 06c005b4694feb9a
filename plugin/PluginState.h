// The plug-in's module-level flags: initialized, and ShowErrors. Empty when the
// library loads. Main thread only.
#pragma once

namespace lumora {

struct PluginState {
  bool initialized = false;  // set by a successful qvVlcInit, cleared once libVLC is unloaded
  bool showErrors = false;   // also write error codes into the host variable LastError
};

PluginState& State();

}  // namespace lumora
