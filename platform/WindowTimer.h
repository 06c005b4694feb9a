// Window timers: a window that has one receives kTimerMessage (WM_TIMER) with the
// timer's id as the first word, through the message loop, about every `interval`
// milliseconds. As on Windows, a timer message is made only when nothing posted
// is waiting for that window, at most one is due per timer at a time, and a
// window's timers end with the window.
//
// Threads: main thread only (the thread that pumps the window's messages).
#pragma once

#include <cstdint>

#include "platform/MessageWindow.h"

namespace lumora::platform {

constexpr unsigned kTimerMessage = 0x113;  // WM_TIMER

// Starts, or restarts with the new interval, the timer `timerId` of `window`.
// Intervals below 10 ms run at 10 ms, as on Windows. False when the window does
// not exist or the system refuses.
bool SetWindowTimer(WindowId window, std::uintptr_t timerId, unsigned interval);

// Stops the timer; false when the window has no such timer.
bool KillWindowTimer(WindowId window, std::uintptr_t timerId);

}  // namespace lumora::platform
