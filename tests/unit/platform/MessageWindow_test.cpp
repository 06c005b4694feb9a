// Message windows: posting from any thread, dispatch on the pumping thread in
// order, dropped messages of destroyed windows, pumping one window only,
// handlers that re-enter the platform, and waiting for messages without
// dispatching them. Waits have a generous deadline so that a lost message fails
// the test instead of hanging it; no test asserts a time.
#include "platform/MessageWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/WindowTimer.h"

namespace lumora::platform {
namespace {

using testing::ElementsAre;

constexpr unsigned kPing = kUserMessageBase + 1;
constexpr unsigned kPong = kUserMessageBase + 2;

struct Received {
  WindowId window;
  unsigned message;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  bool operator==(const Received& o) const {
    return window == o.window && message == o.message && wParam == o.wParam && lParam == o.lParam;
  }
};

// Windows whose handlers log what they receive, in one log, in dispatch order.
class MessageWindowTest : public testing::Test {
 protected:
  void TearDown() override {
    windows_.clear();
    PumpPendingMessages();  // nothing of this test may reach the next one
  }

  // A window that logs each message and then runs `then` (when given).
  WindowId MakeWindow(std::function<std::intptr_t(unsigned, std::uintptr_t, std::intptr_t)> then = nullptr) {
    auto holder = std::make_shared<WindowId>(0);
    windows_.push_back(std::make_unique<MessageWindow>(
        [this, holder, then](unsigned message, std::uintptr_t wParam, std::intptr_t lParam) -> std::intptr_t {
          log_.push_back(Received{*holder, message, wParam, lParam});
          return then ? then(message, wParam, lParam) : 0;
        }));
    *holder = windows_.back()->Id();
    return *holder;
  }

  void Destroy(WindowId id) {
    for (auto& window : windows_) {
      if (window && window->Id() == id) window.reset();
    }
  }

  // Runs the loop until `done` holds; false when 10 s pass first.
  static bool LoopUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      RunMessageLoop(20);
    }
    return true;
  }

  std::vector<std::unique_ptr<MessageWindow>> windows_;
  std::vector<Received> log_;
};

TEST_F(MessageWindowTest, PostedMessagesWaitForThePumpAndArriveInOrder) {
  const WindowId a = MakeWindow();
  const WindowId b = MakeWindow();
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(PostMessageTo(a, kPing, 1, -1));
  EXPECT_TRUE(PostMessageTo(b, kPing, 2, -2));
  EXPECT_TRUE(PostMessageTo(a, kPong, 3, -3));
  EXPECT_TRUE(log_.empty());
  PumpPendingMessages();
  EXPECT_THAT(log_, ElementsAre(Received{a, kPing, 1, -1}, Received{b, kPing, 2, -2}, Received{a, kPong, 3, -3}));
}

TEST_F(MessageWindowTest, SendRunsTheHandlerAtOnceAndReturnsItsAnswer) {
  const WindowId a = MakeWindow([](unsigned, std::uintptr_t wParam, std::intptr_t) { return wParam * 2; });
  EXPECT_EQ(SendMessageTo(a, kPing, 21, 0), 42);
  EXPECT_THAT(log_, ElementsAre(Received{a, kPing, 21, 0}));
  Destroy(a);
  for (const WindowId missing : {WindowId{0}, a}) {
    EXPECT_EQ(SendMessageTo(missing, kPing, 21, 0), 0);
    EXPECT_FALSE(PostMessageTo(missing, kPing, 0, 0));
  }
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(MessageWindowTest, PostsFromManyThreadsAllArriveInEachSendersOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;  // well below Windows' quota of 10000 posted messages
  const WindowId a = MakeWindow();
  std::atomic<int> failedPosts{0};
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        if (!PostMessageTo(a, kPing, static_cast<std::uintptr_t>(t), i)) ++failedPosts;
      }
    });
  }
  const bool allArrived = LoopUntil([&] { return log_.size() == kThreads * kPerThread; });
  for (auto& sender : senders) sender.join();
  ASSERT_TRUE(allArrived) << log_.size();
  EXPECT_EQ(failedPosts, 0);
  std::vector<std::intptr_t> next(kThreads, 0);
  for (const Received& r : log_) {
    ASSERT_LT(r.wParam, static_cast<std::uintptr_t>(kThreads));
    EXPECT_EQ(r.lParam, next[r.wParam]++) << "sender " << r.wParam;
  }
}

TEST_F(MessageWindowTest, MessagesOfADestroyedWindowAreDropped) {
  const WindowId a = MakeWindow();
  const WindowId b = MakeWindow();
  PostMessageTo(a, kPing, 1, 0);
  PostMessageTo(b, kPing, 2, 0);
  Destroy(a);
  EXPECT_FALSE(PostMessageTo(a, kPing, 3, 0));
  PumpPendingMessages();
  EXPECT_THAT(log_, ElementsAre(Received{b, kPing, 2, 0}));
}

TEST_F(MessageWindowTest, PumpingOneWindowLeavesTheOthersQueuedInOrder) {
  const WindowId a = MakeWindow();
  const WindowId b = MakeWindow();
  PostMessageTo(b, kPing, 1, 0);
  PostMessageTo(a, kPing, 2, 0);
  PostMessageTo(b, kPing, 3, 0);
  PostMessageTo(a, kPing, 4, 0);
  PumpWindowMessages(a);
  EXPECT_THAT(log_, ElementsAre(Received{a, kPing, 2, 0}, Received{a, kPing, 4, 0}));
  log_.clear();
  PumpWindowMessages(0);  // no window: nothing
  EXPECT_TRUE(log_.empty());
  PumpPendingMessages();
  EXPECT_THAT(log_, ElementsAre(Received{b, kPing, 1, 0}, Received{b, kPing, 3, 0}));
}

TEST_F(MessageWindowTest, PumpingOneWindowWaitsOutAWorker) {
  // The worker pattern: a thread reports, the main thread pumps only the worker's window until done.
  std::atomic<bool> done{false};
  const WindowId worker = MakeWindow([&done](unsigned message, std::uintptr_t, std::intptr_t) {
    if (message == kPong) done = true;
    return 0;
  });
  const WindowId other = MakeWindow();
  PostMessageTo(other, kPing, 0, 0);
  std::thread thread([worker] {
    for (int i = 0; i < 10; ++i) PostMessageTo(worker, kPing, 0, i);
    PostMessageTo(worker, kPong, 0, 0);
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < deadline) PumpWindowMessages(worker);
  thread.join();
  ASSERT_TRUE(done);
  EXPECT_EQ(log_.size(), 11u);
  for (const Received& r : log_) EXPECT_EQ(r.window, worker);
  PumpPendingMessages();
  EXPECT_EQ(log_.back().window, other);
}

TEST_F(MessageWindowTest, AHandlerMayDestroyItsOwnWindow) {
  WindowId a = 0;
  a = MakeWindow([&](unsigned, std::uintptr_t, std::intptr_t) {
    Destroy(a);
    return 0;
  });
  const WindowId b = MakeWindow();
  PostMessageTo(a, kPing, 1, 0);
  PostMessageTo(a, kPing, 2, 0);  // queued for a window that is gone by then
  PostMessageTo(b, kPing, 3, 0);
  PumpPendingMessages();
  EXPECT_THAT(log_, ElementsAre(Received{a, kPing, 1, 0}, Received{b, kPing, 3, 0}));
}

TEST_F(MessageWindowTest, AHandlerMayDestroyItsWindowWhileSent) {
  WindowId a = 0;
  a = MakeWindow([&](unsigned, std::uintptr_t, std::intptr_t) {
    Destroy(a);
    return 7;
  });
  EXPECT_EQ(SendMessageTo(a, kPing, 0, 0), 7);
  EXPECT_EQ(SendMessageTo(a, kPing, 0, 0), 0);
}

TEST_F(MessageWindowTest, HandlersMayPostSendCreateAndPumpReentrantly) {
  WindowId created = 0;
  const WindowId a = MakeWindow([&](unsigned message, std::uintptr_t wParam, std::intptr_t) -> std::intptr_t {
    if (message != kPing) return 0;
    if (wParam == 1) {
      // Nested pumping: the message posted here is handled before this handler returns.
      PostMessageTo(log_.back().window, kPing, 2, 0);
      PumpWindowMessages(log_.back().window);
      created = MakeWindow();
      EXPECT_EQ(SendMessageTo(created, kPong, 3, 0), 0);
      PostMessageTo(created, kPong, 4, 0);
    }
    return 0;
  });
  PostMessageTo(a, kPing, 1, 0);
  PumpPendingMessages();
  EXPECT_THAT(log_, ElementsAre(Received{a, kPing, 1, 0}, Received{a, kPing, 2, 0}, Received{created, kPong, 3, 0},
                                Received{created, kPong, 4, 0}));
}

TEST_F(MessageWindowTest, AThrowingHandlerAnswersZeroAndTheLoopGoesOn) {
  const WindowId a = MakeWindow([](unsigned, std::uintptr_t, std::intptr_t) -> std::intptr_t {
    throw std::runtime_error("handler failure");
  });
  EXPECT_EQ(SendMessageTo(a, kPing, 1, 0), 0);
  PostMessageTo(a, kPing, 2, 0);
  PostMessageTo(a, kPing, 3, 0);
  PumpPendingMessages();
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(MessageWindowTest, RunMessageLoopDispatchesWhatArrivesAndReturns) {
  const WindowId a = MakeWindow();
  RunMessageLoop(0);
  RunMessageLoop(-5);
  std::thread late([a] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PostMessageTo(a, kPing, 1, 0);
  });
  const bool arrived = LoopUntil([&] { return !log_.empty(); });
  late.join();
  EXPECT_TRUE(arrived);
  RunMessageLoop(30);  // with nothing queued it still comes back
  EXPECT_THAT(log_, ElementsAre(Received{a, kPing, 1, 0}));
}

TEST_F(MessageWindowTest, RunMessageLoopReturnsUnderAStreamOfMessages) {
  // Each message posts the next one: the queue is never empty, yet the loop ends.
  const WindowId a = MakeWindow([&](unsigned, std::uintptr_t, std::intptr_t) {
    PostMessageTo(log_.back().window, kPing, 0, 0);
    return 0;
  });
  PostMessageTo(a, kPing, 0, 0);
  RunMessageLoop(50);
  EXPECT_FALSE(log_.empty());
  Destroy(a);
}

// The host's loop: wait without dispatching, then dispatch one message at a time,
// so that it can look at its own state after each.
TEST_F(MessageWindowTest, WaitForMessagesWakesForAPostAndLeavesItQueued) {
  const WindowId a = MakeWindow();
  WaitForMessages(0);
  WaitForMessages(-5);
  WaitForMessages(20);  // nothing comes: back after its time
  const auto start = std::chrono::steady_clock::now();
  std::thread late([a] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PostMessageTo(a, kPing, 1, 0);
    PostMessageTo(a, kPing, 2, 0);
  });
  WaitForMessages(10000);
  late.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "woken by the post, not the time";
  EXPECT_TRUE(log_.empty());
  WaitForMessages(10000);  // something is queued: back at once
  RunMessageLoop(0);
  EXPECT_THAT(log_, ElementsAre(Received{a, kPing, 1, 0}));
  RunMessageLoop(0);
  EXPECT_THAT(log_, ElementsAre(Received{a, kPing, 1, 0}, Received{a, kPing, 2, 0}));
}

TEST_F(MessageWindowTest, WaitForMessagesWakesForADueTimer) {
  const WindowId a = MakeWindow();
  ASSERT_TRUE(SetWindowTimer(a, 7, 20));
  const auto start = std::chrono::steady_clock::now();
  WaitForMessages(10000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "woken by the timer";
  RunMessageLoop(0);
  KillWindowTimer(a, 7);
  EXPECT_THAT(log_, ElementsAre(Received{a, kTimerMessage, 7, 0}));
}

}  // namespace
}  // namespace lumora::platform
