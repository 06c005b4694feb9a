// The process's thread count follows threads as they start and as they end: the
// loader relies on a count that has dropped meaning the thread has gone.
#include "platform/ProcessThreads.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace lumora::platform {
namespace {

TEST(ProcessThreadsTest, CountsAThreadWhileItLivesAndNotOnceJoined) {
  const int before = ProcessThreadCount();
  ASSERT_GE(before, 1);
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  std::thread worker([&] {
    std::unique_lock lock(mutex);
    released.wait(lock, [&] { return release; });
  });
  EXPECT_EQ(ProcessThreadCount(), before + 1);
  {
    std::lock_guard lock(mutex);
    release = true;
  }
  released.notify_all();
  worker.join();
  EXPECT_EQ(ProcessThreadCount(), before);
}

}  // namespace
}  // namespace lumora::platform
