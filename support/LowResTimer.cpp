#include "support/LowResTimer.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/WindowTimer.h"

namespace lumora {
namespace {

// The shared window and the living timers by number. It exists while `timers` is
// not empty, and at the latest dies with the module's statics.
struct SharedTimerWindow {
  std::map<std::uintptr_t, TLowResTimer*> timers;  // not owned
  platform::MessageWindow window;

  explicit SharedTimerWindow(platform::MessageWindow::Handler handler) : window(std::move(handler)) {}
};

std::unique_ptr<SharedTimerWindow>& Shared() {
  static std::unique_ptr<SharedTimerWindow> shared;
  return shared;
}

std::uintptr_t gLastTimerId = 0;

}  // namespace

platform::WindowId TLowResTimerHandler::Window() { return Shared() ? Shared()->window.Id() : 0; }

std::uintptr_t TLowResTimerHandler::Acquire(TLowResTimer& timer) {
  auto& shared = Shared();
  if (!shared) {
    shared = std::make_unique<SharedTimerWindow>([](unsigned message, std::uintptr_t wParam, std::intptr_t) {
      if (message != platform::kTimerMessage || !Shared()) return std::intptr_t{0};
      const auto found = Shared()->timers.find(wParam);
      if (found != Shared()->timers.end()) found->second->Fire();
      return std::intptr_t{0};
    });
  }
  const std::uintptr_t id = ++gLastTimerId;
  shared->timers.emplace(id, &timer);
  return id;
}

void TLowResTimerHandler::Release(std::uintptr_t id) {
  auto& shared = Shared();
  if (!shared) return;
  shared->timers.erase(id);
  if (shared->timers.empty()) shared.reset();
}

TLowResTimer::TLowResTimer() : id_(TLowResTimerHandler::Acquire(*this)) {}

TLowResTimer::~TLowResTimer() {
  if (running_) Stop(true);
  TLowResTimerHandler::Release(id_);
}

void TLowResTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) {
    Start();
  } else {
    Stop(true);
  }
}

void TLowResTimer::SetInterval(unsigned interval) {
  if (interval == interval_) return;
  interval_ = interval;
  if (!enabled_) return;
  // Interval 0 stops the ticks but keeps the timer enabled, so a later non-zero
  // interval starts them again.
  if (interval != 0) {
    Start();
  } else {
    Stop(false);
  }
}

void TLowResTimer::SetHandler(Handler handler) {
  handler_ = std::move(handler);
  if (!handler_) {
    if (running_) Stop(false);
  } else if (enabled_ && !running_) {
    Start();
  }
}

bool TLowResTimer::Start() {
  if (interval_ == 0) return false;
  if (running_) Stop(false);
  const platform::WindowId window = TLowResTimerHandler::Window();
  if (window == 0 || !platform::SetWindowTimer(window, id_, interval_)) return false;
  running_ = true;
  enabled_ = true;
  return true;
}

bool TLowResTimer::Stop(bool clearEnabled) {
  if (clearEnabled) enabled_ = false;
  const bool wasRunning = running_;
  running_ = false;
  const platform::WindowId window = TLowResTimerHandler::Window();
  return wasRunning && window != 0 && platform::KillWindowTimer(window, id_);
}

void TLowResTimer::Fire() {
  // A timer message that was already queued when the timer stopped is dropped.
  if (!running_ || !handler_) return;
  // A copy: the handler may destroy this timer, and with it handler_.
  const Handler handler = handler_;
  handler(*this);
}

}  // namespace lumora
