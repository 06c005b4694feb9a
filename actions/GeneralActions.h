// The actions that concern the plug-in as a whole: starting and stopping it and
// reading and setting its global properties. Main thread.
#pragma once

#include "plugin/ActionParams.h"

namespace lumora {

// qvVlcInit: VLC folder (empty: the installed VLC), flag word.
bool QvVlcInit(const ActionParams& params);

// qvVlcFree: no parameters.
bool QvVlcFree(const ActionParams& params);

// qvVlcGet: keyword, result variable.
bool QvVlcGet(const ActionParams& params);

// qvVlcSet: keyword, value.
bool QvVlcSet(const ActionParams& params);

// qvVlcStrings: state-text list, option word (empty or UseDefaults).
bool QvVlcStrings(const ActionParams& params);

}  // namespace lumora
