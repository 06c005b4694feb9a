// Parameter texts for an action call from a script line.
#include "host/ActionParams.h"

#include <algorithm>

#include "host/Substitution.h"

namespace lumora::host {

std::vector<std::optional<std::string>> PrepareActionParams(const RegisteredAction& action,
                                                            const std::vector<std::string>& written,
                                                            const HostVariables& variables) {
  // The array is as long as the registered count or the written list, whichever is longer, with a
  // negative count taken as 0; e.g. paramCount 3 with one written parameter gives three slots, the
  // last two nullopt.
  const std::size_t count = std::max(written.size(), static_cast<std::size_t>(std::max(action.paramCount, 0)));
  std::vector<std::optional<std::string>> params(count);
  for (std::size_t i = 0; i < written.size(); ++i) {
    // TypeCodeOf gives 0 past the registered count, so extra written parameters always get
    // variables replaced.
    if (action.TypeCodeOf(i) == kResultVariableTypeCode) {
      params[i] = std::string(StripOuterBrackets(written[i]));
    } else {
      params[i] = SubstituteVariables(written[i], variables);
    }
  }
  return params;
}

}  // namespace lumora::host
