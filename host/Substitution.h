// Replacing variables in script parameters: every "[name]" becomes the value of
// host variable `name` (empty when it was never set). The brackets must enclose a
// non-empty name without another bracket; "[]", a lone "[" or "]" stay as they
// are. Replacement is one pass: a value that itself holds "[x]" is not replaced
// again. Main thread.
#pragma once

#include <string>
#include <string_view>

#include "host/HostVariables.h"

namespace lumora::host {

std::string SubstituteVariables(std::string_view text, const HostVariables& variables);

}  // namespace lumora::host
