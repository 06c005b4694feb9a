/*
 * Keeps the plug-in's players together with what they share: libVLC, a hidden window that parents
 * audio-only players, the cursor files loaded so far and the state texts. Players enter and leave
 * one list and are found there by name. Each player holds a reference to the registry for its
 * cursors and state texts. ShutDownPlugin finalises and frees the registry, and its destructor
 * destroys any players still left.
 */
#include "players/DorVlc.h"

#include <algorithm>

#include "platform/ResourceText.h"
#include "players/DorVlcPlayer.h"
#include "plugin/Conversions.h"
#include "plugin/ErrorReporter.h"
#include "plugin/HostServices.h"
#include "plugin/PluginState.h"
#include "plugin/Vocabularies.h"
#include "resources/TextIds.h"
#include "vlc/VlcLoader.h"

namespace lumora {
namespace {

constexpr std::size_t kMaxStateTextItems = 9;
constexpr int kFirstCursorId = 6;  // ids below belong to the system's cursors

}  // namespace

// The hidden window is top-level, invisible and 1 by 1 at the origin; if it cannot be made, the
// Window constructor throws and no registry exists.
TDorVLC::TDorVLC() : hiddenWindow_(0, {0, 0, 1, 1}, "TDorVLC", false) {}

TDorVLC::~TDorVLC() { DestroyAll(); }

bool TDorVLC::Init(const std::string& folder) {
  if (!vlc::VlcLoadLibrary(folder, folder.empty())) return false;
  // The flag is set only after a successful load, so a failed Init leaves the plug-in's state as
  // it was.
  libVlcFolder_ = vlc::Loader().libVlcDir;
  State().initialized = true;
  return true;
}

bool TDorVLC::Finalize() {
  // Players go first, while libVLC is still loaded. The result is the unload call's own answer,
  // but the flag follows whether the library is really gone.
  DestroyAll();
  const bool unloaded = vlc::VlcUnloadLibrary(true);
  if (!vlc::IsLibVlcLoaded()) State().initialized = false;
  return unloaded;
}

std::string TDorVLC::VlcVersion() const { return vlc::VlcVersionText(); }

std::string TDorVLC::VlcVersionInt() const { return vlc::VlcVersionDigits(VlcVersion()); }

std::optional<int> TDorVLC::LoadCursor(const std::string& file) {
  if (file.empty()) return 0;
  // A file seen before keeps its id; names are compared exactly, case included.
  for (std::size_t i = 0; i < cursors_.size(); ++i) {
    if (cursors_[i].first == file) return kFirstCursorId + static_cast<int>(i);
  }
  platform::CursorFile cursor(file);
  if (!cursor.IsLoaded()) return std::nullopt;
  cursors_.emplace_back(file, std::move(cursor));
  // The new file sits at index size - 1, so its id is 6 plus that index: the first file loaded
  // gets 6, the third 8. A file that fails to load is not kept and uses no id.
  return kFirstCursorId - 1 + static_cast<int>(cursors_.size());
}

const platform::CursorFile* TDorVLC::Cursor(int id) const {
  // Inverse of LoadCursor's numbering: id 6 is index 0, while 0, ids below 6 and ids past the last
  // file give null.
  const int index = id - kFirstCursorId;
  if (index < 0 || index >= static_cast<int>(cursors_.size())) return nullptr;
  return &cursors_[index].second;
}

bool TDorVLC::CreatePlayer(const std::string& name, const std::string& rectangle, const std::string& cursorFile,
                           const std::string& properties) {
  // An empty name skips this check, so several unnamed players may exist.
  if (!name.empty() && FindIndex(name) >= 0) {
    ReportErrorCode(ErrorCode::kNameInUse, name);
    return false;
  }
  platform::WindowId parent = hiddenWindow_.Id();
  if (!rectangle.empty()) {
    parent = ObjectWindow(rectangle);
    if (parent == 0 || !platform::WindowExists(parent)) {
      // The page has no such Rectangle: the author must hear of it, as of any
      // other unknown object name.
      ReportErrorCode(ErrorCode::kUnknownName, rectangle);
      return false;
    }
  }
  auto player = std::make_unique<TDorVlcPLayer>(*this, name, parent);
  if (rectangle.empty()) {
    player->MakeAudioOnly();
  } else {
    player->SetRectangleName(rectangle);
    player->FitToParent();
  }
  // A cursor file that does not load leaves the default cursor, with no error.
  if (const std::optional<int> cursor = LoadCursor(cursorFile)) {
    player->SetCursorId(*cursor);
  }
  if (!properties.empty()) player->SetProperties(properties);
  // Variables are reset after the properties, so ReadTimeHMS or UseStateString given there already
  // shape the first values.
  player->ResetVariables(true);
  player->Engine().SkipDvdMenu = true;
  // The player joins the list last; if a step before throws, its unique_ptr destroys it unlisted.
  players_.push_back(std::move(player));
  return true;
}

int TDorVLC::FindIndex(const std::string& name) const {
  for (std::size_t i = 0; i < players_.size(); ++i) {
    if (EqualsIgnoringCase(players_[i]->Name(), name)) return static_cast<int>(i);
  }
  return -1;
}

TDorVlcPLayer* TDorVLC::Find(const std::string& name, bool report) {
  const int index = FindIndex(name);
  if (index >= 0) return players_[index].get();
  if (report) ReportErrorCode(ErrorCode::kUnknownName, name);
  return nullptr;
}

bool TDorVLC::DestroyPlayer(const std::string& name, bool report) {
  const int index = FindIndex(name);
  if (index < 0) {
    if (report) ReportErrorCode(ErrorCode::kUnknownName, name);
    return false;
  }
  // Taken out of the list first: the player's teardown may run host script.
  std::unique_ptr<TDorVlcPLayer> player = std::move(players_[index]);
  players_.erase(players_.begin() + index);
  // The index is not used after the erase, since teardown scripts may change the list.
  player.reset();
  return true;
}

void TDorVLC::DestroyAll() {
  // Each player is popped before its pointer leaves scope and destroys it, back to front; the loop
  // re-reads the list, so it ends only when the list is empty.
  while (!players_.empty()) {
    std::unique_ptr<TDorVlcPLayer> player = std::move(players_.back());
    players_.pop_back();
  }
}

std::string TDorVLC::PlayersList() const {
  std::vector<std::string> names;
  for (const auto& player : players_) names.push_back(player->Name());
  return JoinLines(names);
}

void TDorVLC::SetStateTexts(const std::string& list, bool resetFirst) {
  if (resetFirst) LoadDefaultStateTexts();
  const std::vector<std::string> pieces = SplitList(list);
  // Only the first 9 pieces are read, unknown keys counting towards the limit; unknown keys and
  // empty texts change nothing.
  for (std::size_t i = 0; i < pieces.size() && i < kMaxStateTextItems; ++i) {
    const KeyValue item = SplitKeyValue(pieces[i]);
    const auto member = ParseKeyword<TDorVlcStrings>(item.key);
    if (member && !item.value.empty()) stateTexts_[static_cast<int>(*member)] = item.value;
  }
  for (const auto& player : players_) player->UpdateStateString();
}

void TDorVLC::LoadDefaultStateTexts() {
  for (int member = 0; member < kStateTextCount; ++member) {
    // The defaults are consecutive resources: member n reads kStateTextBase + n.
    stateTexts_[member] = platform::LoadResourceText(text::kStateTextBase + static_cast<unsigned>(member));
  }
}

std::unique_ptr<TDorVLC>& DorVlc() {
  static std::unique_ptr<TDorVLC> registry;
  return registry;
}

bool ShutDownPlugin() {
  if (!State().initialized || DorVlc() == nullptr) return true;
  const bool finalized = DorVlc()->Finalize();
  // Freeing the registry also frees the hidden window and cursors; its destructor's DestroyAll
  // finds no players left.
  DorVlc().reset();
  return finalized;
}

}  // namespace lumora
