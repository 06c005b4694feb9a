// Owners of host texts handed to the plug-in.
#include "host/HostTexts.h"

#include <new>

#include "platform/HostText.h"

namespace lumora::host {

HostTextSlot::~HostTextSlot() { platform::FreeHostText(text_); }

// Holds one slot more than there are texts; that last slot stays null as the terminator. A text
// given as nullopt also leaves its slot null.
HostTextArray::HostTextArray(const std::vector<std::optional<std::string>>& texts) : slots_(texts.size() + 1, nullptr) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!texts[i]) continue;
    slots_[i] = platform::AllocHostText(*texts[i]);
    if (slots_[i] == nullptr) {
      // Frees the blocks allocated so far before throwing, because no destructor runs for an
      // object whose constructor throws.
      for (char* block : slots_) platform::FreeHostText(block);
      throw std::bad_alloc();
    }
  }
}

HostTextArray::~HostTextArray() {
  // Frees whatever the slots hold now, including blocks the plug-in put there in place of the
  // host's.
  for (char* block : slots_) platform::FreeHostText(block);
}

}  // namespace lumora::host
