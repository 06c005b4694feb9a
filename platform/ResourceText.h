// The plug-in's string table: texts looked up by identifier. On Windows they are
// the STRINGTABLE resources (language 1033) of the plug-in's own module, read as
// UTF-16 and handed out in the ANSI code page; on Linux the same table compiled
// in from resources/Texts.def, in UTF-8. Any thread.
#pragma once

#include <string>

namespace lumora::platform {

// The text of string-table entry `id`, at most 1023 characters, in the ANSI code
// page; empty when there is no such entry.
std::string LoadResourceText(unsigned id);

}  // namespace lumora::platform
