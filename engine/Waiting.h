// Waiting for libVLC to reach a state, the way the player does it: sleep 10 ms
// at a time until a condition holds, but never longer than a deadline, so that a
// media player that never stops cannot hang the host. Any thread.
#pragma once

#include <chrono>
#include <thread>

namespace lumora {

constexpr std::chrono::milliseconds kStopDeadline{5000};

template <typename Condition>
bool SleepUntil(Condition done, std::chrono::milliseconds deadline = kStopDeadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace lumora
