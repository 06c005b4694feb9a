// The registration table of lumora-host.
#include "host/ActionRegistry.h"

#include "host/Names.h"

namespace lumora::host {

std::uint8_t RegisteredAction::TypeCodeOf(std::size_t index) const {
  // An index past the stored codes or past the registered count has no code, so a short type-code
  // array is never read out of range.
  if (index >= typeCodes.size() || index >= static_cast<std::size_t>(paramCount < 0 ? 0 : paramCount)) return 0;
  return typeCodes[index];
}

std::optional<RegisteredAction> ActionRegistry::FindAction(std::string_view name) const {
  for (const RegisteredAction& entry : entries_) {
    // Headings share the list with number 0, so they never match.
    if (entry.number != 0 && SameName(entry.name, name)) return entry;
  }
  return std::nullopt;
}

}  // namespace lumora::host
