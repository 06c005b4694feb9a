/*
 * Implements the two shared handler shapes. Both check initialization, then look up the player
 * named by parameter 0 with reporting on. Then they hand the keyword, and for setters the value,
 * to the callback the handler supplied.
 */
#include "actions/ActionShapes.h"

#include <utility>

#include "actions/InitializationCheck.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "plugin/Conversions.h"
#include "plugin/ErrorReporter.h"
#include "plugin/HostServices.h"

namespace lumora {

bool RunGetter(const ActionParams& params, int resultIndex, const GetterRead& read) {
  if (!CheckInitialized()) return false;
  const std::string variable = params.Text(resultIndex);
  if (!IsPresent(variable)) {
    ReportErrorCode(ErrorCode::kNoResultVariable);
    return false;
  }
  std::string result;
  // When no player has that name, Find reports it and the result stays empty, but the variable is
  // still written and the answer is still true.
  if (TDorVlcPLayer* player = DorVlc()->Find(params.Text(0), true)) {
    const std::string keyword = params.Text(1);
    if (!IsPresent(keyword)) {
      ReportErrorCode(ErrorCode::kInvalidParameter);
    } else if (std::optional<std::string> value = read(*player, keyword)) {
      result = std::move(*value);
    } else {
      ReportErrorCode(ErrorCode::kInvalidParameter);
    }
  }
  SetHostVariable(variable, result);
  return true;
}

bool RunSetter(const ActionParams& params, bool valueRequired, const SetterApply& apply) {
  if (!CheckInitialized()) return false;
  if (TDorVlcPLayer* player = DorVlc()->Find(params.Text(0), true)) {
    const std::string keyword = params.Text(1);
    const std::string value = params.Text(2);
    // The order of the tests matters: apply runs only when the keyword, and the value if required,
    // are present, so a callback never sees an empty keyword.
    if (!IsPresent(keyword) || (valueRequired && !IsPresent(value)) || !apply(*player, keyword, value)) {
      ReportErrorCode(ErrorCode::kInvalidParameter);
    }
  }
  return true;
}

}  // namespace lumora
