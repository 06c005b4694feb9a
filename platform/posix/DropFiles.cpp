// Dropped files on Linux: there is no shell to drop from.
#include "platform/DropFiles.h"

namespace lumora::platform {

bool AcceptDroppedFiles(WindowId, bool) { return false; }

std::vector<std::string> TakeDroppedFiles(std::uintptr_t) { return {}; }

}  // namespace lumora::platform
