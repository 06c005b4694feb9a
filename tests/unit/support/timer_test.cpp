// Timers in both modes: ticking and stopping, interval 0, switching modes,
// destruction (also from inside OnTimer and while a high-resolution tick waits for
// the main thread), and the shared window of the low-resolution timers. Ticks come
// through the host's loop (RunMessageLoop). No test asserts a count or a time:
// "at least one tick within a generous wait" and "no tick after stopping".
#include "support/BassTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/MessageWindow.h"
#include "platform/PeriodicTimer.h"

namespace lumora {
namespace {

using Clock = std::chrono::steady_clock;

// Runs the host's loop until `done` holds; false after 10 s.
bool LoopUntil(const std::function<bool()>& done) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    platform::RunMessageLoop(10);
  }
  return true;
}

// Long enough for many ticks of the short intervals used here.
constexpr int kQuietSpell = 200;

TEST(BassTimer, StartsDisabledWithIntervalOneSecondInLowResolution) {
  TBassTimer timer;
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000u);
  EXPECT_FALSE(timer.HiRes());
  int ticks = 0;
  timer.OnTimer = [&ticks](TBassTimer&) { ++ticks; };
  timer.SetInterval(10);
  platform::RunMessageLoop(kQuietSpell);
  EXPECT_EQ(ticks, 0) << "a disabled timer ticks";
}

// Each case runs in the low- and in the high-resolution mode.
class TimerModes : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    timer_ = std::make_unique<TBassTimer>();
    timer_->SetHiRes(GetParam());
    timer_->OnTimer = [this](TBassTimer& sender) {
      EXPECT_EQ(&sender, timer_.get());
      ++ticks_;
    };
  }
  void TearDown() override {
    timer_.reset();
    platform::PumpPendingMessages();
  }
  // Asserts that no tick comes for a while.
  void ExpectQuiet(const char* why) {
    platform::PumpPendingMessages();  // what was on its way before
    const int before = ticks_;
    platform::RunMessageLoop(kQuietSpell);
    EXPECT_EQ(ticks_, before) << why;
  }

  std::unique_ptr<TBassTimer> timer_;
  int ticks_ = 0;
};

TEST_P(TimerModes, TicksWhileEnabledAndStopsWhenDisabled) {
  timer_->SetInterval(15);
  timer_->SetEnabled(true);
  ASSERT_TRUE(LoopUntil([this] { return ticks_ >= 3; }));
  timer_->SetEnabled(false);
  ExpectQuiet("ticks after disabling");
  timer_->SetEnabled(true);
  const int before = ticks_;
  EXPECT_TRUE(LoopUntil([&] { return ticks_ > before; })) << "enabling again";
}

TEST_P(TimerModes, IntervalZeroKeepsTheTimerEnabledButQuiet) {
  // Both orders: zero before enabling and zero while running.
  for (const bool zeroFirst : {true, false}) {
    SCOPED_TRACE(zeroFirst ? "interval 0, then enabled" : "enabled, then interval 0");
    SetUp();
    if (zeroFirst) {
      timer_->SetInterval(0);
      timer_->SetEnabled(true);
    } else {
      timer_->SetInterval(15);
      timer_->SetEnabled(true);
      timer_->SetInterval(0);
    }
    EXPECT_TRUE(timer_->Enabled());
    EXPECT_EQ(timer_->Interval(), 0u);
    ExpectQuiet("ticks with interval 0");
    timer_->SetInterval(15);
    const int before = ticks_;
    EXPECT_TRUE(LoopUntil([&] { return ticks_ > before; })) << "a non-zero interval did not start the ticks";
  }
}

TEST_P(TimerModes, SwitchingModesKeepsEnabledAndInterval) {
  timer_->SetInterval(15);
  timer_->SetEnabled(true);
  for (const bool hiRes : {!GetParam(), GetParam()}) {
    timer_->SetHiRes(hiRes);
    EXPECT_EQ(timer_->HiRes(), hiRes);
    EXPECT_TRUE(timer_->Enabled());
    EXPECT_EQ(timer_->Interval(), 15u);
    const int before = ticks_;
    EXPECT_TRUE(LoopUntil([&] { return ticks_ > before; })) << "no ticks after switching to hiRes=" << hiRes;
  }
  // A disabled timer stays disabled across a switch.
  timer_->SetEnabled(false);
  timer_->SetHiRes(!GetParam());
  EXPECT_FALSE(timer_->Enabled());
  ExpectQuiet("a disabled timer ticks after switching");
}

TEST_P(TimerModes, NoTickReachesADestroyedTimer) {
  timer_->SetInterval(10);
  timer_->SetEnabled(true);
  ASSERT_TRUE(LoopUntil([this] { return ticks_ >= 1; }));
  // Let ticks pile up unpumped, then destroy: nothing may reach the freed timer
  // (the sanitizer build reports it if anything does).
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  timer_.reset();
  const int before = ticks_;
  platform::RunMessageLoop(kQuietSpell);
  EXPECT_EQ(ticks_, before);
}

TEST_P(TimerModes, OnTimerMayDestroyItsTimer) {
  timer_->SetInterval(10);
  timer_->OnTimer = [this](TBassTimer&) {
    ++ticks_;
    timer_.reset();
  };
  timer_->SetEnabled(true);
  ASSERT_TRUE(LoopUntil([this] { return timer_ == nullptr; }));
  platform::RunMessageLoop(kQuietSpell);
  EXPECT_EQ(ticks_, 1);
}

INSTANTIATE_TEST_SUITE_P(Timer, TimerModes, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "HiRes" : "LowRes"; });

TEST(LowResTimer, AllShareOneWindowThatGoesWithTheLast) {
  ASSERT_EQ(TLowResTimerHandler::Window(), 0u) << "a timer of an earlier test is still alive";
  auto first = std::make_unique<TLowResTimer>();
  const platform::WindowId shared = TLowResTimerHandler::Window();
  EXPECT_NE(shared, 0u);
  {
    TBassTimer second;  // a low-resolution timer in its default mode
    TLowResTimer third;
    EXPECT_EQ(TLowResTimerHandler::Window(), shared);
    // Their messages reach the right timer.
    int firstTicks = 0, thirdTicks = 0;
    first->SetHandler([&](TLowResTimer& sender) { firstTicks += &sender == first.get() ? 1 : 100; });
    third.SetHandler([&](TLowResTimer& sender) { thirdTicks += &sender == &third ? 1 : 100; });
    first->SetInterval(15);
    third.SetInterval(15);
    first->SetEnabled(true);
    third.SetEnabled(true);
    ASSERT_TRUE(LoopUntil([&] { return firstTicks >= 1 && thirdTicks >= 1; }));
    EXPECT_LT(firstTicks, 100);
    EXPECT_LT(thirdTicks, 100);
    // Removing the handler pauses an enabled timer.
    first->SetHandler(nullptr);
    EXPECT_TRUE(first->Enabled());
  }
  EXPECT_EQ(TLowResTimerHandler::Window(), shared) << "the window went before the last timer";
  first.reset();
  EXPECT_EQ(TLowResTimerHandler::Window(), 0u);
  EXPECT_FALSE(platform::PostMessageTo(shared, platform::kUserMessageBase, 0, 0)) << "the shared window lives on";
}

// A high-resolution tick waits on its thread until the main thread has run it;
// the main thread must never be caught waiting for it in turn.
TEST(HiResTimer, PendingTicksNeverHoldUpTheMainThread) {
  int ticks = 0;
  auto first = std::make_unique<THiResTimer>();
  auto second = std::make_unique<THiResTimer>();
  for (THiResTimer* timer : {first.get(), second.get()}) {
    timer->OnTimer = [&ticks](THiResTimer&) { ++ticks; };
    timer->SetInterval(5);
    timer->SetEnabled(true);
  }
  // Ticks of both are now posted and waiting; on Windows one of them holds the
  // system's only multimedia-timer thread.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  first->SetEnabled(false);
  second.reset();
  first->SetInterval(7);
  first->SetEnabled(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  first.reset();
  platform::RunMessageLoop(kQuietSpell);
  EXPECT_EQ(ticks, 0) << "a tick ran after its timer was disabled or destroyed";
}

TEST(HiResTimer, AnIntervalTheSystemRefusesWaitsForTheNextChange) {
  THiResTimer timer;
  int ticks = 0;
  timer.OnTimer = [&ticks](THiResTimer&) {
    ++ticks;
    throw std::runtime_error("dropped by the timer");
  };
  timer.SetInterval(platform::PeriodicTimer::kMaximumInterval + 1);
  timer.SetEnabled(true);
  platform::RunMessageLoop(kQuietSpell);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(timer.Enabled());
  timer.SetInterval(10);
  EXPECT_TRUE(LoopUntil([&] { return ticks >= 2; })) << "a throwing OnTimer stopped the ticks";
}

}  // namespace
}  // namespace lumora
