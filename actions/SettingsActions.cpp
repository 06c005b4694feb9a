/*
 * Handles reading and setting a player's controls and configuration properties, its event
 * subroutines and its cursor. Get and set go through RunGetter and RunSetter. ReadControl and
 * SetControl map each TDorVlcPlayerControls keyword onto either the engine or the player itself.
 * Configuration keywords go to the player's own SetProperty and PropertyText, except Overlay,
 * which this action never sets.
 */
#include "actions/SettingsActions.h"

#include <optional>
#include <string>

#include "actions/ActionShapes.h"
#include "actions/InitializationCheck.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "plugin/Conversions.h"
#include "plugin/ErrorReporter.h"
#include "plugin/Vocabularies.h"

namespace lumora {
namespace {

constexpr bool kCheckedWords = true;  // the registry exists while players do

// A std::string copy so the text fits the optional<string> that ReadControl returns.
std::string Flag(bool value) { return std::string(BooleanText(value)); }

std::optional<std::string> ReadControl(TDorVlcPLayer& player, const std::string& keyword) {
  const auto control = ParseKeyword<TDorVlcPlayerControls>(keyword);
  if (!control) return std::nullopt;
  TVlcPlayer& engine = player.Engine();
  switch (*control) {
    case TDorVlcPlayerControls::Position:
      // Position is the engine's raw time as an integer; PosHMS is the same time formatted by
      // TimeText.
      return std::to_string(engine.Time());
    case TDorVlcPlayerControls::PosHMS:
      return TimeText(engine.Time());
    case TDorVlcPlayerControls::PlayRate:
      return std::to_string(engine.Rate());
    case TDorVlcPlayerControls::State: {
      const int state = engine.State();
      // A state outside the range from kNothingSpecial to kError answers -1, so a script sees
      // either a known state number or -1.
      return std::to_string(state >= kNothingSpecial && state <= kError ? state : -1);
    }
    case TDorVlcPlayerControls::Length:
      return std::to_string(engine.Length());
    case TDorVlcPlayerControls::LenHMS:
      return TimeText(engine.Length());
    case TDorVlcPlayerControls::Seekable:
      return Flag(engine.IsSeekable());
    case TDorVlcPlayerControls::Pausable:
      return Flag(engine.CanPause());
    case TDorVlcPlayerControls::FullScreen:
      return Flag(player.IsFullScreen());
    case TDorVlcPlayerControls::MediaLocation:
      return player.MediaLocation();
    case TDorVlcPlayerControls::LastError:
      return player.LastError();
  }
  return std::nullopt;
}

bool SetControl(TDorVlcPLayer& player, const std::string& keyword, const std::string& value) {
  const auto control = ParseKeyword<TDorVlcPlayerControls>(keyword);
  if (!control) return false;
  switch (*control) {
    case TDorVlcPlayerControls::Position:
      // Position takes a 64-bit integer passed straight to SetTime; a text that is not an integer
      // returns false and is reported as 22.
      if (const auto milliseconds = ParseInteger64(value)) {
        player.Engine().SetTime(*milliseconds);
        return true;
      }
      return false;
    case TDorVlcPlayerControls::PosHMS:
      return player.SetTimeText(value);
    case TDorVlcPlayerControls::PlayRate:
      // PlayRate takes an integer percent, for example "150"; converting it to a rate is left to
      // the player.
      if (const auto percent = ParseInteger(value)) {
        player.SetRatePercent(*percent);
        return true;
      }
      return false;
    case TDorVlcPlayerControls::FullScreen:
      // A boolean word sets full screen directly; failing that, the Invert keyword toggles it; any
      // other text is refused.
      if (const auto on = ParseBoolean(value, kCheckedWords)) {
        player.SetFullScreen(*on);
        return true;
      }
      if (ParseKeyword<TDorVlcActionsConsts>(value) == TDorVlcActionsConsts::Invert) {
        player.ToggleFullScreen();
        return true;
      }
      return false;
    // Covers every control except Position, PosHMS, PlayRate and FullScreen. State, Length,
    // Seekable, Pausable, MediaLocation and LastError are read-only, so they report 22.
    default:
      return false;
  }
}

}  // namespace

// Set requires a value, but ConfigSet below passes false, so a property can receive an empty
// value.
bool QvVlcPlayerSet(const ActionParams& params) { return RunSetter(params, true, &SetControl); }

// The result variable is parameter 2, after the player name and the keyword.
bool QvVlcPlayerGet(const ActionParams& params) { return RunGetter(params, 2, &ReadControl); }

bool QvVlcPlayerConfigSet(const ActionParams& params) {
  return RunSetter(params, false, [](TDorVlcPLayer& player, const std::string& keyword, const std::string& value) {
    const auto property = ParseKeyword<TDorVlcPlayerProps>(keyword);
    // Overlay only takes effect when a player is made: the action does not set it.
    return property && *property != TDorVlcPlayerProps::Overlay && player.SetProperty(*property, value);
  });
}

bool QvVlcPlayerConfigGet(const ActionParams& params) {
  return RunGetter(params, 2, [](TDorVlcPLayer& player, const std::string& keyword) -> std::optional<std::string> {
    const auto property = ParseKeyword<TDorVlcPlayerProps>(keyword);
    // A word outside the property vocabulary yields nullopt, which RunGetter reports as 22.
    if (!property) return std::nullopt;
    return player.PropertyText(*property);
  });
}

bool QvVlcPlayerSetAction(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  if (TDorVlcPLayer* player = DorVlc()->Find(params.Text(0), true)) {
    // An unknown event keyword reports 22; the answer stays 1.
    const auto event = ParseKeyword<TDorVlcEvents>(params.Text(1));
    if (event) {
      // The subroutine text is passed as given, including when it is empty.
      player->SetEventSubroutine(*event, params.Text(2));
    } else {
      ReportErrorCode(ErrorCode::kInvalidParameter);
    }
  }
  return true;
}

bool QvVlcPlayerCursor(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  if (TDorVlcPLayer* player = DorVlc()->Find(params.Text(0), true)) {
    // A file that does not load gives the default cursor, as no file does.
    const std::optional<int> cursor = DorVlc()->LoadCursor(params.Text(1));
    // Cursor id 0 is the default cursor.
    player->SetCursorId(cursor.value_or(0));
  }
  return true;
}

}  // namespace lumora
