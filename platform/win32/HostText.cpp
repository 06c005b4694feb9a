// Host-owned texts on Windows: fixed blocks of the global heap, which the host
// frees with GlobalFree.
#include "platform/HostText.h"

#include <windows.h>

#include <cstring>

namespace lumora::platform {

char* AllocHostText(std::string_view text) {
  // With GMEM_FIXED the handle is the block's address.
  auto* block = static_cast<char*>(GlobalAlloc(GMEM_FIXED, text.size() + 1));
  if (block == nullptr) return nullptr;
  // An empty view may hold a null pointer, which memcpy must not be given.
  if (!text.empty()) std::memcpy(block, text.data(), text.size());
  block[text.size()] = '\0';
  return block;
}

void FreeHostText(char* block) {
  if (block != nullptr) GlobalFree(block);
}

}  // namespace lumora::platform
