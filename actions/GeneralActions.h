// The actions that concern the plug-in as a whole. Main thread.
#pragma once

#include "plugin/ActionParams.h"

namespace lumora {

// qvVlcGet: keyword, result variable.
bool QvVlcGet(const ActionParams& params);

}  // namespace lumora
