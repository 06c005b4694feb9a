// The background worker: how a run ends, starting while busy, cancellation,
// feedback order, waiting reports, foreign threads, and destroying a busy worker
// (also from inside its own handlers). Every wait has a deadline: works give up
// after kDeadline, and the main thread waits by pumping with a limit or through
// WaitForWork, and a watchdog ends a hung test. No test asserts a time.
#include "support/BackgroundWorker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/MessageWindow.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Clock = std::chrono::steady_clock;

constexpr auto kDeadline = std::chrono::seconds(10);

// Runs the host's loop (every window) until `done` holds; false at the deadline.
bool LoopUntil(const std::function<bool()>& done) {
  const auto deadline = Clock::now() + kDeadline;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    platform::RunMessageLoop(10);
  }
  return true;
}

// Waits without pumping, so the worker's messages stay queued; false at the deadline.
bool SleepUntil(const std::atomic<bool>& flag) {
  const auto deadline = Clock::now() + kDeadline;
  while (!flag) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A work's body: runs until cancellation is pending, then accepts it. True when
// it stopped for the cancellation, false when it gave up at the deadline.
bool RunUntilCancelled(TBackgroundWorker& worker,
                       const std::function<void(TBackgroundWorker&)>& step = nullptr) {
  const auto deadline = Clock::now() + kDeadline;
  while (!worker.CancellationPending()) {
    if (Clock::now() > deadline) return false;
    if (step) step(worker);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  worker.AcceptCancellation();
  return true;
}

// Ends the process when a test hangs (a waiting report has no deadline of its
// own), so that a deadlock fails instead of blocking the run.
class Watchdog {
 public:
  Watchdog()
      : thread_([this] {
          std::unique_lock lock(mutex_);
          if (!disarmed_.wait_for(lock, std::chrono::seconds(120), [this] { return done_; })) {
            std::fprintf(stderr, "background worker test hung: %s\n",
                         testing::UnitTest::GetInstance()->current_test_info()->name());
            std::abort();
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    disarmed_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable disarmed_;
  bool done_ = false;
  std::thread thread_;
};

// Logs the main-thread events of workers, in the order they ran.
class BackgroundWorkerTest : public testing::Test {
 protected:
  void TearDown() override { platform::PumpPendingMessages(); }

  void Attach(TBackgroundWorker& worker) {
    worker.OnWorkFeedback = [this](TBackgroundWorker&, std::int32_t id, std::int32_t value) {
      Log("feedback " + std::to_string(id) + " " + std::to_string(value));
    };
    worker.OnWorkProgress = [this](TBackgroundWorker&, std::int32_t percent) {
      Log("progress " + std::to_string(percent));
    };
    worker.OnWorkComplete = [this](TBackgroundWorker&, bool cancelled) {
      Log(std::string("complete ") + (cancelled ? "cancelled" : "done"));
    };
  }

  void Log(const std::string& entry) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread_) << entry;
    log_.push_back(entry);
  }

  std::size_t Completions() const {
    std::size_t count = 0;
    for (const auto& entry : log_) count += entry.rfind("complete", 0) == 0 ? 1 : 0;
    return count;
  }

  const std::thread::id mainThread_ = std::this_thread::get_id();
  std::vector<std::string> log_;
  Watchdog watchdog_;
};

TEST_F(BackgroundWorkerTest, ARunEndsWithOneCompletionThatSaysWhetherItWasCancelled) {
  struct Case {
    const char* name;
    TBackgroundWorker::WorkEvent work;
    bool cancel;
    bool cancelled;
    bool pendingAfter;
  };
  const Case cases[] = {
      {"no work", nullptr, false, false, false},
      {"work returns", [](TBackgroundWorker&) {}, false, false, false},
      {"work throws std::exception", [](TBackgroundWorker&) { throw std::runtime_error("x"); }, false, true, false},
      {"work throws something else", [](TBackgroundWorker&) { throw 7; }, false, true, false},
      {"work accepts the cancellation", [](TBackgroundWorker& w) { RunUntilCancelled(w); }, true, true, false},
      {"work ends without accepting it",
       [](TBackgroundWorker& w) {
         const auto deadline = Clock::now() + kDeadline;
         while (!w.CancellationPending() && Clock::now() < deadline) std::this_thread::yield();
       },
       true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    TBackgroundWorker worker;
    Attach(worker);
    worker.OnWork = c.work;
    worker.RunWorkerAsync();
    EXPECT_TRUE(worker.IsWorking());
    EXPECT_NE(worker.ThreadID(), std::thread::id());
    if (c.cancel) worker.CancelWork();
    worker.WaitForWork();
    EXPECT_FALSE(worker.IsWorking());
    EXPECT_EQ(worker.ThreadID(), std::thread::id());
    EXPECT_THAT(log_, ElementsAre(c.cancelled ? "complete cancelled" : "complete done"));
    EXPECT_EQ(worker.Cancelled(), c.cancelled);
    EXPECT_EQ(worker.CancellationPending(), c.pendingAfter);
  }
}

TEST_F(BackgroundWorkerTest, RunWorkerAsyncWhileBusyStartsNothing) {
  TBackgroundWorker worker;
  Attach(worker);
  std::atomic<int> runs{0};
  std::atomic<bool> release{false};
  worker.OnWork = [&](TBackgroundWorker&) {
    ++runs;
    SleepUntil(release);
  };
  worker.RunWorkerAsync();
  const std::thread::id thread = worker.ThreadID();
  worker.RunWorkerAsync();
  worker.RunWorkerAsync();
  EXPECT_EQ(worker.ThreadID(), thread);
  release = true;
  worker.WaitForWork();
  platform::RunMessageLoop(30);  // a second completion, if one were queued, would arrive now
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(log_, ElementsAre("complete done"));
}

TEST_F(BackgroundWorkerTest, CancelWorkOnAnIdleWorkerChangesNothing) {
  TBackgroundWorker worker;
  std::atomic<bool> pendingAtStart{true};
  worker.CancelWork();
  EXPECT_FALSE(worker.CancellationPending());
  worker.OnWork = [&](TBackgroundWorker& w) { pendingAtStart = w.CancellationPending(); };
  worker.RunWorkerAsync();
  worker.WaitForWork();
  EXPECT_FALSE(pendingAtStart);
  EXPECT_FALSE(worker.Cancelled());

  // After a cancelled run the flags keep their values; cancelling the idle worker
  // does not touch them and the next run starts afresh.
  worker.OnWork = [](TBackgroundWorker& w) { RunUntilCancelled(w); };
  worker.RunWorkerAsync();
  worker.CancelWork();
  worker.WaitForWork();
  worker.CancelWork();
  EXPECT_TRUE(worker.Cancelled());
  EXPECT_FALSE(worker.CancellationPending());
  worker.OnWork = nullptr;
  worker.RunWorkerAsync();
  worker.WaitForWork();
  EXPECT_FALSE(worker.Cancelled());
}

TEST_F(BackgroundWorkerTest, OnWorkCompleteCanStartTheNextRun) {
  TBackgroundWorker worker;
  std::atomic<int> runs{0};
  std::vector<bool> busyAfterRestart;
  worker.OnWork = [&](TBackgroundWorker&) { ++runs; };
  worker.OnWorkComplete = [&](TBackgroundWorker& w, bool cancelled) {
    Log(cancelled ? "complete cancelled" : "complete done");
    EXPECT_FALSE(w.IsWorking());
    EXPECT_EQ(w.ThreadID(), std::thread::id());
    if (Completions() == 1) {
      w.RunWorkerAsync();
      busyAfterRestart.push_back(w.IsWorking());
    }
  };
  worker.RunWorkerAsync();
  worker.WaitForWork();  // waits for the run started by the completion too
  EXPECT_FALSE(worker.IsWorking());
  EXPECT_EQ(runs, 2);
  EXPECT_THAT(log_, ElementsAre("complete done", "complete done"));
  EXPECT_THAT(busyAfterRestart, ElementsAre(true));
}

// Through the host's loop this time: reports keep their order, values keep their
// sign, and the handlers run on the main thread while the run's thread is known.
TEST_F(BackgroundWorkerTest, ReportsArriveInOrderOnTheMainThread) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  TBackgroundWorker worker;
  Attach(worker);
  std::thread::id workThread;
  std::thread::id threadSeenByHandler;
  worker.OnWorkProgress = [&](TBackgroundWorker& w, std::int32_t percent) {
    threadSeenByHandler = w.ThreadID();
    Log("progress " + std::to_string(percent));
  };
  worker.OnWork = [&](TBackgroundWorker& w) {
    workThread = std::this_thread::get_id();
    w.ReportProgress(0);
    w.ReportFeedback(1, 10);
    w.ReportFeedback(kMin, kMax);
    w.ReportFeedbackWait(-1, -2);
    w.ReportProgressWait(100);
    w.ReportFeedback(3, 0);
  };
  worker.RunWorkerAsync();
  ASSERT_TRUE(LoopUntil([&] { return Completions() == 1; }));
  EXPECT_THAT(log_, ElementsAre("progress 0", "feedback 1 10", "feedback -2147483648 2147483647",
                                "feedback -1 -2", "progress 100", "feedback 3 0", "complete done"));
  EXPECT_EQ(threadSeenByHandler, workThread);
  EXPECT_NE(workThread, mainThread_);
}

TEST_F(BackgroundWorkerTest, AWaitingReportHoldsTheWorkUntilItsHandlerHasRun) {
  struct Case {
    const char* name;
    bool progress;
    bool handlerThrows;
  };
  const Case cases[] = {
      {"feedback", false, false},
      {"feedback, handler throws", false, true},
      {"progress", true, false},
      {"progress, handler throws", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBackgroundWorker worker;
    int handled = 0;
    std::atomic<bool> handlerRan{false};
    std::atomic<bool> reporting{false};
    std::atomic<bool> returned{false};
    std::atomic<bool> handlerRanBeforeReturn{false};
    const auto handle = [&] {
      ++handled;
      handlerRan = true;
      if (c.handlerThrows) throw std::runtime_error("handler");
    };
    worker.OnWorkFeedback = [&](TBackgroundWorker&, std::int32_t, std::int32_t) { handle(); };
    worker.OnWorkProgress = [&](TBackgroundWorker&, std::int32_t) { handle(); };
    bool completedCancelled = true;
    worker.OnWorkComplete = [&](TBackgroundWorker&, bool cancelled) { completedCancelled = cancelled; };
    worker.OnWork = [&](TBackgroundWorker& w) {
      reporting = true;
      if (c.progress) {
        w.ReportProgressWait(50);
      } else {
        w.ReportFeedbackWait(5, 7);
      }
      handlerRanBeforeReturn = handlerRan.load();
      returned = true;
    };
    worker.RunWorkerAsync();
    ASSERT_TRUE(SleepUntil(reporting));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // room for a work that did not wait to return
    EXPECT_FALSE(returned);
    worker.WaitForWork();
    EXPECT_TRUE(handlerRanBeforeReturn);
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(completedCancelled);
  }
}

TEST_F(BackgroundWorkerTest, ReportsFromOtherThreadsAreIgnored) {
  TBackgroundWorker worker;
  Attach(worker);
  worker.ReportFeedback(1, 1);  // idle, main thread
  worker.ReportProgressWait(1);
  worker.AcceptCancellation();
  EXPECT_FALSE(worker.Cancelled());

  std::atomic<bool> mainHasReported{false};
  worker.OnWork = [&](TBackgroundWorker& w) {
    std::thread foreign([&w] {
      w.ReportFeedback(7, 7);
      w.ReportFeedbackWait(8, 8);
      w.ReportProgress(9);
      w.ReportProgressWait(10);
      w.AcceptCancellation();
    });
    foreign.join();
    SleepUntil(mainHasReported);
    w.ReportFeedback(2, 2);
  };
  worker.RunWorkerAsync();
  worker.ReportFeedback(3, 3);  // busy, main thread
  worker.ReportProgress(4);
  worker.AcceptCancellation();
  mainHasReported = true;
  worker.WaitForWork();
  EXPECT_THAT(log_, ElementsAre("feedback 2 2", "complete done"));
  EXPECT_FALSE(worker.Cancelled());
}

// The destructor cancels the run and waits for it instead of killing the thread;
// a work blocked in a waiting report is released. Nothing reaches the handlers,
// not even a completion that was already queued.
TEST_F(BackgroundWorkerTest, DestroyingABusyWorkerCancelsAndWaitsForTheWork) {
  struct Case {
    const char* name;
    // The work after it has started; true when it ended as this case expects.
    std::function<bool(TBackgroundWorker&)> work;
  };
  const Case cases[] = {
      {"polls for cancellation", [](TBackgroundWorker& w) { return RunUntilCancelled(w); }},
      {"blocked in ReportFeedbackWait",
       [](TBackgroundWorker& w) {
         w.ReportFeedbackWait(1, 1);
         return RunUntilCancelled(w);
       }},
      {"blocked in ReportProgressWait",
       [](TBackgroundWorker& w) {
         w.ReportProgressWait(1);
         return RunUntilCancelled(w);
       }},
      {"keeps reporting",
       [](TBackgroundWorker& w) { return RunUntilCancelled(w, [](TBackgroundWorker& r) { r.ReportFeedback(1, 1); }); }},
      {"has ended, its completion queued", [](TBackgroundWorker&) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    std::atomic<bool> started{false};
    std::atomic<bool> endedAsExpected{false};
    auto worker = std::make_unique<TBackgroundWorker>();
    Attach(*worker);
    worker->OnWork = [&](TBackgroundWorker& w) {
      started = true;
      endedAsExpected = c.work(w);
    };
    worker->RunWorkerAsync();
    ASSERT_TRUE(SleepUntil(started));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // let the work block, or end
    worker.reset();
    EXPECT_TRUE(endedAsExpected);
    platform::RunMessageLoop(30);  // whatever the run left queued must not arrive either
    EXPECT_THAT(log_, IsEmpty());
  }
}

// A work that pauses between polls must not hold up whoever stops it: the main
// thread waits for the run (a player restarting its settings worker on Playing
// does, before the author's OnPlaying runs). The pause is far longer than the
// deadline, so a pause that missed the cancellation fails the test.
TEST_F(BackgroundWorkerTest, SleepUnlessCancelledEndsAtTheCancellation) {
  const std::function<void(std::unique_ptr<TBackgroundWorker>&)> stops[] = {
      [](std::unique_ptr<TBackgroundWorker>& w) {
        w->CancelWork();
        w->WaitForWork();
      },
      [](std::unique_ptr<TBackgroundWorker>& w) { w.reset(); },
  };
  for (const auto& stop : stops) {
    std::atomic<bool> started{false};
    std::atomic<bool> woken{false};
    auto worker = std::make_unique<TBackgroundWorker>();
    worker->OnWork = [&](TBackgroundWorker& w) {
      started = true;
      woken = w.SleepUnlessCancelled(std::chrono::minutes(10));
      if (woken) w.AcceptCancellation();
    };
    worker->RunWorkerAsync();
    ASSERT_TRUE(SleepUntil(started));
    const auto stopAt = Clock::now();
    stop(worker);
    EXPECT_LT(Clock::now() - stopAt, kDeadline);
    EXPECT_TRUE(woken);
    if (worker) EXPECT_TRUE(worker->Cancelled());
  }
}

TEST_F(BackgroundWorkerTest, SleepUnlessCancelledSleepsOnlyOnTheRunsThread) {
  TBackgroundWorker worker;
  std::atomic<bool> answer{true};
  worker.OnWork = [&](TBackgroundWorker& w) { answer = w.SleepUnlessCancelled(std::chrono::milliseconds(20)); };
  worker.RunWorkerAsync();
  worker.WaitForWork();
  EXPECT_FALSE(answer) << "a pause nobody cancelled answers false";
  const auto before = Clock::now();
  EXPECT_FALSE(worker.SleepUnlessCancelled(std::chrono::minutes(10)));  // not the run's thread: back at once
  EXPECT_LT(Clock::now() - before, kDeadline);
}

// An event raised by the worker may lead its owner to destroy it (a script that
// closes the player): the worker must survive its own destruction mid-handler.
TEST_F(BackgroundWorkerTest, AHandlerMayDestroyItsOwnWorker) {
  enum class In { Feedback, FeedbackWait, Complete };
  const In cases[] = {In::Feedback, In::FeedbackWait, In::Complete};
  for (const In in : cases) {
    SCOPED_TRACE(static_cast<int>(in));
    auto worker = std::make_unique<TBackgroundWorker>();
    std::atomic<bool> stoppedForCancellation{false};
    worker->OnWorkFeedback = [&](TBackgroundWorker&, std::int32_t, std::int32_t) { worker.reset(); };
    worker->OnWorkComplete = [&](TBackgroundWorker&, bool) { worker.reset(); };
    worker->OnWork = [&](TBackgroundWorker& w) {
      if (in == In::Feedback) w.ReportFeedback(1, 1);
      if (in == In::FeedbackWait) w.ReportFeedbackWait(1, 1);
      stoppedForCancellation = in == In::Complete || RunUntilCancelled(w);
    };
    worker->RunWorkerAsync();
    ASSERT_TRUE(LoopUntil([&] { return worker == nullptr; }));
    EXPECT_TRUE(stoppedForCancellation);
  }
}

// Stopping a worker from an event it raised itself: the waiting report's handler
// waits for the run, which must not wait for that handler in turn.
TEST_F(BackgroundWorkerTest, WaitForWorkInsideAWaitingReportsHandlerFinishesTheRun) {
  TBackgroundWorker worker;
  Attach(worker);
  worker.OnWorkFeedback = [&](TBackgroundWorker& w, std::int32_t id, std::int32_t) {
    Log("feedback " + std::to_string(id));
    if (id != 1) return;
    w.CancelWork();
    w.WaitForWork();
    Log(w.IsWorking() ? "still busy" : "idle");
  };
  worker.OnWork = [](TBackgroundWorker& w) {
    w.ReportFeedbackWait(1, 0);
    w.ReportFeedback(2, 0);
    RunUntilCancelled(w);
  };
  worker.RunWorkerAsync();
  ASSERT_TRUE(LoopUntil([&] { return Completions() == 1; }));
  EXPECT_THAT(log_, ElementsAre("feedback 1", "feedback 2", "complete cancelled", "idle"));
}

}  // namespace
}  // namespace lumora
