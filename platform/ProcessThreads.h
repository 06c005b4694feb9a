// How many threads the process has: the loader compares counts before it unmaps
// libVLC, to know that the threads libVLC ended detached have really gone.
// Any thread.
#pragma once

namespace lumora::platform {

// The number of threads of this process now (a Toolhelp snapshot on Windows,
// /proc/self/task on Linux); -1 when the system cannot tell.
int ProcessThreadCount();

}  // namespace lumora::platform
