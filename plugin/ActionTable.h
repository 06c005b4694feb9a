// The action table: every action and category heading in the order they are
// announced to the host, with parameter type codes. The dispatcher and the editor
// take parameter counts from here. Any thread (the table is constant).
#pragma once

#include <cstdint>
#include <vector>

namespace lumora {

// The role of a parameter, as the host's type code.
enum ParamType : std::uint8_t {
  kPlainText = 1,       // a player name, a keyword, a folder, a flag word or a list
  kValueText = 4,       // a value or keyword given as text
  kFileName = 5,        // a file name or resource locator
  kResultVariable = 6,  // the host variable that receives the result (always last)
  kRectangleName = 8,   // a host Rectangle object, also the player's name
};

struct RegistrationEntry {
  bool heading;      // a category heading: registered as number 0
  int number;        // the action number (0 for headings)
  unsigned titleId;  // headings: the string-table identifier of the title
  std::vector<std::uint8_t> typeCodes;
};

// The 38 announcements in order.
const std::vector<RegistrationEntry>& RegistrationOrder();

// The registered action with this number, or null (also for headings and for
// enumeration members that are not registered).
const RegistrationEntry* FindRegisteredAction(int number);

// Announces the whole table through the host's add-action callback.
void RegisterActions();

}  // namespace lumora
