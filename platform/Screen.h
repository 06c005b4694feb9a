// The screen as the full-screen display needs it: the monitor a window is on, and
// the cursor's display count.
//
// Threads: main thread only (the display count belongs to the thread on Windows).
#pragma once

#include "platform/MessageWindow.h"
#include "platform/Window.h"

namespace lumora::platform {

// The bounds, in screen coordinates, of the monitor `window` is on (the nearest
// one; the primary one for 0). Linux has one virtual 1280 x 1024 monitor.
Bounds MonitorBounds(WindowId window);

// Raises (show) or lowers the cursor's display count and answers the new count;
// the cursor shows while the count is 0 or more. Linux keeps only the count.
int ShowCursor(bool show);

}  // namespace lumora::platform
