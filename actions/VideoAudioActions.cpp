/*
 * Reads and sets a player's picture, sound and audio-track properties from keyword text. Each
 * keyword is parsed into its property enumeration and dispatched either to the player or to its
 * engine (`Engine()`). Readers return the value as text, or nullopt for a keyword they do not
 * handle. Setters return whether the value converted, and they leave the player untouched when it
 * does not. The public actions pass these functions to RunGetter and RunSetter. Those run the
 * shared steps: the initialization check, the player lookup and the error codes.
 */
#include "actions/VideoAudioActions.h"

#include <charconv>
#include <optional>
#include <string>

#include "actions/ActionShapes.h"
#include "players/DorVlcPlayer.h"
#include "plugin/Conversions.h"
#include "plugin/Vocabularies.h"

namespace lumora {
namespace {

// Passed as ParseBoolean's second argument by every setter here that takes a true/false value.
constexpr bool kCheckedWords = true;  // the registry exists while players do

using Adjustment = TDorVlcPLayer::Adjustment;

// A boolean becomes its BooleanText word, so getters answer flags in the same words the setters
// accept.
std::string Flag(bool value) { return std::string(BooleanText(value)); }

// A real number as text: the shortest form that reads back the same ("100",
// "62.5"), with '.' as the separator whatever the locale.
std::string RealText(float value) {
  // 32 characters hold the shortest round-trip form of any float. std::to_chars writes no
  // terminator, so the string is cut at `end.ptr`; for example 62.5f gives the three-byte span
  // "62.5".
  char text[32];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

// The four picture adjustments share one percent getter and setter on the player. Any other
// property gives nullopt, so callers fall through to their own switch.
std::optional<Adjustment> AdjustmentOf(TDorVlcPlayerVideoProps property) {
  switch (property) {
    case TDorVlcPlayerVideoProps::Brightness:
      return Adjustment::Brightness;
    case TDorVlcPlayerVideoProps::Contrast:
      return Adjustment::Contrast;
    case TDorVlcPlayerVideoProps::Saturation:
      return Adjustment::Saturation;
    case TDorVlcPlayerVideoProps::Gamma:
      return Adjustment::Gamma;
    default:
      return std::nullopt;
  }
}

// Adjustments are answered first through AdjustmentPercent, and every other property through the
// switch. An unparsed keyword, or a property this switch does not list, gives nullopt.
std::optional<std::string> ReadVideo(TDorVlcPLayer& player, const std::string& keyword) {
  const auto property = ParseKeyword<TDorVlcPlayerVideoProps>(keyword);
  if (!property) return std::nullopt;
  if (const auto adjustment = AdjustmentOf(*property)) return std::to_string(player.AdjustmentPercent(*adjustment));
  TVlcPlayer& engine = player.Engine();
  switch (*property) {
    case TDorVlcPlayerVideoProps::VideoWidth:
      return std::to_string(engine.VideoWidth());
    case TDorVlcPlayerVideoProps::VideoHeight:
      return std::to_string(engine.VideoHeight());
    case TDorVlcPlayerVideoProps::AspectRatio:
      return player.AspectRatioText();
    case TDorVlcPlayerVideoProps::VideoScale:
      // The engine's scale goes through RealText, so a scale of 62.5 reads back as "62.5", not as
      // "62.500000".
      return RealText(engine.Scale());
    case TDorVlcPlayerVideoProps::FiltersEnable:
      return Flag(engine.FiltersEnabled());
    case TDorVlcPlayerVideoProps::Hue:
      return std::to_string(engine.Hue());
    case TDorVlcPlayerVideoProps::DeinterlaceFilter:
      return Flag(player.DeinterlaceOn());
    case TDorVlcPlayerVideoProps::DeinterlaceMode:
      return std::string(player.DeinterlaceModeName());
    default:
      return std::nullopt;
  }
}

// The value is parsed once as an integer and once as a boolean, before the switch. Each case then
// uses only the form it needs, and a failed conversion returns false without calling the player.
bool SetVideo(TDorVlcPLayer& player, const std::string& keyword, const std::string& value) {
  const auto property = ParseKeyword<TDorVlcPlayerVideoProps>(keyword);
  if (!property) return false;
  const std::optional<std::int32_t> number = ParseInteger(value);
  const std::optional<bool> flag = ParseBoolean(value, kCheckedWords);
  if (const auto adjustment = AdjustmentOf(*property)) {
    if (number) player.SetAdjustmentPercent(*adjustment, *number);
    return number.has_value();
  }
  switch (*property) {
    case TDorVlcPlayerVideoProps::AspectRatio:
      // A bare number is no ratio ("16:9", "4:3" and AutoDetect are).
      if (number) return false;
      // Any text that is not a bare integer is handed to the player unchecked, and the action then
      // answers true.
      player.SetAspectRatioText(value);
      return true;
    case TDorVlcPlayerVideoProps::VideoScale:
      // The scale alone accepts a real number, for example "62.5"; "abc" fails here and returns
      // false.
      if (const auto percent = ParseReal(value)) {
        player.SetScalePercent(static_cast<float>(*percent));
        return true;
      }
      return false;
    case TDorVlcPlayerVideoProps::FiltersEnable:
      // The filter switch goes straight to the engine, while hue and deinterlacing go through the
      // player.
      if (flag) player.Engine().SetFiltersEnabled(*flag);
      return flag.has_value();
    case TDorVlcPlayerVideoProps::Hue:
      if (number) player.SetHue(*number);
      return number.has_value();
    case TDorVlcPlayerVideoProps::DeinterlaceFilter:
      if (flag) player.SetDeinterlaceOn(*flag);
      return flag.has_value();
    case TDorVlcPlayerVideoProps::DeinterlaceMode:
      // The player's own answer to the mode name is the action's result.
      return player.SetDeinterlaceModeName(value);
    default:
      return false;
  }
}

// Channel is offered twice: AudioChannel as the player's name text, and AudioChannelInt as the
// engine's number. Only AudioChannel can be set.
std::optional<std::string> ReadAudio(TDorVlcPLayer& player, const std::string& keyword) {
  const auto property = ParseKeyword<TDorVlcPlayerAudioProps>(keyword);
  if (!property) return std::nullopt;
  TVlcPlayer& engine = player.Engine();
  switch (*property) {
    case TDorVlcPlayerAudioProps::AudioMute:
      return Flag(engine.Mute());
    case TDorVlcPlayerAudioProps::AudioTrackCount:
      return std::to_string(player.AudioTrackCount());
    case TDorVlcPlayerAudioProps::AudioTrackID:
      return std::to_string(engine.AudioTrack());
    case TDorVlcPlayerAudioProps::Volume:
      return std::to_string(player.Volume());
    case TDorVlcPlayerAudioProps::AudioDelay:
      return std::to_string(player.AudioDelayMs());
    case TDorVlcPlayerAudioProps::AudioChannel:
      return player.AudioChannelName();
    case TDorVlcPlayerAudioProps::AudioChannelInt:
      return std::to_string(engine.AudioChannel());
    case TDorVlcPlayerAudioProps::AudioTrackIDList:
      return player.AudioTrackIdList();
    case TDorVlcPlayerAudioProps::AudioTrackList:
      return player.AudioTrackNames();
    case TDorVlcPlayerAudioProps::AudioTrackNumber:
      return std::to_string(player.AudioTrackNumber());
    default:
      return std::nullopt;
  }
}

// Channels 1 to 4, by number or by name; Dolby surround (5) is not offered.
std::optional<TDorVlcChannels> ParseChannel(const std::string& value) {
  // An integer is checked only by range and never reaches the keyword parser. For example, "3"
  // becomes channel 3, while "0" and "5" give nullopt.
  if (const auto number = ParseInteger(value)) {
    if (*number < 1 || *number > 4) return std::nullopt;
    return static_cast<TDorVlcChannels>(*number);
  }
  const auto channel = ParseKeyword<TDorVlcChannels>(value);
  // Names are accepted except the error member and Dolbys, so "Dolbys" is refused just as the
  // number 5 is.
  if (!channel || *channel == TDorVlcChannels::AudioChannelError || *channel == TDorVlcChannels::Dolbys) {
    return std::nullopt;
  }
  return channel;
}

// Keywords that are only read here, such as AudioTrackCount and the track lists, reach the default
// branch and answer false.
bool SetAudio(TDorVlcPLayer& player, const std::string& keyword, const std::string& value) {
  const auto property = ParseKeyword<TDorVlcPlayerAudioProps>(keyword);
  if (!property) return false;
  const std::optional<std::int32_t> number = ParseInteger(value);
  switch (*property) {
    case TDorVlcPlayerAudioProps::AudioMute:
      if (const auto flag = ParseBoolean(value, kCheckedWords)) {
        player.Engine().SetMute(*flag);
        return true;
      }
      return false;
    case TDorVlcPlayerAudioProps::AudioTrackID:
      // AudioTrackID takes an engine track id; AudioTrackNumber below takes a position in the
      // player's track list.
      if (number) player.SetAudioTrackId(*number);
      return number.has_value();
    case TDorVlcPlayerAudioProps::Volume:
      if (number) player.SetVolume(*number);
      return number.has_value();
    case TDorVlcPlayerAudioProps::AudioDelay:
      if (number) player.SetAudioDelayMs(*number);
      return number.has_value();
    case TDorVlcPlayerAudioProps::AudioChannel:
      if (const auto channel = ParseChannel(value)) {
        player.SetAudioChannel(*channel);
        return true;
      }
      return false;
    case TDorVlcPlayerAudioProps::AudioTrackNumber:
      // A number outside the track list is reported by the player (26).
      if (number) player.SetAudioTrackNumber(*number);
      return number.has_value();
    default:
      return false;
  }
}

// qvVlcPlayerAudioGetEx: a track looked up by the argument, or the current track
// when the argument is empty. An argument that must be a number and is not one
// leaves the result empty (22).
std::optional<std::string> ReadTrack(TDorVlcPLayer& player, const std::string& keyword, const std::string& argument) {
  // `given` decides whether the argument is used at all. With "" the current track is answered.
  // With "2" the track is looked up. With "abc" the result is nullopt for the properties that need
  // a number, but TrackIDByName takes any text.
  const auto property = ParseKeyword<TDorVlcTrackProps>(keyword);
  if (!property) return std::nullopt;
  TVlcPlayer& engine = player.Engine();
  const bool given = IsPresent(argument);
  const std::optional<std::int32_t> number = ParseInteger(argument);
  switch (*property) {
    case TDorVlcTrackProps::TrackIDByNumber:
      if (!given) return std::to_string(engine.AudioTrack());
      if (!number) return std::nullopt;
      if (const auto id = player.TrackIdOfNumber(*number)) return std::to_string(*id);
      // An unknown track number yields empty text rather than nullopt, so this outcome stays apart
      // from a non-number argument.
      return std::string();
    case TDorVlcTrackProps::TrackIDByName:
      return std::to_string(given ? engine.TrackIdByName(argument) : engine.AudioTrack());
    case TDorVlcTrackProps::TrackNumberByID:
      if (!given) return std::to_string(player.AudioTrackNumber());
      if (!number) return std::nullopt;
      return std::to_string(player.NumberOfTrackId(*number));
    case TDorVlcTrackProps::TrackNameByID:
      // With no argument the name lookup is made with id 0.
      if (!given) return player.TrackNameOfId(0);
      if (!number) return std::nullopt;
      return player.TrackNameOfId(*number);
    default:
      return std::nullopt;
  }
}

}  // namespace

// 2 is the result variable's parameter index, after player and property.
bool QvVlcPlayerVideoGet(const ActionParams& params) { return RunGetter(params, 2, &ReadVideo); }

bool QvVlcPlayerVideoSet(const ActionParams& params) { return RunSetter(params, false, &SetVideo); }

bool QvVlcPlayerAudioGet(const ActionParams& params) { return RunGetter(params, 2, &ReadAudio); }

bool QvVlcPlayerAudioSet(const ActionParams& params) { return RunSetter(params, false, &SetAudio); }

// The argument is parameter 2 here, so the result variable moves to index 3. The lambda captures
// `argument` by reference, and that string lives until RunGetter returns.
bool QvVlcPlayerAudioGetEx(const ActionParams& params) {
  const std::string argument = params.Text(2);
  return RunGetter(params, 3, [&argument](TDorVlcPLayer& player, const std::string& keyword) {
    return ReadTrack(player, keyword, argument);
  });
}

}  // namespace lumora
