// The host variables of lumora-host. Names are case-insensitive, as DorBook's
// are: "[Volume]" and "[VOLUME]" are one variable (ASCII letters fold, other
// bytes compare exactly). Names are stored without their brackets. A variable
// that was never set reads as empty text wherever it is used. Main thread.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lumora::host {

// The text without one pair of surrounding brackets: "[name]" gives "name";
// any other text comes back as it is.
std::string_view StripOuterBrackets(std::string_view text);

class HostVariables {
 public:
  // `name` with or without its brackets.
  void Set(std::string_view name, std::string value);

  // Null when the variable was never set.
  const std::string* Find(std::string_view name) const;

 private:
  std::map<std::string, std::string> values_;  // key: folded name without brackets
};

}  // namespace lumora::host
