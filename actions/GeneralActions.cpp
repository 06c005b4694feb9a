#include "actions/GeneralActions.h"

#include <optional>
#include <string>

#include "plugin/Conversions.h"
#include "plugin/ErrorReporter.h"
#include "plugin/HostServices.h"
#include "plugin/PluginState.h"
#include "plugin/Vocabularies.h"

namespace lumora {

bool QvVlcGet(const ActionParams& params) {
  const std::string resultVariable = params.Text(1);
  if (!IsPresent(resultVariable)) {
    ReportErrorCode(ErrorCode::kNoResultVariable);
    return false;
  }
  std::string result;
  const std::optional<TDorVlcProps> keyword = ParseKeyword<TDorVlcProps>(params.Text(0));
  switch (keyword.value_or(TDorVlcProps::ReplaceAll)) {
    case TDorVlcProps::ShowErrors:
      result = BooleanText(State().showErrors);
      break;
    case TDorVlcProps::UsedLibs:
      // The modules loaded from the VLC folder: none while no VLC is loaded.
      break;
    case TDorVlcProps::VlcVersion:
    case TDorVlcProps::VlcVersionInt:
    case TDorVlcProps::VlcDir:
    case TDorVlcProps::PlayersList:
      // These describe the loaded libVLC and its players, which exist only after
      // qvVlcInit; before it the check reports and the result stays empty.
      CheckInitialized();
      break;
    case TDorVlcProps::ReplaceAll:
    case TDorVlcProps::UseDefaults:
      ReportErrorCode(ErrorCode::kInvalidParameter);
      break;
  }
  SetHostVariable(resultVariable, result);
  return true;
}

}  // namespace lumora
