// Host variables of lumora-host.
#include "host/HostVariables.h"

#include "host/Names.h"

namespace lumora::host {

std::string_view StripOuterBrackets(std::string_view text) {
  // Removes only one pair: "[[a]]" gives "[a]", "[]" gives empty text, and a lone "[" comes back
  // as it is.
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') return text.substr(1, text.size() - 2);
  return text;
}

void HostVariables::Set(std::string_view name, std::string value) {
  // Overwrites any earlier value. "[Volume]" and "volume" both land under the key "volume".
  values_[FoldName(StripOuterBrackets(name))] = std::move(value);
}

const std::string* HostVariables::Find(std::string_view name) const {
  const auto found = values_.find(FoldName(StripOuterBrackets(name)));
  // std::map never moves its elements, so the pointer stays valid across later Set calls. A Set on
  // the same name changes the text it points to.
  return found == values_.end() ? nullptr : &found->second;
}

}  // namespace lumora::host
