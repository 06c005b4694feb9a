// The settings worker: libVLC ignores video adjustments, the rate and the volume
// until its video and audio outputs exist, so after the media player is made and
// on every Playing event this worker applies the stored values, polling until
// libVLC takes them. It runs on its own thread and stops when cancelled; its
// pauses between polls end at the cancellation, because the Playing event's
// restart of the worker waits for it on the main thread, before the author's
// OnPlaying subroutine runs.
#include "engine/VlcPlayer.h"
#include "vlc/FunctionTable.h"

namespace lumora {
namespace {

using vlc::Vlc;

constexpr std::int32_t kFeedbackShowDisplay = 1;
constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr int kEnableAttempts = 50;

}  // namespace

void TVlcPlayer::StartSettingsWorker() {
  StopWorker(settingsWorker_);
  settingsWorker_.RunWorkerAsync();
}

void TVlcPlayer::PassAdjustments() {
  Vlc().libvlc_video_set_adjust_float(player_, libvlc_adjust_Brightness, brightness_);
  Vlc().libvlc_video_set_adjust_float(player_, libvlc_adjust_Contrast, contrast_);
  Vlc().libvlc_video_set_adjust_int(player_, libvlc_adjust_Hue, static_cast<unsigned>(hue_.load()));
  Vlc().libvlc_video_set_adjust_float(player_, libvlc_adjust_Saturation, saturation_);
  Vlc().libvlc_video_set_adjust_float(player_, libvlc_adjust_Gamma, gamma_);
  const int rate = rate_;
  if (rate >= 10 && rate <= 1000) Vlc().libvlc_media_player_set_rate(player_, static_cast<float>(rate) / 100.0f);
}

// Runs on the settings worker's thread.
void TVlcPlayer::SettingsWork(TBackgroundWorker& worker) {
  if (player_ == nullptr) return;
  if (!NoVideo()) {
    if (filtersEnabled_) {
      // libVLC 3 answers 0 here even with the filter on, so the asking stops
      // after half a second instead of re-enabling the filter, and rebuilding
      // the video's filter chain, every 10 ms for as long as the media plays.
      for (int attempt = 0; attempt < kEnableAttempts &&
                            Vlc().libvlc_video_get_adjust_int(player_, libvlc_adjust_Enable) != 1;
           ++attempt) {
        if (worker.CancellationPending()) {
          worker.AcceptCancellation();
          return;
        }
        Vlc().libvlc_video_set_adjust_int(player_, libvlc_adjust_Enable, 1);
        worker.SleepUnlessCancelled(kPollInterval);
      }
    }
    if (adjustmentsPending_) {
      PassAdjustments();
      adjustmentsPending_ = false;
    }
    worker.ReportFeedback(kFeedbackShowDisplay, 0);
  }
  while (Vlc().libvlc_audio_get_volume(player_) != volume_) {
    if (worker.CancellationPending()) {
      worker.AcceptCancellation();
      return;
    }
    ApplyVolume(volume_);
    worker.SleepUnlessCancelled(kPollInterval);
  }
}

}  // namespace lumora
