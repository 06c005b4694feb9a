// Dropped files on Windows: the shell's DragAcceptFiles and DragQueryFileA.
#include "platform/DropFiles.h"

#include <windows.h>
#include <shellapi.h>

#include <utility>

namespace lumora::platform {

// Answers false, and registers nothing, for a zero id or a handle that no longer names a window.
bool AcceptDroppedFiles(WindowId window, bool accept) {
  HWND hwnd = reinterpret_cast<HWND>(window);
  if (window == 0 || !IsWindow(hwnd)) return false;
  DragAcceptFiles(hwnd, accept ? TRUE : FALSE);
  return true;
}

std::vector<std::string> TakeDroppedFiles(std::uintptr_t drop) {
  std::vector<std::string> names;
  if (drop == 0) return names;
  HDROP handle = reinterpret_cast<HDROP>(drop);
  // The index 0xFFFFFFFF asks the shell for the number of dropped files rather than a name.
  const UINT count = DragQueryFileA(handle, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // The answered length leaves out the terminator, so the buffer gets one more character;
    // resizing to the copied count drops it again.
    const UINT length = DragQueryFileA(handle, i, nullptr, 0);
    std::string name(length + 1, '\0');
    const UINT copied = DragQueryFileA(handle, i, name.data(), length + 1);
    name.resize(copied);
    names.push_back(std::move(name));
  }
  // The drop handle is released here, so each drop can be taken only once.
  DragFinish(handle);
  return names;
}

}  // namespace lumora::platform
