// The actions that read and change a player's picture and sound, in the getter
// and setter shapes of the settings actions: initialization check (code 1),
// player lookup (21), code 22 for an empty or unaccepted keyword or a value that
// does not convert, code 23 for an empty result variable. Main thread.
#pragma once

#include "plugin/ActionParams.h"

namespace lumora {

bool QvVlcPlayerVideoGet(const ActionParams& params);     // player, property, result variable
bool QvVlcPlayerVideoSet(const ActionParams& params);     // player, property, value
bool QvVlcPlayerAudioGet(const ActionParams& params);     // player, property, result variable
bool QvVlcPlayerAudioSet(const ActionParams& params);     // player, property, value
bool QvVlcPlayerAudioGetEx(const ActionParams& params);   // player, property, argument, result variable

}  // namespace lumora
