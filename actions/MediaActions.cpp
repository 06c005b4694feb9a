/*
 * Handles the snapshot, title and chapter navigation, and metadata actions. Navigation goes
 * through RunGetter and RunSetter with callbacks that map a TDorVlcNavigation keyword onto the
 * player's engine. The metadata actions choose a target by the first parameter, in this order: an
 * existing file, then a text with a folder separator (treated as a bad file name), then a
 * registered player name. An existing file therefore wins over a player with the same name.
 */
#include "actions/MediaActions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actions/ActionShapes.h"
#include "actions/InitializationCheck.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "platform/FileSystem.h"
#include "plugin/Conversions.h"
#include "plugin/ErrorReporter.h"
#include "plugin/Vocabularies.h"

namespace lumora {
namespace {

// A snapshot size: 0 (the video's own, or kept in proportion to the other
// side) when the text is not an integer.
unsigned SnapshotSize(const std::string& text) { return static_cast<unsigned>(ParseInteger(text).value_or(0)); }

// Keeps the entries' order, one name per line.
std::string Names(const std::vector<TrackEntry>& entries) {
  std::vector<std::string> names;
  for (const TrackEntry& entry : entries) names.push_back(entry.name);
  return JoinLines(names);
}

// A text that is not a file but has a folder separator was meant as a file.
bool LooksLikePath(const std::string& text) { return text.find_first_of("\\/") != std::string::npos; }

}  // namespace

bool QvVlcPlayerSnapshot(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  TDorVlcPLayer* player = DorVlc()->Find(params.Text(0), true);
  // Find has already reported the unknown name (21); the answer stays 1.
  if (player == nullptr) return true;
  const std::string file = params.Text(1);
  if (!IsPresent(file)) {
    ReportErrorCode(ErrorCode::kInvalidParameter);
    return true;
  }
  // Width and height come from parameters 2 and 3; for example, "640" and "abc" give 640 and 0, so
  // the height then follows the video or the proportion.
  player->Engine().Snapshot(file, SnapshotSize(params.Text(2)), SnapshotSize(params.Text(3)));
  return true;
}

bool QvVlcPlayerNavGet(const ActionParams& params) {
  return RunGetter(params, 2, [](TDorVlcPLayer& player, const std::string& keyword) -> std::optional<std::string> {
    const std::optional<TDorVlcNavigation> member = ParseKeyword<TDorVlcNavigation>(keyword);
    // A keyword outside the navigation vocabulary yields nullopt, which RunGetter reports as 22
    // with an empty result.
    if (!member) return std::nullopt;
    const TVlcPlayer& engine = player.Engine();
    switch (*member) {
      case TDorVlcNavigation::VideoChapterCount:
        return std::to_string(engine.ChapterCount());
      case TDorVlcNavigation::VideoChapter:
        return std::to_string(engine.Chapter());
      case TDorVlcNavigation::VideoChapterList:
        return JoinLines(engine.ChapterList(-1));
      case TDorVlcNavigation::VideoTitleCount:
        return std::to_string(engine.TitleCount());
      case TDorVlcNavigation::VideoTitle:
        return std::to_string(engine.Title());
      case TDorVlcNavigation::VideoTitleList:
        return Names(engine.TitleList());
    }
    // Reached only for a value outside the six members handled above.
    return std::nullopt;
  });
}

bool QvVlcPlayerNavGoTo(const ActionParams& params) {
  return RunSetter(params, true, [](TDorVlcPLayer& player, const std::string& keyword, const std::string& value) {
    const std::optional<TDorVlcNavigation> member = ParseKeyword<TDorVlcNavigation>(keyword);
    const std::optional<std::int32_t> number = ParseInteger(value);
    // Both the keyword and the number must parse. "VideoChapter" with "3" calls SetChapter(3),
    // while "VideoTitleCount" with "3" returns false and is reported as 22, since only the chapter
    // and title can be set.
    if (!member || !number) return false;
    if (*member == TDorVlcNavigation::VideoChapter) {
      player.Engine().SetChapter(*number);
    } else if (*member == TDorVlcNavigation::VideoTitle) {
      player.Engine().SetTitle(*number);
    } else {
      return false;
    }
    return true;
  });
}

bool QvVlcMediaMetaWrite(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  const std::string target = params.Text(0);
  const std::string list = params.Text(1);
  if (!IsPresent(list)) {
    ReportErrorCode(ErrorCode::kInvalidParameter);
    // A missing field list is refused with 22 and the answer 0 before the target is examined.
    return false;
  }
  const std::string flag = params.Text(2);
  // A boolean word decides directly; any other text counts as true only when it is the ReplaceAll
  // keyword.
  const bool all = ParseBoolean(flag, true).value_or(ParseKeyword<TDorVlcProps>(flag) == TDorVlcProps::ReplaceAll);
  if (platform::FileExists(target)) {
    // The file is written directly without any player; a failed write reports its own code.
    if (!WriteFileMetaList(target, list, all)) ReportErrorCode(ErrorCode::kMetaWriteFailed);
  } else if (LooksLikePath(target)) {
    ReportErrorCode(ErrorCode::kInvalidFileName);
  } else if (TDorVlcPLayer* player = DorVlc()->Find(target, true)) {
    if (!player->WriteMetaList(list, all)) ReportErrorCode(ErrorCode::kMetaWriteFailed);
  }
  return true;
}

bool QvVlcMediaMetaRead(const ActionParams& params) {
  if (!CheckInitialized()) return false;
  const std::string source = params.Text(0);
  const std::string list = params.Text(1);
  if (!IsPresent(list)) {
    ReportErrorCode(ErrorCode::kNoResultVariable);
    // Here a missing list counts as a missing result variable (23), unlike the write action's 22;
    // the answer is 0.
    return false;
  }
  if (platform::FileExists(source)) {
    ReadFileMetaInto(source, list);
  } else if (LooksLikePath(source)) {
    ReportErrorCode(ErrorCode::kInvalidFileName);
  } else if (TDorVlcPLayer* player = DorVlc()->Find(source, true)) {
    // A player whose metadata cannot be read into the list reports 22; the answer stays 1.
    if (!player->ReadMetaInto(list)) ReportErrorCode(ErrorCode::kInvalidParameter);
  }
  return true;
}

}  // namespace lumora
