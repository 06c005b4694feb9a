// Registering and unregistering the platform's window classes.
#include "platform/win32/WindowClass.h"

#include "platform/win32/ThisModule.h"

namespace lumora::platform::win32 {

WindowClass::WindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background)
    : name_(name), module_(ThisModule()) {
  WNDCLASSEXW description{};
  description.cbSize = sizeof description;
  description.style = CS_DBLCLKS;  // double clicks reach the windows as such
  description.lpfnWndProc = procedure;
  description.hInstance = module_;
  description.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  description.hbrBackground = background;
  description.lpszClassName = name_;
  atom_ = RegisterClassExW(&description);
  if (atom_ == 0 && GetLastError() == ERROR_CLASS_ALREADY_EXISTS) {
    // Left by an earlier load of this module: its procedure may point at code that is gone.
    UnregisterClassW(name_, module_);
    atom_ = RegisterClassExW(&description);
  }
  // When registration failed, creating a window of the class fails and says why.
}

WindowClass::~WindowClass() {
  if (atom_ != 0) UnregisterClassW(name_, module_);
}

}  // namespace lumora::platform::win32
