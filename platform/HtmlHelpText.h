// The names the help viewer hands to HTML Help, built without Windows: which
// files it can show, the URL of a topic and the keyword of an index request.
// Pure functions; any thread.
#pragma once

#include <string>
#include <string_view>

namespace lumora::platform {

// True when the name's extension, from its last ".", is ".chm" in any letter case.
bool IsHtmlHelpFile(std::string_view fileName);

// The URL of a topic named by keyword: the help file, "::/", then the keyword,
// which gets ".htm" unless it already ends in ".htm" or ".html" (any case).
std::string HelpTopicUrl(std::string_view helpFile, std::string_view keyword);

// A help file name without a folder part (no "\", "/" or drive) put into
// `moduleFolder` (which ends with its separator); names with a folder unchanged.
std::string HelpFileBeside(std::string_view helpFile, std::string_view moduleFolder);

// The index keyword of a request written as viewer name, ":" and keyword:
// everything up to and including the first ":" removed, the rest trimmed of blanks.
std::string IndexKeyword(std::string_view request);

}  // namespace lumora::platform
