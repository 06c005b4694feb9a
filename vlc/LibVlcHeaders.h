// libVLC's own headers, for the types of its entry points only: the plug-in never
// links libVLC and calls it only through the function table.
#pragma once

#pragma GCC system_header
#include <vlc/vlc.h>
