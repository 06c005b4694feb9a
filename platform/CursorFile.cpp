// What CursorFile does the same way on every system: ownership of the handle.
#include "platform/CursorFile.h"

#include <utility>

namespace lumora::platform {

CursorFile::CursorFile(CursorFile&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

CursorFile& CursorFile::operator=(CursorFile&& other) noexcept {
  if (this != &other) {
    CursorFile released(std::move(*this));
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

}  // namespace lumora::platform
