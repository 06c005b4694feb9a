// The plug-in's module-level state: initialized, and the ShowErrors flag. Empty
// when the library loads. Main thread only.
#pragma once

namespace lumora {

struct PluginState {
  bool initialized = false;  // set by a successful qvVlcInit
  bool showErrors = false;   // also write error codes into the host variable LastError
};

PluginState& State();

// The initialization check at the start of most handlers. When the plug-in is not
// initialized and `report` is set, error code 1 is reported.
bool CheckInitialized(bool report = true);

// The host's shutdown notice (and qvVlcFree): everything the initialization made
// is released and the plug-in is no longer initialized. Nothing is reported.
void ShutDownPlugin();

}  // namespace lumora
