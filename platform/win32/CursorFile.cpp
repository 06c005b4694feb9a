// Cursor files through LoadCursorFromFileA; the cursor is destroyed with its owner.
#include "platform/CursorFile.h"

#include <windows.h>

namespace lumora::platform {

CursorFile::CursorFile(const std::string& path) {
  if (!path.empty()) handle_ = LoadCursorFromFileA(path.c_str());
}

CursorFile::~CursorFile() {
  if (handle_ != nullptr) DestroyCursor(static_cast<HCURSOR>(handle_));
}

}  // namespace lumora::platform
