// The actions on a player's pictures, titles and chapters, and on the metadata of
// a player's media or of a media file. Each starts with the initialization check
// (code 1, result 0); a player name that is not registered is reported (21).
// Main thread.
#pragma once

#include "plugin/ActionParams.h"

namespace lumora {

bool QvVlcPlayerSnapshot(const ActionParams& params);  // player, image file, width, height
bool QvVlcPlayerNavGet(const ActionParams& params);    // player, navigation keyword, result variable
bool QvVlcPlayerNavGoTo(const ActionParams& params);   // player, VideoTitle or VideoChapter, number
bool QvVlcMediaMetaWrite(const ActionParams& params);  // file or player, field=value list, replace flag
bool QvVlcMediaMetaRead(const ActionParams& params);   // file or player, field=variable list

}  // namespace lumora
