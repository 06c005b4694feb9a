/*
 * Handles the actions that create and destroy players and drive playback. Each handler checks
 * initialization and then resolves the player by name through the registry. Creation registers the
 * player under its rectangle text and only afterwards attaches events. Opening media records the
 * locator on the player before the engine opens it. After a failed open, the player is looked up
 * again because it may no longer exist.
 */
#include "actions/PlayerActions.h"

#include <string>

#include "actions/InitializationCheck.h"
#include "platform/FileSystem.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "plugin/ErrorReporter.h"
#include "plugin/Vocabularies.h"

namespace lumora {
namespace {

// The named player, or null after reporting code 21.
TDorVlcPLayer* FindPlayer(const ActionParams& params) { return DorVlc()->Find(params.Text(0), true); }

}  // namespace

bool QvVlcPlayerCreate(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  const std::string rectangle = params.Text(0);
  // An empty rectangle creates nothing and reports nothing; the answer is 1.
  if (rectangle.empty()) return true;
  // The rectangle text serves as both the name and the rectangle, so the player is found
  // afterwards by that same text.
  if (DorVlc()->CreatePlayer(rectangle, rectangle, params.Text(1), params.Text(2))) {
    const std::string events = params.Text(3);
    if (!events.empty()) {
      // Events are set only after a successful creation, via a fresh lookup, because CreatePlayer
      // answers only whether it succeeded.
      if (TDorVlcPLayer* player = DorVlc()->Find(rectangle, true)) player->SetEvents(events);
    }
  }
  return true;
}

bool QvVlcPlayerDestroy(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  const std::string name = params.Text(0);
  if (name.empty()) return true;
  // The All keyword destroys every player; any other text is taken as a single player name, and an
  // unknown name is reported.
  if (ParseKeyword<TDorVlcActionsConsts>(name) == TDorVlcActionsConsts::All) {
    DorVlc()->DestroyAll();
  } else {
    DorVlc()->DestroyPlayer(name, true);
  }
  return true;
}

bool QvVlcPlayerMrl(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  TDorVlcPLayer* player = FindPlayer(params);
  if (player == nullptr) return true;
  const std::string locator = params.Text(2);
  const auto type = ParseKeyword<TDorVlcOpenTypes>(params.Text(1));
  // Only a media file, a URL or a DVD can be opened. Any other open type, an unknown type word, or
  // an empty type or locator reports 22.
  if (params.Text(1).empty() || locator.empty() || !type ||
      (*type != TDorVlcOpenTypes::MediaFile && *type != TDorVlcOpenTypes::URL && *type != TDorVlcOpenTypes::DVD)) {
    ReportErrorCode(ErrorCode::kInvalidParameter);
    return true;
  }
  bool opened = false;
  switch (*type) {
    case TDorVlcOpenTypes::MediaFile:
      player->SetMediaLocation(locator);
      opened = player->Engine().OpenFile(locator);
      break;
    case TDorVlcOpenTypes::URL:
      player->SetMediaLocation(locator);
      opened = player->Engine().OpenUrl(locator);
      break;
    default:
      // A DVD opens from a folder, and the recorded media location is cleared instead of being set
      // to that folder.
      player->SetMediaLocation({});
      opened = player->Engine().OpenDvd(locator);
      break;
  }
  if (opened) return true;
  // The open may have run subroutines that destroyed the player.
  if ((player = DorVlc() ? DorVlc()->Find(params.Text(0), false) : nullptr) != nullptr) {
    player->ResetVariables(true);
  }
  // A script must be able to tell a failed open from a started one: a file or
  // folder that is not there is a bad name (24); a URL, or a locator that exists
  // but still does not open (no media player could be made), is an unknown error.
  const bool missing = (*type == TDorVlcOpenTypes::MediaFile && !platform::FileExists(locator)) ||
                       (*type == TDorVlcOpenTypes::DVD && !platform::DirectoryExists(locator));
  ReportErrorCode(missing ? ErrorCode::kInvalidFileName : ErrorCode::kUnknownError);
  return true;
}

bool QvVlcPlayerPlay(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  if (TDorVlcPLayer* player = FindPlayer(params)) {
    // On a paused player, Play resumes instead of starting again.
    if (player->Engine().IsPaused()) {
      player->Engine().Resume();
    } else {
      player->Engine().Play();
    }
  }
  return true;
}

bool QvVlcPlayerPause(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  if (TDorVlcPLayer* player = FindPlayer(params)) {
    TVlcPlayer& engine = player->Engine();
    if (engine.IsPaused()) {
      engine.Resume();
    } else if (engine.IsPlaying() && engine.CanPause()) {
      engine.Pause();
    }
  }
  return true;
}

bool QvVlcPlayerStop(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  if (TDorVlcPLayer* player = FindPlayer(params)) {
    // An already stopped engine is left alone.
    if (player->Engine().State() != kStopped) player->Engine().Stop();
  }
  return true;
}

bool QvVlcPlayerNextFrame(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  if (TDorVlcPLayer* player = FindPlayer(params)) player->Engine().NextFrame();
  return true;
}

}  // namespace lumora
