// No cursors without a display: every cursor file fails to load.
#include "platform/CursorFile.h"

namespace lumora::platform {

CursorFile::CursorFile(const std::string&) {}

CursorFile::~CursorFile() = default;

}  // namespace lumora::platform
