// The screen on Windows: the monitor from MonitorFromWindow, the cursor's display
// count from ShowCursor.
#include "platform/Screen.h"

#include <windows.h>

namespace lumora::platform {

Bounds MonitorBounds(WindowId window) {
  HMONITOR monitor = MonitorFromWindow(reinterpret_cast<HWND>(window), MONITOR_DEFAULTTONEAREST);
  if (window == 0) monitor = MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) {
    return Bounds{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  const RECT& r = info.rcMonitor;
  return Bounds{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

int ShowCursor(bool show) { return ::ShowCursor(show ? TRUE : FALSE); }

}  // namespace lumora::platform
