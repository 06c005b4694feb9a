#include "players/DorVlc.h"

#include "platform/ResourceText.h"
#include "plugin/PluginState.h"
#include "resources/TextIds.h"
#include "vlc/VlcLoader.h"

namespace lumora {

bool TDorVLC::Init(const std::string& folder) {
  if (!vlc::VlcLoadLibrary(folder, folder.empty())) return false;
  libVlcFolder_ = vlc::Loader().libVlcDir;
  State().initialized = true;
  return true;
}

bool TDorVLC::Finalize() {
  const bool unloaded = vlc::VlcUnloadLibrary(true);
  if (!vlc::IsLibVlcLoaded()) State().initialized = false;
  return unloaded;
}

std::string TDorVLC::VlcVersion() const { return vlc::VlcVersionText(); }

std::string TDorVLC::VlcVersionInt() const { return vlc::VlcVersionDigits(VlcVersion()); }

std::string TDorVLC::PlayersList() const { return {}; }

void TDorVLC::LoadDefaultStateTexts() {
  for (int member = 0; member < kStateTextCount; ++member) {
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
  DorVlc().reset();
  return finalized;
}

}  // namespace lumora
