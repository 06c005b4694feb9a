// The system's message text for a Windows error number. Any thread.
#pragma once

#include <string>

namespace lumora::platform::win32 {

// The text without its trailing line break; empty for 0 or an unknown number.
std::string SystemErrorText(unsigned long code);

}  // namespace lumora::platform::win32
