// Texts of the plug-in's string table as the boundary uses them: hints and
// category titles with the "HIDDEN" rule, and error messages with their argument.
// Any thread.
#pragma once

#include <string>
#include <string_view>

namespace lumora {

// The string-table text of `id`; an empty text with an identifier below 100 (an
// action without a hint) reads "HIDDEN".
std::string LoadHintText(unsigned id);

// Replaces the first "%s" of `pattern` with `argument` (the table's messages carry
// at most one). Without "%s" the pattern is returned unchanged.
std::string FormatMessageText(std::string_view pattern, std::string_view argument);

}  // namespace lumora
