// The module (DLL or executable) that holds the platform code: the plug-in's own
// DLL in the product, the test program in the Windows tests. Its string table and
// window classes are the ones the platform uses. Any thread.
#pragma once

#include <windows.h>

namespace lumora::platform::win32 {

HMODULE ThisModule();

}  // namespace lumora::platform::win32
