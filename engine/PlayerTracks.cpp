// Audio tracks, titles and chapters: walks of libVLC's description lists. Each
// list is released before the answer is returned.
#include "engine/VlcPlayer.h"
#include "platform/TextCodec.h"
#include "plugin/Vocabularies.h"
#include "vlc/FunctionTable.h"

namespace lumora {
namespace {

using vlc::Vlc;

// libVLC's answer to a track name it does not know.
constexpr int kUnknownTrackId = 28;

// Copies a description list and releases it.
std::vector<TrackEntry> TakeDescriptions(libvlc_track_description_t* list) {
  // Follows the p_next chain, copying each id and name; a null name becomes an empty name, which
  // the callers use as a filter. A null list gives an empty vector and nothing is released.
  std::vector<TrackEntry> entries;
  for (const libvlc_track_description_t* entry = list; entry != nullptr; entry = entry->p_next) {
    TrackEntry copy;
    copy.id = entry->i_id;
    if (entry->psz_name != nullptr) copy.name = platform::Utf8ToAnsi(entry->psz_name);
    entries.push_back(std::move(copy));
  }
  if (list != nullptr) Vlc().libvlc_track_description_list_release(list);
  return entries;
}

}  // namespace

// Every call asks libVLC anew, so the index-based methods below each fetch their own copy and an
// index holds only against the list at that moment.
std::vector<TrackEntry> TVlcPlayer::AudioTrackDescriptions() const {
  if (player_ == nullptr) return {};
  return TakeDescriptions(Vlc().libvlc_audio_get_track_description(player_));
}

int TVlcPlayer::AudioTrackCount() const {
  return player_ == nullptr ? -1 : Vlc().libvlc_audio_get_track_count(player_);
}

int TVlcPlayer::AudioTrack() const { return player_ == nullptr ? -1 : Vlc().libvlc_audio_get_track(player_); }

bool TVlcPlayer::SetAudioTrack(int id) {
  if (player_ == nullptr || id < 0) return false;
  return Vlc().libvlc_audio_set_track(player_, id) == 0;
}

// Keeps the named entries and drops the first of them: named entries with ids -1, 1 and 2 give the
// tracks 1 and 2.
std::vector<TrackEntry> TVlcPlayer::AudioTrackList() const {
  std::vector<TrackEntry> named;
  for (TrackEntry& entry : AudioTrackDescriptions()) {
    if (!entry.name.empty()) named.push_back(std::move(entry));
  }
  if (!named.empty()) named.erase(named.begin());  // libVLC's "disable" entry
  return named;
}

// Keeps every named entry, the first included, so for the same tracks it has one element more than
// AudioTrackList. It is empty without a player, because the count is then -1.
std::vector<std::string> TVlcPlayer::AudioTrackIdList() const {
  std::vector<std::string> ids;
  if (AudioTrackCount() < 0) return ids;
  for (const TrackEntry& entry : AudioTrackDescriptions()) {
    if (!entry.name.empty()) ids.push_back(std::to_string(entry.id));
  }
  return ids;
}

int TVlcPlayer::AudioTrackIndex() const {
  if (player_ == nullptr) return -1;
  return IndexOfTrackId(AudioTrack());
}

// Positions count every description, unnamed ones included; an id not found gives -1.
int TVlcPlayer::IndexOfTrackId(int id) const {
  if (player_ == nullptr) return 0;
  const std::vector<TrackEntry> entries = AudioTrackDescriptions();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

// The index is a position in the full description list, as IndexOfTrackId gives it; a negative or
// out-of-range index changes nothing.
void TVlcPlayer::SetAudioTrackByIndex(int index) {
  if (index < 0) return;
  const std::vector<TrackEntry> entries = AudioTrackDescriptions();
  if (static_cast<std::size_t>(index) < entries.size()) SetAudioTrack(entries[index].id);
}

// Gives 0 for a negative index, an out-of-range index or an entry whose id is -1.
int TVlcPlayer::TrackIdByIndex(int index) const {
  if (index < 0) return 0;
  const std::vector<TrackEntry> entries = AudioTrackDescriptions();
  if (static_cast<std::size_t>(index) >= entries.size() || entries[index].id == -1) return 0;
  return entries[index].id;
}

// Case-insensitive name match, where the first matching entry wins.
int TVlcPlayer::TrackIdByName(const std::string& name) const {
  if (name.empty()) return kUnknownTrackId;
  for (const TrackEntry& entry : AudioTrackDescriptions()) {
    if (EqualsIgnoringCase(entry.name, name)) return entry.id;
  }
  return kUnknownTrackId;
}

// Gives an empty name when no entry has this id.
std::string TVlcPlayer::TrackNameById(int id) const {
  for (const TrackEntry& entry : AudioTrackDescriptions()) {
    if (entry.id == id) return entry.name;
  }
  return {};
}

int TVlcPlayer::Title() const { return player_ == nullptr ? -1 : Vlc().libvlc_media_player_get_title(player_); }

void TVlcPlayer::SetTitle(int title) {
  if (player_ != nullptr) Vlc().libvlc_media_player_set_title(player_, title);
}

int TVlcPlayer::TitleCount() const {
  return player_ == nullptr ? -1 : Vlc().libvlc_media_player_get_title_count(player_);
}

int TVlcPlayer::Chapter() const { return player_ == nullptr ? -1 : Vlc().libvlc_media_player_get_chapter(player_); }

void TVlcPlayer::SetChapter(int chapter) {
  if (player_ != nullptr) Vlc().libvlc_media_player_set_chapter(player_, chapter);
}

int TVlcPlayer::ChapterCount() const {
  return player_ == nullptr ? -1 : Vlc().libvlc_media_player_get_chapter_count(player_);
}

// The index counts only named titles, so it differs from libVLC's title numbers when some titles
// have no name.
std::string TVlcPlayer::TitleName(int index) const {
  const std::vector<TrackEntry> titles = TitleList();
  if (index < 0 || static_cast<std::size_t>(index) >= titles.size()) return {};
  return titles[index].name;
}

std::vector<TrackEntry> TVlcPlayer::TitleList() const {
  if (player_ == nullptr) return {};
  std::vector<TrackEntry> named;
  for (TrackEntry& entry : TakeDescriptions(Vlc().libvlc_video_get_title_description(player_))) {
    if (!entry.name.empty()) named.push_back(std::move(entry));
  }
  return named;
}

// A negative title means the current one. Unnamed chapters stay in the list as empty strings,
// unlike the entries of TitleList.
std::vector<std::string> TVlcPlayer::ChapterList(int title) const {
  std::vector<std::string> names;
  if (player_ == nullptr || ChapterCount() < 1) return names;
  const int which = title < 0 ? Title() : title;
  for (const TrackEntry& entry : TakeDescriptions(Vlc().libvlc_video_get_chapter_description(player_, which))) {
    names.push_back(entry.name);
  }
  return names;
}

}  // namespace lumora
