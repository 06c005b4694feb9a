// The actions that create and destroy players, give a player its media and drive
// playback. Every handler starts with the initialization check (code 1, result
// 0) and otherwise answers 1; a player name that is not registered is reported
// (21) and the handler stops. Main thread.
#pragma once

#include "plugin/ActionParams.h"

namespace lumora {

bool QvVlcPlayerCreate(const ActionParams& params);     // Rectangle, cursor file, properties, events
bool QvVlcPlayerDestroy(const ActionParams& params);    // player name or All
bool QvVlcPlayerMrl(const ActionParams& params);        // player, source type, locator
bool QvVlcPlayerPlay(const ActionParams& params);       // player
bool QvVlcPlayerPause(const ActionParams& params);      // player
bool QvVlcPlayerStop(const ActionParams& params);       // player
bool QvVlcPlayerNextFrame(const ActionParams& params);  // player

}  // namespace lumora
