// Texts owned by the host: zero-terminated 8-bit strings on the Windows global
// heap (GlobalAlloc/GlobalFree, fixed memory). On Linux the same contract over
// malloc/free, so the host simulator and the plug-in agree on who frees what.
// Main thread only, as every host call is.
#pragma once

#include <string_view>

namespace lumora::platform {

// A new fixed block of text.size() + 1 bytes holding the text and its zero.
// Null when the heap refuses. The caller owns it and releases it with FreeHostText.
char* AllocHostText(std::string_view text);

// Releases a block from AllocHostText (or from the host's own allocator). Null is ignored.
void FreeHostText(char* block);

// Replaces the host-owned text in `slot`: frees the block it holds, if any, then
// stores a new block with `text`. On allocation failure the slot is left null.
void ReplaceHostText(char*& slot, std::string_view text);

// Frees the block in `slot`, if any, and sets it to null.
void ReleaseHostText(char*& slot);

}  // namespace lumora::platform
