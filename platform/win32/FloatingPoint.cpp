// The x87 and SSE control words through the C runtime's _controlfp.
#include "platform/FloatingPoint.h"

#include <float.h>

namespace lumora::platform {

void RunWithFloatingPointExceptionsMasked(const std::function<void()>& work) {
  const unsigned int saved = _controlfp(0, 0);
  _controlfp(_MCW_EM, _MCW_EM);
  try {
    work();
  } catch (...) {
    _clearfp();
    _controlfp(saved, _MCW_EM);
    throw;
  }
  _clearfp();
  _controlfp(saved, _MCW_EM);
}

}  // namespace lumora::platform
