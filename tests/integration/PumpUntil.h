// Waiting in the integration tests: the host's message loop runs until a
// condition holds, with a deadline, so that a notification that never comes
// fails the test instead of hanging it. Main thread of the test.
#pragma once

#include <chrono>
#include <functional>

#include "platform/MessageWindow.h"

namespace lumora::test {

// Runs the message loop until `done` holds; false when the deadline passed.
inline bool PumpUntil(const std::function<bool()>& done, int milliseconds = 10000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    platform::RunMessageLoop(20);
  }
  return true;
}

}  // namespace lumora::test
