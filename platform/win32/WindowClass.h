// A window class registered by this module for as long as the module is loaded.
// Main thread.
//
// Windows does not unregister a DLL's classes when the DLL is unloaded: a class
// left behind would keep a window procedure in freed code, so the class is
// unregistered when the module's statics are destroyed, and a stale class of the
// same name is replaced when it is registered again.
#pragma once

#include <windows.h>

namespace lumora::platform::win32 {

class WindowClass {
 public:
  WindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background);
  ~WindowClass();
  WindowClass(const WindowClass&) = delete;
  WindowClass& operator=(const WindowClass&) = delete;

  const wchar_t* Name() const { return name_; }
  HINSTANCE Module() const { return module_; }

 private:
  const wchar_t* name_;  // a literal: we don't own it
  HINSTANCE module_;
  ATOM atom_ = 0;
};

}  // namespace lumora::platform::win32
