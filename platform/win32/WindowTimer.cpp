// Window timers on Windows: SetTimer and KillTimer without a callback, so the
// timer messages reach the window's procedure.
#include "platform/WindowTimer.h"

#include <windows.h>

namespace lumora::platform {

bool SetWindowTimer(WindowId window, std::uintptr_t timerId, unsigned interval) {
  if (window == 0) return false;  // a null window would make a thread timer with a new id
  return SetTimer(reinterpret_cast<HWND>(window), timerId, interval, nullptr) != 0;
}

bool KillWindowTimer(WindowId window, std::uintptr_t timerId) {
  if (window == 0) return false;
  return KillTimer(reinterpret_cast<HWND>(window), timerId) != FALSE;
}

}  // namespace lumora::platform
