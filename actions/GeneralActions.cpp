/*
 * Handles the actions that concern the whole plug-in. QvVlcInit builds the player registry and
 * loads libVLC, QvVlcFree shuts the plug-in down, and Get, Set and Strings read or change global
 * properties. Init and free run inside RunPluginSteps, which turns any escaping exception into a
 * report forced past ShowErrors and then leaves ShowErrors off. The ShowErrors flag in State() is
 * shared with every action's error reporting.
 */
#include "actions/GeneralActions.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "actions/InitializationCheck.h"
#include "players/DorVlc.h"
#include "plugin/Conversions.h"
#include "plugin/ErrorReporter.h"
#include "plugin/HostServices.h"
#include "plugin/PluginState.h"
#include "plugin/Vocabularies.h"
#include "vlc/LoaderState.h"
#include "vlc/VlcLoader.h"

namespace lumora {
namespace {

// Failures of the freeing and initialising steps are reported even with
// ShowErrors off: the author must learn that the plug-in is in a bad state.
void ReportWithShowErrors(int code, std::string_view message) {
  // The author's setting is saved and restored, so forcing one report does not change it.
  const bool showErrors = State().showErrors;
  State().showErrors = true;
  ReportError(message, code, {}, true);
  State().showErrors = showErrors;
}

// Runs the steps of initialising or freeing the plug-in. An unexpected failure is
// reported with ShowErrors forced on, and ShowErrors is off afterwards.
template <typename Steps>
void RunPluginSteps(Steps steps) {
  try {
    steps();
  } catch (const std::exception& failure) {
    ReportWithShowErrors(ErrorCode::kUnexpected, failure.what());
    State().showErrors = false;
  } catch (...) {
    ReportWithShowErrors(ErrorCode::kUnexpected, "Unexpected failure");
    State().showErrors = false;
  }
}

}  // namespace

bool QvVlcInit(const ActionParams& params) {
  const std::string folder = params.Text(0);
  const std::string flag = params.Text(1);
  // The flag word is applied before the already-initialized check, so even a refused second call
  // changes it. Any word other than ShowErrors, case ignored, turns it off; an empty word leaves
  // it as it was.
  if (!flag.empty()) State().showErrors = EqualsIgnoringCase(flag, KeywordName(TDorVlcProps::ShowErrors));
  if (CheckInitialized(false)) {
    ReportErrorCode(ErrorCode::kAlreadyInitialized);
    return false;
  }
  RunPluginSteps([&] {
    try {
      DorVlc() = std::make_unique<TDorVLC>();
    } catch (const std::exception&) {  // no memory, or the system refused its window
      ReportErrorCode(ErrorCode::kInitializationFailed);
      State().showErrors = false;
      return;
    }
    // On failure, the loader's last libVLC error text and code are reported. The registry is then
    // dropped, so CheckInitialized keeps answering false.
    if (DorVlc()->Init(folder)) {
      DorVlc()->LoadDefaultStateTexts();
    } else {
      ReportError(vlc::Loader().libVlcLastError, vlc::Loader().libVlcLastErrorCode, {}, true);
      DorVlc().reset();
      State().showErrors = false;
    }
  });
  // Answers 1 even when initialization failed; the failure shows only through the reports and
  // later initialization checks.
  return true;
}

bool QvVlcFree(const ActionParams&) {
  if (!CheckInitialized()) return false;
  RunPluginSteps([] {
    // On a clean shutdown ShowErrors returns to off; a failed one is reported with an empty
    // message, even with ShowErrors off.
    if (ShutDownPlugin()) {
      State().showErrors = false;
    } else {
      ReportWithShowErrors(ErrorCode::kShutdownFailed, {});
    }
  });
  return true;
}

bool QvVlcGet(const ActionParams& params) {
  const std::string resultVariable = params.Text(1);
  if (!IsPresent(resultVariable)) {
    ReportErrorCode(ErrorCode::kNoResultVariable);
    return false;
  }
  std::string result;
  const std::optional<TDorVlcProps> keyword = ParseKeyword<TDorVlcProps>(params.Text(0));
  // A missing or unknown keyword falls into the ReplaceAll case, so it reports 22, just like the
  // two keywords qvVlcGet does not read.
  switch (keyword.value_or(TDorVlcProps::ReplaceAll)) {
    case TDorVlcProps::ShowErrors:
      result = BooleanText(State().showErrors);
      break;
    case TDorVlcProps::UsedLibs: {
      int count = 0;
      // UsedLibs needs no initialization, unlike the version, folder and player-list keywords
      // below.
      vlc::VlcUsedLibraries(count, result);
      break;
    }
    case TDorVlcProps::VlcVersion:
      if (CheckInitialized()) result = DorVlc()->VlcVersion();
      break;
    case TDorVlcProps::VlcVersionInt:
      if (CheckInitialized()) result = DorVlc()->VlcVersionInt();
      break;
    case TDorVlcProps::VlcDir:
      if (CheckInitialized()) result = DorVlc()->LibVlcFolder();
      break;
    case TDorVlcProps::PlayersList:
      if (CheckInitialized()) result = DorVlc()->PlayersList();
      break;
    case TDorVlcProps::ReplaceAll:
    case TDorVlcProps::UseDefaults:
      ReportErrorCode(ErrorCode::kInvalidParameter);
      break;
  }
  // Written in every case, so the variable is empty after a failed check or a bad keyword.
  SetHostVariable(resultVariable, result);
  return true;
}

bool QvVlcSet(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  const std::string keyword = params.Text(0);
  const std::string value = params.Text(1);
  const std::optional<bool> flag = ParseBoolean(value, DorVlc() != nullptr);
  // ShowErrors is the only keyword this action sets; an empty keyword or value, another keyword,
  // or a value that is not a boolean reports 22 but still answers 1.
  if (keyword.empty() || value.empty() || ParseKeyword<TDorVlcProps>(keyword) != TDorVlcProps::ShowErrors || !flag) {
    ReportErrorCode(ErrorCode::kInvalidParameter);
  } else {
    State().showErrors = *flag;
  }
  return true;
}

bool QvVlcStrings(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  const std::string option = params.Text(1);
  // An empty option means no defaults. Any word other than UseDefaults is refused with 22 and the
  // answer 0, leaving the state texts unchanged.
  const bool useDefaults = ParseKeyword<TDorVlcProps>(option) == TDorVlcProps::UseDefaults;
  if (!option.empty() && !useDefaults) {
    ReportErrorCode(ErrorCode::kInvalidParameter);
    return false;
  }
  DorVlc()->SetStateTexts(params.Text(0), useDefaults);
  return true;
}

}  // namespace lumora
