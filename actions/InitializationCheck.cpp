/*
 * Answers true only when all three hold: the state flag is set, libVLC is loaded and the player
 * registry exists; none alone is enough.
 */
#include "actions/InitializationCheck.h"

#include "players/DorVlc.h"
#include "plugin/ErrorReporter.h"
#include "plugin/PluginState.h"
#include "vlc/LoaderState.h"

namespace lumora {

bool CheckInitialized(bool report) {
  if (State().initialized && vlc::IsLibVlcLoaded() && DorVlc() != nullptr) return true;
  if (report) ReportErrorCode(ErrorCode::kNotInitialized);
  return false;
}

}  // namespace lumora
