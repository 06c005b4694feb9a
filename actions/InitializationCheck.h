// The check at the start of most action handlers. Main thread.
#pragma once

namespace lumora {

// The plug-in is initialised when its flag is set, libVLC is loaded and the
// player registry exists. When it is not and `report` is set, error code 1 is
// reported.
bool CheckInitialized(bool report = true);

}  // namespace lumora
