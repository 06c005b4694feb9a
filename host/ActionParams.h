// The parameter texts lumora-host hands to an action, built from a script line:
// one per registered parameter, then any extra ones the line gives (the plug-in
// never reads past its count). A parameter the line leaves out is a null
// pointer, which the plug-in treats as empty text. "[name]" is replaced by the
// variable's value, except in result-variable parameters (type code 6), which
// are passed as written with one pair of surrounding brackets removed: the
// plug-in adds the brackets again when it sets the variable. Main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/ActionRegistry.h"
#include "host/HostVariables.h"

namespace lumora::host {

// nullopt stands for a null pointer.
std::vector<std::optional<std::string>> PrepareActionParams(const RegisteredAction& action,
                                                            const std::vector<std::string>& written,
                                                            const HostVariables& variables);

}  // namespace lumora::host
