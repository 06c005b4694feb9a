// What the host-text helpers do the same way on every system.
#include "platform/HostText.h"

namespace lumora::platform {

void ReplaceHostText(char*& slot, std::string_view text) {
  ReleaseHostText(slot);
  slot = AllocHostText(text);
}

void ReleaseHostText(char*& slot) {
  if (slot == nullptr) return;
  FreeHostText(slot);
  slot = nullptr;
}

}  // namespace lumora::platform
