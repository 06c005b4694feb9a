// The metadata lists of the script actions: field=variable items read a media's
// fields into host variables, field=value items write them into the media, for a
// player's current media or for a file named by the author. Field names are the
// TDorVlcMeta keywords. Main thread.
#include <optional>
#include <string>
#include <vector>

#include "engine/MediaMeta.h"
#include "players/DorVlcPlayer.h"
#include "plugin/Conversions.h"
#include "plugin/ErrorReporter.h"
#include "plugin/HostServices.h"
#include "plugin/Vocabularies.h"

namespace lumora {
namespace {

constexpr std::size_t kMaxMetaItems = 23;
static_assert(static_cast<int>(TDorVlcMeta::Actors) == TMediaMetaEx::Actors &&
                  KeywordCount<TDorVlcMeta>() == TMediaMetaEx::kCount,
              "the field names are numbered as libVLC's meta indexes");

// The fields tags hold: what a file read serves and what a write takes.
bool IsTagField(TDorVlcMeta field) { return IsWritableMetaField(static_cast<int>(field)); }

// A player also serves what is playing now, which only a stream announces.
bool IsPlayerReadable(TDorVlcMeta field) { return IsTagField(field) || field == TDorVlcMeta::NowPlaying; }

// The first 23 items of a list. Empty items (a trailing ';', or ";;") name
// nothing and are dropped.
std::vector<KeyValue> MetaItems(const std::string& list) {
  std::vector<std::string> pieces = SplitList(list);
  if (pieces.size() > kMaxMetaItems) pieces.resize(kMaxMetaItems);
  std::vector<KeyValue> items;
  for (const std::string& piece : pieces) {
    if (!piece.empty()) items.push_back(SplitKeyValue(piece));
  }
  return items;
}

// The record a field=value list describes; every item that names no writable
// field is reported (22) and left out.
TMediaMetaEx MetaRecord(const std::string& list) {
  TMediaMetaEx meta;
  for (const KeyValue& item : MetaItems(list)) {
    const std::optional<TDorVlcMeta> field = ParseKeyword<TDorVlcMeta>(item.key);
    if (field && IsTagField(*field)) {
      meta.fields[static_cast<std::size_t>(*field)] = item.value;
    } else {
      ReportErrorCode(ErrorCode::kInvalidParameter);
    }
  }
  return meta;
}

}  // namespace

bool TDorVlcPLayer::ReadMetaInto(const std::string& list) {
  TMediaMetaEx meta;
  engine_.ParseMedia();  // a playing media is not parsed by libVLC 3
  engine_.MediaAllMeta(meta);  // fields stay empty when it cannot be parsed
  bool written = false;
  for (const KeyValue& item : MetaItems(list)) {
    if (item.value.empty()) continue;  // no variable to write
    const std::optional<TDorVlcMeta> field = ParseKeyword<TDorVlcMeta>(item.key);
    if (!field) {
      SetHostVariable(item.value, "");
    } else if (IsPlayerReadable(*field)) {
      SetHostVariable(item.value, meta.fields[static_cast<std::size_t>(*field)]);
    } else {
      continue;
    }
    written = true;
  }
  return written;
}

bool TDorVlcPLayer::WriteMetaList(const std::string& list, bool all) {
  const TMediaMetaEx meta = MetaRecord(list);
  engine_.ParseMedia();
  if (!engine_.WriteMediaMeta(meta, all)) return false;
  if (readMeta_) ReadMetaVariables();
  return true;
}

void ReadFileMetaInto(const std::string& file, const std::string& list) {
  const std::vector<KeyValue> items = MetaItems(list);
  TMediaMetaEx meta;
  ReadFileMeta(file, meta);  // a file libVLC cannot parse serves empty fields
  for (const KeyValue& item : items) {
    const std::optional<TDorVlcMeta> field = ParseKeyword<TDorVlcMeta>(item.key);
    if (item.value.empty() || !field || !IsTagField(*field)) continue;
    SetHostVariable(item.value, meta.fields[static_cast<std::size_t>(*field)]);
  }
}

bool WriteFileMetaList(const std::string& file, const std::string& list, bool all) {
  return WriteFileMeta(file, MetaRecord(list), all);
}

}  // namespace lumora
