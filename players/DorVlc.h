// TDorVLC: the plug-in's one player registry. It exists between a successful
// qvVlcInit and qvVlcFree (or the host's shutdown), loads and unloads libVLC,
// keeps the folder libVLC was loaded from, the texts that describe the player
// states, and (as players arrive) the players themselves.
//
// Main thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/CursorFile.h"
#include "platform/Window.h"

namespace lumora {

class TDorVlcPLayer;

class TDorVLC {
 public:
  static constexpr int kStateTextCount = 9;  // one per TDorVlcStrings member

  TDorVLC();
  ~TDorVLC();
  TDorVLC(const TDorVLC&) = delete;
  TDorVLC& operator=(const TDorVLC&) = delete;

  // Loads libVLC from `folder`, or from the installed VLC when it is empty. On
  // success keeps the folder the loader used and marks the plug-in initialised.
  bool Init(const std::string& folder);

  // Destroys every player and unloads libVLC; once libVLC is no longer loaded
  // the plug-in is no longer initialised. True when the unload succeeded.
  bool Finalize();

  // The text libvlc_get_version answers, and its first three digits ("2.2.1"
  // gives "221").
  std::string VlcVersion() const;
  std::string VlcVersionInt() const;

  const std::string& LibVlcFolder() const { return libVlcFolder_; }

  // Creates the player `name` in the host Rectangle `rectangle` (whose window
  // the host is asked for), or audio-only without one. Reports code 20 for a
  // name in use; false when the Rectangle's window cannot be found.
  bool CreatePlayer(const std::string& name, const std::string& rectangle, const std::string& cursorFile,
                    const std::string& properties);

  // The cursor id of a cursor file: 0 for no file (the default cursor); a file
  // loaded before keeps its id; a new one is loaded and numbered from 6 on in
  // load order. Empty when the file does not load.
  std::optional<int> LoadCursor(const std::string& file);
  // The cursor of an id from LoadCursor (null for 0 and unknown ids).
  const platform::CursorFile* Cursor(int id) const;

  // Players by name, letters compared without regard to case.
  int FindIndex(const std::string& name) const;
  // Null when absent; with `report`, code 21 and the name are reported.
  TDorVlcPLayer* Find(const std::string& name, bool report);
  bool DestroyPlayer(const std::string& name, bool report);
  void DestroyAll();

  // The names of all players, one per line, in creation order.
  std::string PlayersList() const;

  // The texts of the player states, in TDorVlcStrings order.
  void LoadDefaultStateTexts();
  const std::array<std::string, kStateTextCount>& StateTexts() const { return stateTexts_; }
  // Replaces state texts from "key=text" pieces (at most 9), defaults first on
  // request; then every player updates its state string.
  void SetStateTexts(const std::string& list, bool resetFirst);

 private:
  std::string libVlcFolder_;
  std::array<std::string, kStateTextCount> stateTexts_;
  platform::Window hiddenWindow_;  // the parent of audio-only players
  std::vector<std::pair<std::string, platform::CursorFile>> cursors_;  // in load order
  std::vector<std::unique_ptr<TDorVlcPLayer>> players_;
};

// The registry: null while the plug-in is not initialised.
std::unique_ptr<TDorVLC>& DorVlc();

// The host's shutdown (and the freeing action): destroys every player, frees the
// registry and unloads libVLC. True when libVLC is no longer loaded afterwards
// (also when there was nothing to shut down).
bool ShutDownPlugin();

}  // namespace lumora
