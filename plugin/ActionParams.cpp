/*
 * Reads one host parameter text by its position, giving empty text when the array or element is
 * null or the position is out of range.
 */
#include "plugin/ActionParams.h"

namespace lumora {

std::string ActionParams::Text(int index) const {
  if (params_ == nullptr || index < 0 || index >= count_) return {};
  const char* text = params_[index];
  return text == nullptr ? std::string() : std::string(text);
}

}  // namespace lumora
