/*
 * Maps action numbers to their handler functions through a fixed table and runs the handler for
 * one number. ExecuteAction needs both a handler here and a registration entry for the same
 * number. The registration's type-code count sets how many parameters the ActionParams wrapper
 * exposes to the handler. Exceptions thrown by a handler are caught and reported here, so none
 * leave ExecuteAction.
 */
#include "actions/ActionHandlers.h"

#include <exception>
#include <utility>

#include "actions/ColorBoxAction.h"
#include "actions/GeneralActions.h"
#include "actions/MediaActions.h"
#include "actions/PlayerActions.h"
#include "actions/SettingsActions.h"
#include "actions/VideoAudioActions.h"
#include "plugin/ActionTable.h"
#include "plugin/ErrorReporter.h"

namespace lumora {
namespace {

// Numbers whose handlers are not built yet are absent: they answer 0, as every
// number without a handler does.
constexpr std::pair<int, ActionHandler> kHandlers[] = {
    {1, &QvVlcInit},
    {2, &QvVlcFree},
    {3, &QvVlcGet},
    {4, &QvVlcPlayerCreate},
    {5, &QvVlcPlayerDestroy},
    {6, &QvVlcPlayerMrl},
    {7, &QvVlcPlayerPlay},
    {8, &QvVlcPlayerPause},
    {9, &QvVlcPlayerStop},
    {10, &QvVlcPlayerSet},
    {11, &QvVlcPlayerGet},
    {12, &QvVlcPlayerConfigSet},
    {13, &QvVlcPlayerConfigGet},
    {14, &QvVlcPlayerSetAction},
    {15, &QvVlcPlayerSnapshot},
    {16, &QvVlcStrings},
    {17, &QvVlcPlayerCursor},
    {18, &QvVlcPlayerVideoGet},
    {19, &QvVlcPlayerVideoSet},
    {20, &QvVlcPlayerAudioGet},
    {21, &QvVlcPlayerAudioSet},
    {22, &QvVlcPlayerAudioGetEx},
    {23, &QvVlcPlayerNextFrame},
    {25, &QvVlcSet},
    {27, &QvVlcPlayerNavGet},
    {28, &QvVlcPlayerNavGoTo},
    {29, &QvVlcMediaMetaWrite},
    {31, &QvVlcMediaMetaRead},
    {90, &QvVlcColorBox},
};

}  // namespace

ActionHandler FindActionHandler(int number) {
  // Linear scan over a table of about thirty pairs, so the order of entries does not matter; if a
  // number appeared twice, the first pair would win.
  for (const auto& [handlerNumber, handler] : kHandlers) {
    if (handlerNumber == number) return handler;
  }
  return nullptr;
}

int ExecuteAction(int number, char** params) {
  const ActionHandler handler = FindActionHandler(number);
  const RegistrationEntry* entry = FindRegisteredAction(number);
  // A number with a handler but no registration, or a registration but no handler, answers 0
  // before the raw parameters are touched.
  if (handler == nullptr || entry == nullptr) return 0;
  // The count comes from the registration: an entry with three type codes lets the handler read
  // indices 0 to 2.
  const ActionParams actionParams(params, static_cast<int>(entry->typeCodes.size()));
  try {
    return handler(actionParams) ? 1 : 0;
  } catch (const std::exception& failure) {
    ReportUnexpected(failure.what());
  } catch (...) {
    ReportUnexpected("Unexpected failure");
  }
  // Reached only after a caught failure; the handler counts as having run, so the answer is 1.
  return 1;
}

}  // namespace lumora
