// The screen on Linux: one virtual monitor, and the cursor's display count alone.
#include "platform/Screen.h"

#include <atomic>

namespace lumora::platform {

Bounds MonitorBounds(WindowId) { return Bounds{0, 0, 1280, 1024}; }

int ShowCursor(bool show) {
  static std::atomic<int> count{0};
  return show ? ++count : --count;
}

}  // namespace lumora::platform
