// TDorVlcPLayer: full screen, the cursor over full-screen video, and files
// dropped on the player (see DorVlcPlayer.h).
#include <string>
#include <vector>

#include "platform/DropFiles.h"
#include "platform/FullScreenForm.h"
#include "players/DorVlcPlayer.h"
#include "plugin/Conversions.h"
#include "plugin/HostServices.h"

namespace lumora {

void TDorVlcPLayer::SetAcceptFiles(bool accept) {
  acceptFiles_ = accept;
  platform::AcceptDroppedFiles(engine_.Panel(), accept);
}

void TDorVlcPLayer::SetHideCursor(bool hide) {
  hideCursor_ = hide;
  if (fullScreen_ != nullptr) fullScreen_->SetHideCursor(hide);
}

void TDorVlcPLayer::SetHideCursorTimeOut(int milliseconds) {
  if (milliseconds <= 0) return;
  hideCursorTimeOut_ = milliseconds;
  if (fullScreen_ != nullptr) fullScreen_->SetHideTimeOut(milliseconds);
}

void TDorVlcPLayer::SetFullScreen(bool on) {
  if (on) {
    if (fullScreen_ != nullptr) {
      fullScreen_->BringToTop();
      return;
    }
    if (audioOnly_) return;
    const auto hostWindow = reinterpret_cast<platform::WindowId>(Host().hostWindow);
    const platform::WindowId panel = engine_.Panel();
    returnParent_ = platform::WindowParent(panel);
    returnBounds_ = platform::WindowBounds(panel);
    fullScreen_ = std::make_unique<TFullScreenDisplay>(platform::WindowOwner(hostWindow), window_.Id(),
                                                       reinterpret_cast<std::intptr_t>(this),
                                                       [this] { GiveBackEngine(); });
    const platform::Bounds screen = fullScreen_->CoverMonitor();
    engine_.SetParentWindow(fullScreen_->Window());
    engine_.SetBounds({0, 0, screen.width, screen.height});
    fullScreen_->SetHideTimeOut(hideCursorTimeOut_);
    fullScreen_->SetHideCursor(hideCursor_);
    fullScreen_->Show();
  } else if (fullScreen_ != nullptr && !fullScreen_->MayClose()) {
    fullScreen_->SetMayClose(true);
    fullScreen_->Close();
  }
}

void TDorVlcPLayer::ToggleFullScreen() {
  // A form on its way out is left to go.
  if (fullScreen_ != nullptr && fullScreen_->MayClose()) return;
  SetFullScreen(!IsFullScreen());
}

void TDorVlcPLayer::GiveBackEngine() {
  // Out of the form before it is destroyed, which would take the panel with it;
  // with no Rectangle left the panel waits, hidden, without a parent.
  const platform::WindowId parent = platform::WindowExists(returnParent_) ? returnParent_ : 0;
  engine_.SetParentWindow(parent);
  if (parent != 0) engine_.SetBounds(returnBounds_);
}

void TDorVlcPLayer::EndFullScreen() {
  if (fullScreen_ == nullptr) return;
  fullScreen_->SetMayClose(true);
  fullScreen_.reset();  // gives the engine back; its message dies with the hidden window
}

std::intptr_t TDorVlcPLayer::HandlePlayerMessage(unsigned message, std::uintptr_t, std::intptr_t lParam) {
  if (message != kFullScreenClosedMessage || fullScreen_ == nullptr || fullScreen_->Identity() != lParam) return 0;
  const bool userExit = fullScreen_->UserExit();
  fullScreen_.reset();
  // Last: the subroutine may destroy the player, or go full screen again.
  if (userExit) RunSubroutine(EventScript(TDorVlcEvents::OnFullScreenExit));
  return 0;
}

void TDorVlcPLayer::HandleFullScreenInput(platform::WindowInput input) {
  if (fullScreen_ == nullptr || !fullScreen_->Showing()) return;
  switch (input) {
    case platform::WindowInput::MouseMove:
      fullScreen_->MouseMoved();
      break;
    case platform::WindowInput::MouseEnter:
      fullScreen_->SetHideCursor(hideCursor_);
      break;
    case platform::WindowInput::MouseLeave:
      fullScreen_->SetHideCursor(false);
      break;
    default:
      break;
  }
}

void TDorVlcPLayer::HandleDroppedFiles(std::uintptr_t drop) {
  // Read (and released) whatever AcceptFiles says: the drop is ours once it arrived.
  const std::vector<std::string> names = platform::TakeDroppedFiles(drop);
  if (!acceptFiles_) return;
  const std::string& script = EventScript(TDorVlcEvents::OnDropFiles);
  if (!script.empty()) RunWithVariable(KeywordName(TDorVlcPlayerVars::DroppedFiles), JoinLines(names), script);
}

}  // namespace lumora
