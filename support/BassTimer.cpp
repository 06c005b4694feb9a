/*
 * Runs OnTimer through one of two back ends, forwarding Enabled and Interval to whichever one it
 * holds while keeping its own copies in enabled_ and interval_. SetHiRes drops the current back
 * end and builds the other from those copies, and both back ends end in Tick.
 */
#include "support/BassTimer.h"

namespace lumora {

TBassTimer::TBassTimer() : lowResTimer_(std::make_unique<TLowResTimer>()) {
  lowResTimer_->SetEnabled(false);
  lowResTimer_->SetHandler([this](TLowResTimer&) { Tick(); });
}

TBassTimer::~TBassTimer() = default;

// Stored first, so that a back end built later by SetHiRes starts in the same state.
void TBassTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (lowResTimer_) {
    lowResTimer_->SetEnabled(enabled);
  } else if (hiResTimer_) {
    hiResTimer_->SetEnabled(enabled);
  }
}

unsigned TBassTimer::Interval() const {
  if (lowResTimer_) return lowResTimer_->Interval();
  if (hiResTimer_) return hiResTimer_->Interval();
  return interval_;
}

void TBassTimer::SetInterval(unsigned interval) {
  interval_ = interval;
  if (lowResTimer_) {
    lowResTimer_->SetInterval(interval);
  } else if (hiResTimer_) {
    hiResTimer_->SetInterval(interval);
  }
}

void TBassTimer::SetHiRes(bool hiRes) {
  hiRes_ = hiRes;
  if (hiRes) {
    if (lowResTimer_) {
      lowResTimer_->Stop(true);
      lowResTimer_.reset();
    }
    if (!hiResTimer_) {
      // Configured from the stored copies before it is enabled: a timer enabled at interval 40
      // that switches gets a high-resolution timer set to 40, and only then enabled.
      hiResTimer_ = std::make_unique<THiResTimer>();
      hiResTimer_->SetInterval(interval_);
      hiResTimer_->OnTimer = [this](THiResTimer&) { Tick(); };
      hiResTimer_->SetEnabled(enabled_);
    }
  } else {
    if (hiResTimer_) {
      hiResTimer_->SetEnabled(false);
      hiResTimer_.reset();
    }
    if (!lowResTimer_) {
      lowResTimer_ = std::make_unique<TLowResTimer>();
      lowResTimer_->SetInterval(interval_);
      lowResTimer_->SetHandler([this](TLowResTimer&) { Tick(); });
      lowResTimer_->SetEnabled(enabled_);
    }
  }
}

void TBassTimer::Tick() {
  if (!OnTimer) return;
  // A copy: OnTimer may destroy this timer, and with it OnTimer.
  const NotifyEvent handler = OnTimer;
  handler(*this);
}

}  // namespace lumora
