// Name comparison for lumora-host. Like DorBook, the host treats every name in a
// script as case-insensitive: variables, subroutine labels, Rectangle objects,
// commands and action names. Only ASCII letters fold; other bytes (the 8-bit code
// page differs between builds) compare exactly. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace lumora::host {

// The name with ASCII letters in lower case: the key under which it is stored.
std::string FoldName(std::string_view name);

bool SameName(std::string_view a, std::string_view b);

}  // namespace lumora::host
