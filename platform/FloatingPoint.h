// The processor's floating-point exception mask. Hosts written in some languages
// unmask floating-point exceptions; libVLC's audio code expects them masked.
// Any thread: the mask belongs to the calling thread.
#pragma once

#include <functional>

namespace lumora::platform {

// Runs `work` with every floating-point exception masked, then restores the
// caller's mask (also when `work` throws).
void RunWithFloatingPointExceptionsMasked(const std::function<void()>& work);

}  // namespace lumora::platform
