// The actions that read and set a player's controls and properties, attach
// subroutines to its events and give it a mouse cursor. Every handler starts with
// the initialization check (code 1, result 0) and looks the player up (code 21);
// the getters write their result variable even when it stays empty. Main thread.
#pragma once

#include "plugin/ActionParams.h"

namespace lumora {

bool QvVlcPlayerSet(const ActionParams& params);        // player, control, value
bool QvVlcPlayerGet(const ActionParams& params);        // player, control, result variable
bool QvVlcPlayerConfigSet(const ActionParams& params);  // player, property, value
bool QvVlcPlayerConfigGet(const ActionParams& params);  // player, property, result variable
bool QvVlcPlayerSetAction(const ActionParams& params);  // player, event, subroutine
bool QvVlcPlayerCursor(const ActionParams& params);     // player, cursor file

}  // namespace lumora
