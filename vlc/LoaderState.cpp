#include "vlc/LoaderState.h"

namespace lumora::vlc {

// When the host unloads the plug-in with libVLC still loaded, the handles'
// owners release libvlc and libvlccore with it.
LoaderState& Loader() {
  static LoaderState state;
  return state;
}

}  // namespace lumora::vlc
