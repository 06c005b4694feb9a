// The two handler shapes most player actions share: a getter that reads one
// keyword's value of a player into a result variable, and a setter that applies a
// keyword's value to a player. Both run the initialization check and the player
// lookup (code 21); the handler supplies only what the keyword means. Main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "plugin/ActionParams.h"

namespace lumora {

class TDorVlcPLayer;

// The value of `keyword` (never empty) for `player`; nullopt when the action does
// not read that keyword, which is reported (22) and leaves the result empty.
using GetterRead = std::function<std::optional<std::string>(TDorVlcPLayer& player, const std::string& keyword)>;

// Applies `value` to the member `keyword` (never empty) of `player`; false when the
// keyword is not one the action sets or the value does not convert, reported (22).
using SetterApply =
    std::function<bool(TDorVlcPLayer& player, const std::string& keyword, const std::string& value)>;

// Parameters: player name (0), keyword (1), and the result variable at
// `resultIndex`. Without the initialization: code 1, answers false. An empty
// result variable reports 23 and answers false (0) without writing any variable.
// Otherwise the result text (empty after any failure) is written into the
// variable and the answer is true.
bool RunGetter(const ActionParams& params, int resultIndex, const GetterRead& read);

// Parameters: player name (0), keyword (1), value (2). Without the
// initialization: code 1, answers false; otherwise true. An empty keyword, or an
// empty value when `valueRequired`, reports 22 and applies nothing.
bool RunSetter(const ActionParams& params, bool valueRequired, const SetterApply& apply);

}  // namespace lumora
