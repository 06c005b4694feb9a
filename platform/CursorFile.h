// Mouse cursors loaded from cursor files (.cur, .ani) for the players. On Linux
// there is no cursor to load headless: every load fails, as a missing file
// would. Main thread.
#pragma once

#include <cstdint>
#include <string>

namespace lumora::platform {

class CursorFile {
 public:
  CursorFile() = default;
  // Loads the cursor in `path`; IsLoaded() tells whether that worked.
  explicit CursorFile(const std::string& path);
  ~CursorFile();
  CursorFile(CursorFile&& other) noexcept;
  CursorFile& operator=(CursorFile&& other) noexcept;
  CursorFile(const CursorFile&) = delete;
  CursorFile& operator=(const CursorFile&) = delete;

  bool IsLoaded() const { return handle_ != nullptr; }
  void* NativeHandle() const { return handle_; }  // HCURSOR

 private:
  void* handle_ = nullptr;
};

}  // namespace lumora::platform
