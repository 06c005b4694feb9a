/*
 * Counts the process's threads as the entries of /proc/self/task, one directory per thread, and
 * returns -1 if that folder cannot be opened or read.
 */
#include "platform/ProcessThreads.h"

#include <filesystem>
#include <system_error>

namespace lumora::platform {

int ProcessThreadCount() {
  std::error_code error;
  std::filesystem::directory_iterator task("/proc/self/task", error);
  if (error) return -1;
  int count = 0;
  for (; task != std::filesystem::directory_iterator(); task.increment(error)) {
    if (error) return -1;
    ++count;
  }
  return count;
}

}  // namespace lumora::platform
