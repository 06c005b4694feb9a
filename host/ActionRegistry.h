// The registration table lumora-host keeps from the plug-in's nbAddAction calls,
// in the order they came: category headings (number 0) and actions. Actions are
// found by name (case-insensitive, as every host name) to run them by number with
// as many parameters as they registered. Main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::host {

struct RegisteredAction {
  std::int32_t number = 0;  // 0: a category heading
  std::string name;
  std::string hint;
  std::vector<std::uint8_t> typeCodes;  // elements 0..highIndex as registered
  std::int32_t paramCount = 0;

  // The registered type code of parameter `index`, 0 when it has none.
  std::uint8_t TypeCodeOf(std::size_t index) const;
};

// Type code of a parameter that names the host variable receiving a result.
constexpr std::uint8_t kResultVariableTypeCode = 6;

class ActionRegistry {
 public:
  void Add(RegisteredAction action) { entries_.push_back(std::move(action)); }

  const std::vector<RegisteredAction>& Entries() const { return entries_; }

  // The first action (not heading) registered under `name`. A copy: the plug-in
  // may register more while the action runs.
  std::optional<RegisteredAction> FindAction(std::string_view name) const;

 private:
  std::vector<RegisteredAction> entries_;
};

}  // namespace lumora::host
