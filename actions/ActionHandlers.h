// The handlers of the actions, by action number. Every handler gets exactly the
// parameters its registration announces and answers whether it ran its body.
// Main thread.
#pragma once

#include "plugin/ActionParams.h"

namespace lumora {

using ActionHandler = bool (*)(const ActionParams& params);

// The handler of an action number, or null for numbers without one.
ActionHandler FindActionHandler(int number);

// Runs the action: 1 when its handler ran its body, 0 otherwise and for numbers
// without a handler. An unexpected failure inside the handler is reported as
// code -1 with its text, and the handler counts as having run.
int ExecuteAction(int number, char** params);

}  // namespace lumora
