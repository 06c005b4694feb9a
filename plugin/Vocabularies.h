// The keyword vocabularies of the script actions. Each vocabulary is an enum class
// whose members are the keywords themselves; member order is fixed, because
// handlers and editor dialogs select by member number and the action numbers are
// the ordinals of TDorVlcActions.
//
// A keyword matches a parameter text when the whole text has the keyword's length
// and the same letters, ASCII letters compared without regard to case. Nothing is
// trimmed: " Stereo" is not Stereo.
//
// Pure functions over constant tables: any thread. Returned names view static
// storage and stay valid for the life of the process.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace lumora {

// Equal length and equal bytes, ASCII letters without regard to case; bytes from
// 0x80 up compare exactly (texts are 8-bit in the host's code page).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// VocabularyTraits<V>::kNames holds the member names of V in member order.
template <typename Vocabulary>
struct VocabularyTraits;

namespace vocabulary_detail {

constexpr std::size_t CountNames(std::string_view list) {
  std::size_t count = 1;
  for (char c : list) {
    if (c == ',') ++count;
  }
  return count;
}

constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Splits the stringised member list "A, B, C" into its names.
template <std::size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view list) {
  std::array<std::string_view, Count> names{};
  for (std::size_t i = 0; i < Count; ++i) {
    const std::size_t comma = list.find(',');
    names[i] = TrimBlanks(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return names;
}

// Index of the member whose name matches `text`, or -1.
int FindName(const std::string_view* names, std::size_t count, std::string_view text);

}  // namespace vocabulary_detail

// Declares `enum class Vocabulary { members... }` and its name table from the one
// list, so the enumerators and the keyword texts cannot drift apart.
#define LUMORA_VOCABULARY(Vocabulary, ...)                                                            \
  enum class Vocabulary { __VA_ARGS__ };                                                              \
  template <>                                                                                         \
  struct VocabularyTraits<Vocabulary> {                                                               \
    static constexpr std::string_view kList = #__VA_ARGS__;                                           \
    static constexpr std::array<std::string_view, vocabulary_detail::CountNames(kList)> kNames =      \
        vocabulary_detail::SplitNames<vocabulary_detail::CountNames(kList)>(kList);                   \
  };

// Plug-in properties (qvVlcGet, qvVlcSet) and option words of other actions.
LUMORA_VOCABULARY(TDorVlcProps, VlcVersion, VlcVersionInt, VlcDir, ShowErrors, UsedLibs, ReplaceAll, UseDefaults,
                  PlayersList)

// The actions; a member's ordinal is its action number (the colour dialog is
// registered as kColorBoxActionNumber instead of 26).
LUMORA_VOCABULARY(TDorVlcActions, GoSub, qvVlcInit, qvVlcFree, qvVlcGet, qvVlcPlayerCreate, qvVlcPlayerDestroy,
                  qvVlcPlayerMrl, qvVlcPlayerPlay, qvVlcPlayerPause, qvVlcPlayerStop, qvVlcPlayerSet,
                  qvVlcPlayerGet, qvVlcPlayerConfigSet, qvVlcPlayerConfigGet, qvVlcPlayerSetAction,
                  qvVlcPlayerSnapshot, qvVlcStrings, qvVlcPlayerCursor, qvVlcPlayerVideoGet, qvVlcPlayerVideoSet,
                  qvVlcPlayerAudioGet, qvVlcPlayerAudioSet, qvVlcPlayerAudioGetEx, qvVlcPlayerNextFrame,
                  qvVlcPlayerVideoInfo, qvVlcSet, qvVlcColorBox, qvVlcPlayerNavGet, qvVlcPlayerNavGoTo,
                  qvVlcMediaMetaWrite, qvVlcMediaSaveMeta, qvVlcMediaMetaRead)

// Host variables of the plug-in itself.
LUMORA_VOCABULARY(TDorVlcVars, qvVlcSelf)

// Suffixes of the host variables a player keeps up to date ("<player>.<suffix>").
LUMORA_VOCABULARY(TDorVlcPlayerVars, DroppedFiles, SnapshotFile, NothingSpecial, StateString, Meta)

// qvVlcPlayerGet / qvVlcPlayerSet.
LUMORA_VOCABULARY(TDorVlcPlayerControls, Position, PosHMS, PlayRate, State, Length, LenHMS, Seekable, Pausable,
                  FullScreen, MediaLocation, LastError)

// qvVlcPlayerConfigGet / qvVlcPlayerConfigSet and the property list of qvVlcPlayerCreate.
LUMORA_VOCABULARY(TDorVlcPlayerProps, LastError1, AcceptFiles, TimeOut, Caching, HideCursor, HideCursorTimeOut,
                  AutoPlay, AutoRewind, BkgColor, Overlay, ReadMeta, ReadTimeHMS, UseStateString, CursorFile)

// Player events that can run a subroutine.
LUMORA_VOCABULARY(TDorVlcEvents, OnOpening, OnStateChanged, OnPlaying, OnPlayEnded, OnPaused, OnStopped,
                  OnLengthChanged, OnDblClick, OnLeftClick, OnRightClick, OnMouseEnter, OnMouseExit, OnResize,
                  OnDropFiles, OnPlayerError, OnMediaChanged, OnSnapshotTaken, OnMediaMetaChanged, OnNothingSpecial,
                  OnSeekableChanged, OnPausableChanged, OnMiddleClick, OnFullScreenExit)

// Titles and chapters (qvVlcPlayerNavGet / qvVlcPlayerNavGoTo).
LUMORA_VOCABULARY(TDorVlcNavigation, VideoChapterCount, VideoChapter, VideoChapterList, VideoTitleCount, VideoTitle,
                  VideoTitleList)

// Metadata field names; a member's number is libVLC's meta index.
LUMORA_VOCABULARY(TDorVlcMeta, Title, Artist, Genre, Copyright, Album, TrackNumber, Description, Rating, Date,
                  Setting, URL, Language, NowPlaying, Publisher, EncodedBy, ArtworkURL, TrackID, TrackTotal,
                  Director, Season, Episode, ShowName, Actors)

// Source types of qvVlcPlayerMrl.
LUMORA_VOCABULARY(TDorVlcOpenTypes, MediaFile, URL, Folder, DVD, AudioCD)

LUMORA_VOCABULARY(TDorVlcPlayerVideoProps, VideoDummy, VideoWidth, VideoHeight, AspectRatio, VideoScale,
                  FiltersEnable, Brightness, Contrast, Saturation, Hue, Gamma, DeinterlaceFilter, DeinterlaceMode)

LUMORA_VOCABULARY(TDorVlcPlayerAudioProps, AudioMute, AudioTrackCount, AudioTrackID, AudioTrackName, Volume,
                  MaxVolume, AudioDelay, AudioChannel, AudioChannelInt, AudioTrackIDList, AudioTrackList,
                  AudioTrackNumber)

LUMORA_VOCABULARY(TDorVlcTrackProps, TrackCount, TrackID, TrackName, TrackIDList, TrackList, TrackNumber,
                  TrackIDByNumber, TrackIDByName, TrackNumberByID, TrackNameByID)

// Audio channel modes; the member number is libVLC's channel number.
LUMORA_VOCABULARY(TDorVlcChannels, AudioChannelError, Stereo, RStereo, LeftChannel, RightChannel, Dolbys)

// Deinterlacing modes as authors name them, in the engine's mode order.
LUMORA_VOCABULARY(TDorDeinterlaceMode, Discard, Blend, Mean, Bob, Linear, X, Yadif, Yadif2x, Phosphor, IVTC)

// Special argument words: every player, toggle, automatic aspect ratio.
LUMORA_VOCABULARY(TDorVlcActionsConsts, All, Invert, AutoDetect)

// Keys of the player state texts (qvVlcStrings), in player-state order.
LUMORA_VOCABULARY(TDorVlcStrings, sNothingSpecial, sOpening, sBuffering, sPlaying, sPaused, sStopped, sPlayEnded,
                  sError, sInvalidState)

#undef LUMORA_VOCABULARY

template <typename Vocabulary>
constexpr int KeywordCount() {
  return static_cast<int>(VocabularyTraits<Vocabulary>::kNames.size());
}

// The member name at `index`; empty when out of range.
template <typename Vocabulary>
std::string_view KeywordNameAt(int index) {
  if (index < 0 || index >= KeywordCount<Vocabulary>()) return {};
  return VocabularyTraits<Vocabulary>::kNames[static_cast<std::size_t>(index)];
}

// The member's name exactly as spelt in the vocabulary.
template <typename Vocabulary>
std::string_view KeywordName(Vocabulary member) {
  return KeywordNameAt<Vocabulary>(static_cast<int>(member));
}

// The number of the member `text` names, or -1.
template <typename Vocabulary>
int KeywordIndex(std::string_view text) {
  const auto& names = VocabularyTraits<Vocabulary>::kNames;
  return vocabulary_detail::FindName(names.data(), names.size(), text);
}

template <typename Vocabulary>
std::optional<Vocabulary> ParseKeyword(std::string_view text) {
  const int index = KeywordIndex<Vocabulary>(text);
  if (index < 0) return std::nullopt;
  return static_cast<Vocabulary>(index);
}

// The colour dialog is registered and dispatched under this number, not under its
// ordinal in TDorVlcActions.
constexpr int kColorBoxActionNumber = 90;

// The name an action number is registered and shown under: the TDorVlcActions
// member for 0..31, "qvVlcColorBox" for kColorBoxActionNumber, empty otherwise.
std::string_view ActionName(int number);

}  // namespace lumora
