/*
 * Counts the threads of the current process by walking a system-wide Toolhelp thread snapshot and
 * keeping the entries whose owner is this process. The snapshot handle is closed by the unique_ptr
 * deleter on every return path.
 */
#include "platform/ProcessThreads.h"

#include <windows.h>
#include <tlhelp32.h>

#include <memory>
#include <type_traits>

namespace lumora::platform {
namespace {

struct SnapshotCloser {
  void operator()(HANDLE snapshot) const { CloseHandle(snapshot); }
};
using Snapshot = std::unique_ptr<std::remove_pointer_t<HANDLE>, SnapshotCloser>;

}  // namespace

int ProcessThreadCount() {
  const HANDLE taken = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  // -1 tells a failed snapshot apart from any real count.
  if (taken == INVALID_HANDLE_VALUE) return -1;
  // Adopted only after the INVALID_HANDLE_VALUE check, so the deleter is never handed that value.
  const Snapshot snapshot(taken);
  const DWORD process = GetCurrentProcessId();
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Thread32First(taken, &entry); more; more = Thread32Next(taken, &entry)) {
    if (entry.th32OwnerProcessID == process) ++count;
    entry.dwSize = sizeof entry;
  }
  return count;
}

}  // namespace lumora::platform
