// The calling convention of the host boundary: __stdcall on 32-bit Windows, the
// platform default elsewhere. Used by the entry points, the host callbacks and
// lumora-host; every other file calls ordinary C++ functions.
#pragma once

#if defined(_WIN32)
#define LUMORA_STDCALL __stdcall
#define LUMORA_EXPORT
#else
#define LUMORA_STDCALL
#define LUMORA_EXPORT __attribute__((visibility("default")))
#endif
