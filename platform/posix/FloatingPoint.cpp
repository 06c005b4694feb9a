// On Linux floating-point exceptions are masked unless a program unmasks them.
#include "platform/FloatingPoint.h"

#include <cfenv>

namespace lumora::platform {

void RunWithFloatingPointExceptionsMasked(const std::function<void()>& work) {
  std::fenv_t saved;
  std::feholdexcept(&saved);  // clears the flags and masks every exception
  try {
    work();
  } catch (...) {
    std::fesetenv(&saved);
    throw;
  }
  std::fesetenv(&saved);
}

}  // namespace lumora::platform
