// The binary contract between the DorBook host and the plug-in: the callbacks the
// host hands over and the seven exported entry points. Shared by the plug-in and
// by lumora-host, which plays the host.
//
// Every function here uses the host's calling convention (__stdcall on Windows).
// Texts are zero-terminated 8-bit strings in the ANSI code page. Booleans are
// one byte (C++ bool). Window handles cross as opaque pointers (HWND).
// All calls happen on the host's main thread.
#pragma once

#include <cstdint>

#include "platform/CallingConvention.h"

extern "C" {

// Host callbacks.
using NbAddAction = void(LUMORA_STDCALL*)(std::int32_t number, const char* name, const char* hint,
                                          const std::uint8_t* typeCodes, std::int32_t highIndex,
                                          std::int32_t paramCount);
using NbHostProc = void(LUMORA_STDCALL*)();  // 2nd argument of nbRegisterPlugIn: kept, never called
using NbGetVar = void(LUMORA_STDCALL*)(const char* name, char** value);
using NbSetVar = void(LUMORA_STDCALL*)(const char* name, const char* value);
using NbScriptProcessor = void(LUMORA_STDCALL*)(const char* line);
using NbInterfaceAccess = bool(LUMORA_STDCALL*)(std::int32_t code, char** text);

// Entry points, as the host looks them up by name.
using NbInitPlugInProc = void(LUMORA_STDCALL*)(void* hostWindow, char** title, char** publisher, char** hint);
using NbRegisterPlugInProc = void(LUMORA_STDCALL*)(NbAddAction addAction, NbHostProc hostProc, NbGetVar getVar,
                                                   NbSetVar setVar);
using NbRegisterScriptProcessorProc = void(LUMORA_STDCALL*)(NbScriptProcessor scriptProcessor);
using NbRegisterInterfaceAccessProc = void(LUMORA_STDCALL*)(NbInterfaceAccess interfaceAccess);
using NbExecActionProc = std::int32_t(LUMORA_STDCALL*)(std::int32_t number, char** params);
using NbEditActionProc = bool(LUMORA_STDCALL*)(std::int32_t number, char** params);
// The host passes a message code and one message parameter; only the code is read.
using NbMessageProc = void(LUMORA_STDCALL*)(std::int32_t code, std::intptr_t param);

}  // extern "C"
