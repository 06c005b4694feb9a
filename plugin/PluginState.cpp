#include "plugin/PluginState.h"

#include "plugin/ErrorReporter.h"

namespace lumora {

PluginState& State() {
  static PluginState state;
  return state;
}

bool CheckInitialized(bool report) {
  if (State().initialized) return true;
  if (report) ReportErrorCode(ErrorCode::kNotInitialized);
  return false;
}

void ShutDownPlugin() {
  if (!State().initialized) return;
  State().initialized = false;
}

}  // namespace lumora
