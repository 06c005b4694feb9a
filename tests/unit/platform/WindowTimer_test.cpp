// Window timers: their messages come through the message loop with the timer's
// id, after what is posted, stop when killed and end with their window. Waits have
// a generous deadline; no test asserts a time.
#include "platform/WindowTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/MessageWindow.h"

namespace lumora::platform {
namespace {

// A message in the user range that the fixture logs beside timer messages, so a test can see where
// the timer's message falls among posted ones.
constexpr unsigned kPosted = kUserMessageBase + 7;

// Pumps the loop in 20 ms slices until done holds, and returns false after 10 seconds so a timer
// that never fires fails its ASSERT instead of hanging the run.
bool LoopUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    RunMessageLoop(20);
  }
  return true;
}

struct Logged {
  unsigned message;
  std::uintptr_t wParam;
};

class WindowTimerTest : public testing::Test {
 protected:
  // Runs before the members are destroyed, so queued messages still reach the callback while
  // window_ and log_ exist; log_ is declared first, so it outlives window_, whose callback writes
  // to it.
  void TearDown() override { PumpPendingMessages(); }
  std::vector<Logged> log_;
  MessageWindow window_{[this](unsigned message, std::uintptr_t wParam, std::intptr_t) -> std::intptr_t {
    if (message == kTimerMessage || message == kPosted) log_.push_back({message, wParam});
    return 0;
  }};
  // Counts the timer messages whose wParam carries the given timer id.
  int TimerMessages(std::uintptr_t id) const {
    int count = 0;
    for (const Logged& l : log_) count += l.message == kTimerMessage && l.wParam == id ? 1 : 0;
    return count;
  }
};

TEST_F(WindowTimerTest, TicksCarryTheIdAndStopWhenKilled) {
  ASSERT_TRUE(SetWindowTimer(window_.Id(), 41, 15));
  ASSERT_TRUE(SetWindowTimer(window_.Id(), 42, 15));
  // RunMessageLoop must wake for a due timer on its own: nothing else is queued.
  ASSERT_TRUE(LoopUntil([this] { return TimerMessages(41) >= 2 && TimerMessages(42) >= 1; }));

  EXPECT_TRUE(KillWindowTimer(window_.Id(), 41));
  EXPECT_FALSE(KillWindowTimer(window_.Id(), 41)) << "no such timer any more";
  // Killing 41 leaves 42 running: over 150 ms a 15 ms timer can tick several times, so 41's count
  // must stay put while 42's grows.
  const int before = TimerMessages(41);
  RunMessageLoop(150);
  EXPECT_EQ(TimerMessages(41), before);
  EXPECT_GT(TimerMessages(42), 1);
  EXPECT_TRUE(KillWindowTimer(window_.Id(), 42));
}

TEST_F(WindowTimerTest, PostedMessagesComeBeforeADueTimer) {
  ASSERT_TRUE(SetWindowTimer(window_.Id(), 5, 10));
  // Spins instead of running the loop, so the 10 ms timer falls due several times while no message
  // is handled; the single pump must then yield exactly one timer message, after both posted ones.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
  while (std::chrono::steady_clock::now() < deadline) {
  }
  PostMessageTo(window_.Id(), kPosted, 1, 0);
  PostMessageTo(window_.Id(), kPosted, 2, 0);
  PumpWindowMessages(window_.Id());
  ASSERT_EQ(log_.size(), 3u) << "one timer message however late the pump";
  EXPECT_EQ(log_[0].message, kPosted);
  EXPECT_EQ(log_[1].message, kPosted);
  EXPECT_EQ(log_[2].message, kTimerMessage);
  KillWindowTimer(window_.Id(), 5);
}

TEST_F(WindowTimerTest, TimersEndWithTheirWindowAndNeedOne) {
  auto other = std::make_unique<MessageWindow>([](unsigned, std::uintptr_t, std::intptr_t) { return 0; });
  const WindowId gone = other->Id();
  // A timer on a window that is then destroyed goes with it: killing it fails, and neither the
  // gone id nor id 0 can take a new timer.
  ASSERT_TRUE(SetWindowTimer(gone, 1, 10));
  other.reset();
  EXPECT_FALSE(KillWindowTimer(gone, 1));
  EXPECT_FALSE(SetWindowTimer(gone, 1, 10));
  EXPECT_FALSE(SetWindowTimer(0, 1, 10));
}

}  // namespace
}  // namespace lumora::platform
