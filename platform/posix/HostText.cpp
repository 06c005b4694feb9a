// Host-owned texts on Linux: the global-heap contract over malloc/free.
#include "platform/HostText.h"

#include <cstdlib>
#include <cstring>

namespace lumora::platform {

char* AllocHostText(std::string_view text) {
  auto* block = static_cast<char*>(std::malloc(text.size() + 1));
  if (block == nullptr) return nullptr;
  // An empty view may hold a null pointer, which memcpy must not be given.
  if (!text.empty()) std::memcpy(block, text.data(), text.size());
  block[text.size()] = '\0';
  return block;
}

void FreeHostText(char* block) { std::free(block); }

}  // namespace lumora::platform
