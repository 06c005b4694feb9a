// TVlcPlayer: construction and destruction, the media player, playback, audio,
// video and adjustments. Opening is in PlayerOpen.cpp, events in
// PlayerEvents.cpp, the settings worker in SettingsWorker.cpp, tracks, titles
// and chapters in PlayerTracks.cpp.
#include "engine/VlcPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <thread>

#include "engine/Waiting.h"
#include "platform/FloatingPoint.h"
#include "platform/TextCodec.h"
#include "platform/VlcInstallation.h"
#include "vlc/FunctionTable.h"
#include "vlc/LoaderState.h"

namespace lumora {
namespace {

using vlc::Vlc;

// The version packed as major, minor and patch bytes, 0x020100 being 2.1.0; it also decides in
// ApplyVolume whether floating-point exceptions are masked.
constexpr std::uint32_t kTitleDisplayVersion = 0x020100;  // 2.1.0: the title is set on the media player
constexpr int kDefaultWidth = 320, kDefaultHeight = 240;

// Bounds a value at both ends; for example, Clamp(250, 0, 200) gives 200.
template <typename T>
T Clamp(T value, T low, T high) {
  return std::min(std::max(value, low), high);
}

}  // namespace

// The panel is visible only when a parent is given, and the display window starts as its child at
// the same 320×240 size. Messages to the event window go to HandleMessage.
TVlcPlayer::TVlcPlayer(platform::WindowId parent)
    : panel_(parent, {0, 0, kDefaultWidth, kDefaultHeight}, "TVlcPlayer", parent != 0),
      display_(panel_.Id(), {0, 0, kDefaultWidth, kDefaultHeight}, "TDisplayWindow", true),
      events_([this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
        return HandleMessage(message, wParam, lParam);
      }) {
  // Mouse input over the video reaches the panel, not the display window.
  platform::EnableWindow(display_.Id(), false);
  // On Resize the display window is set to fill the panel from its origin, so the video follows
  // the panel's size.
  panel_.SetInputHandler([this](platform::WindowInput input) {
    if (input == platform::WindowInput::Resize) {
      const platform::Bounds panel = platform::WindowBounds(panel_.Id());
      platform::SetWindowBounds(display_.Id(), {0, 0, panel.width, panel.height});
    }
    if (OnPanelInput) OnPanelInput(*this, input);  // last: the author's script may destroy the player
  });
  // The URL worker's work, progress and completion are routed to the player's own URL handlers.
  urlWorker_.OnWork = [this](TBackgroundWorker& worker) { UrlWork(worker); };
  urlWorker_.OnWorkFeedback = [this](TBackgroundWorker&, std::int32_t id, std::int32_t value) {
    UrlFeedback(id, value);
  };
  urlWorker_.OnWorkComplete = [this](TBackgroundWorker&, bool cancelled) { UrlComplete(cancelled); };
  settingsWorker_.OnWork = [this](TBackgroundWorker& worker) { SettingsWork(worker); };
  settingsWorker_.OnWorkFeedback = [this](TBackgroundWorker&, std::int32_t, std::int32_t) {
    // The settings worker asks the main thread to show the display window once
    // the video output exists (windows belong to the main thread).
    if (!NoVideo()) platform::ShowWindow(display_.Id(), true);
  };
}

TVlcPlayer::~TVlcPlayer() {
  // Both workers are stopped before anything else, so that neither can call libVLC on player_
  // while it is being released.
  StopWorker(settingsWorker_);
  StopWorker(urlWorker_);
  std::lock_guard<std::mutex> guard(lock_);
  // Events are detached under lock_ before the stop, so the stop below does not post messages for
  // a player that is going away.
  DetachPlayerEvents();
  DetachMediaEvents();
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (player_ != nullptr && vlc::IsLibVlcLoaded()) {
    Vlc().libvlc_media_player_stop(player_);
    SleepUntil([this] { return Vlc().libvlc_media_player_is_playing(player_) == 0; });
    Vlc().libvlc_media_player_release(player_);
  }
  // Cleared even when libVLC was already unloaded, in which case the handle is just dropped.
  player_ = nullptr;
}

void TVlcPlayer::SetParentWindow(platform::WindowId parent) {
  platform::SetWindowParent(panel_.Id(), parent);
  // The panel is shown only while it has a parent; a zero parent hides it.
  platform::ShowWindow(panel_.Id(), parent != 0);
}

void TVlcPlayer::SetBounds(const platform::Bounds& bounds) {
  // The display window is also sized directly, so it matches the panel whether or not a Resize
  // input is delivered.
  platform::SetWindowBounds(panel_.Id(), bounds);  // the panel's Resize input sizes the display window
  platform::SetWindowBounds(display_.Id(), {0, 0, bounds.width, bounds.height});
}

TLibVlc& TVlcPlayer::LibVlc() {
  // The instance is made lazily and only once, and startSettings_ is read only here, so later
  // changes to StartOptions do not reach an instance that exists.
  if (libVlc_ == nullptr) {
    libVlc_ = std::make_unique<TLibVlc>();
    AddStartOptions(*libVlc_, startSettings_);
  }
  return *libVlc_;
}

libvlc_media_player_t* TVlcPlayer::CreatePlayer() {
  // A media player is made only once; later calls return the existing one but still reapply the
  // title display and attach events.
  if (player_ == nullptr && vlc::IsLibVlcLoaded()) {
    libvlc_instance_t* instance = LibVlc().Instance();
    if (instance != nullptr) player_ = Vlc().libvlc_media_player_new(instance);
    if (player_ != nullptr) {
      Vlc().libvlc_video_set_mouse_input(player_, 1);
      Vlc().libvlc_video_set_key_input(player_, 1);
      // The settings worker starts only for a newly made media player.
      StartSettingsWorker();
    }
  }
  ApplyTitleDisplay();
  if (UseEvents) AttachPlayerEvents();
  return player_;
}

void TVlcPlayer::AttachVideoOutput() {
  // The display window is handed over only when video is wanted and the platform's libVLC draws
  // into plugin windows.
  if (player_ != nullptr && !NoVideo() && platform::kLibVlcDrawsIntoPluginWindows) {
    vlc::VlcSetHwnd(player_, reinterpret_cast<void*>(display_.Id()));
  }
}

void TVlcPlayer::ApplyTitleDisplay() {
  if (player_ == nullptr || LibVlc().Version() < kTitleDisplayVersion) return;
  // -1 turns the title off; otherwise the cast relies on TLibVlcTitlePosition's order matching
  // libvlc_position_t, so that plvPosTop, for example, is 3.
  const int position = TitleShow() ? static_cast<int>(titleShowPos_) : -1;
  Vlc().libvlc_media_player_set_video_title_display(player_, static_cast<libvlc_position_t>(position),
                                                     titleShowTimeOut_);
}

void TVlcPlayer::ApplyDeinterlace() {
  if (player_ == nullptr) return;
  // A null mode turns deinterlacing off; deON and deAUTO both pass the current mode name.
  if (deinterlaceFilter_ == TDeinterlaceFilter::deOFF) {
    Vlc().libvlc_video_set_deinterlace(player_, nullptr);
  } else {
    // The name is copied into a std::string because a string_view need not end in a null
    // character, which c_str() guarantees.
    const std::string mode(DeinterlaceModeName());
    Vlc().libvlc_video_set_deinterlace(player_, mode.c_str());
  }
}

void TVlcPlayer::StopAndWait() {
  if (player_ == nullptr) return;
  Vlc().libvlc_media_player_stop(player_);
  SleepUntil([this] { return Vlc().libvlc_media_player_is_playing(player_) == 0; });
}

void TVlcPlayer::Play() {
  // Play does nothing while libVLC is playing or while the URL worker is still opening.
  if (player_ == nullptr || Vlc().libvlc_media_player_is_playing(player_) != 0 || urlWorker_.IsWorking()) return;
  // An ended media player is stopped first so that play starts again. reportStop_ is cleared
  // before this internal stop.
  if (State() == kEnded) {
    reportStop_ = false;
    Vlc().libvlc_media_player_stop(player_);
    SleepUntil([this] { return State() == kStopped; });
  }
  // Local files and DVDs play directly.
  switch (mrlType_) {
    case TVlcMrlTypes::LocalFile:
    case TVlcMrlTypes::dvd:
    case TVlcMrlTypes::dvdsimple:
      Vlc().libvlc_media_player_play(player_);
      break;
    case TVlcMrlTypes::ExternalUrl: {
      // get_media hands out a reference, which is released as soon as the parsed state has been
      // read.
      libvlc_media_t* media = Vlc().libvlc_media_player_get_media(player_);
      const bool parsed = media != nullptr && Vlc().libvlc_media_is_parsed(media) != 0;
      if (media != nullptr) Vlc().libvlc_media_release(media);
      if (parsed) {
        Vlc().libvlc_media_player_play(player_);
      } else if (media != nullptr || !StoredMrl().empty()) {
        urlWorker_.RunWorkerAsync();
      }
      break;
    }
    case TVlcMrlTypes::Undefined:
      break;
  }
}

void TVlcPlayer::Pause() {
  // Pause acts only while playing and Resume only while paused, so neither of them toggles.
  if (player_ != nullptr && State() == kPlaying) Vlc().libvlc_media_player_pause(player_);
}

void TVlcPlayer::Resume() {
  if (player_ != nullptr && State() == kPaused) Vlc().libvlc_media_player_play(player_);
}

bool TVlcPlayer::Stop() {
  if (player_ == nullptr) return true;
  StopAndWait();
  // True when the media player stopped within the wait's deadline, false when it still plays.
  return Vlc().libvlc_media_player_is_playing(player_) == 0;
}

int TVlcPlayer::State() const {
  if (player_ == nullptr) return kNothingSpecial;
  const int state = static_cast<int>(Vlc().libvlc_media_player_get_state(player_));
  // Any value outside kNothingSpecial..kError is reported as kNothingSpecial.
  return state >= 0 && state <= kError ? state : kNothingSpecial;
}

void TVlcPlayer::NextFrame() {
  if (player_ != nullptr) Vlc().libvlc_media_player_next_frame(player_);
}

std::int64_t TVlcPlayer::Length() const {
  return player_ == nullptr ? 0 : Vlc().libvlc_media_player_get_length(player_);
}

std::int64_t TVlcPlayer::Time() const { return player_ == nullptr ? 0 : Vlc().libvlc_media_player_get_time(player_); }

void TVlcPlayer::SetTime(std::int64_t milliseconds) {
  if (player_ == nullptr) return;
  Vlc().libvlc_media_player_set_time(player_, milliseconds);
  // While playing, time changes arrive through libVLC's events; otherwise the requested time is
  // reported here directly.
  if (State() != kPlaying && OnMediaPlayerTimeChanged) OnMediaPlayerTimeChanged(*this, milliseconds);
}

bool TVlcPlayer::CanPause() const { return player_ != nullptr && Vlc().libvlc_media_player_can_pause(player_) >= 1; }

bool TVlcPlayer::IsSeekable() const {
  return player_ != nullptr && Vlc().libvlc_media_player_is_seekable(player_) >= 1;
}

int TVlcPlayer::Rate() const {
  if (player_ == nullptr) return -1;
  // libVLC's factor is turned into a percent; for example, 1.5 gives 150.
  return static_cast<int>(std::lround(Vlc().libvlc_media_player_get_rate(player_) * 100.0f));
}

void TVlcPlayer::SetRate(int percent) {
  // Any value is stored, but only 10..1000 reaches libVLC; for example, 5 is kept in rate_ and not
  // applied.
  rate_ = percent;
  if (player_ != nullptr && percent >= 10 && percent <= 1000) {
    Vlc().libvlc_media_player_set_rate(player_, static_cast<float>(percent) / 100.0f);
  }
}

int TVlcPlayer::Volume() const { return player_ == nullptr ? -1 : Vlc().libvlc_audio_get_volume(player_); }

void TVlcPlayer::SetVolume(int volume) {
  // Stored clamped to 0..200, for example 250 becomes 200, so that it is available before the
  // media player exists.
  volume_ = Clamp(volume, 0, 200);
  if (player_ != nullptr) ApplyVolume(volume_);
}

void TVlcPlayer::ApplyVolume(int volume) {
  const auto apply = [this, volume] { Vlc().libvlc_audio_set_volume(player_, volume); };
  // From 2.1.0 on, set_volume runs with floating-point exceptions masked.
  if (vlc::Loader().libVlcVersion >= kTitleDisplayVersion) {
    platform::RunWithFloatingPointExceptionsMasked(apply);
  } else {
    apply();
  }
}

void TVlcPlayer::SetMute(bool mute) {
  if (player_ == nullptr) return;
  Vlc().libvlc_audio_set_mute(player_, mute ? 1 : 0);
  // mute_ changes only when there is a media player; without one the request is dropped.
  mute_ = mute;
}

int TVlcPlayer::AudioChannel() const { return player_ == nullptr ? -1 : Vlc().libvlc_audio_get_channel(player_); }

bool TVlcPlayer::SetAudioChannel(int channel) {
  // libVLC answers 0 on success; without a media player this is false.
  return player_ != nullptr && Vlc().libvlc_audio_set_channel(player_, channel) == 0;
}

std::int64_t TVlcPlayer::AudioDelay() const { return player_ == nullptr ? 0 : Vlc().libvlc_audio_get_delay(player_); }

void TVlcPlayer::SetAudioDelay(std::int64_t microseconds) {
  if (player_ != nullptr) {
    // Limited to ±2 s in microseconds; for example, 3000000 becomes 2000000.
    Vlc().libvlc_audio_set_delay(player_, Clamp<std::int64_t>(microseconds, -2000000, 2000000));
  }
}

unsigned TVlcPlayer::VideoWidth() const {
  unsigned width = 0, height = 0;
  // Asks for video output 0; a failed query, as when there is no video, gives 0.
  if (player_ == nullptr || Vlc().libvlc_video_get_size(player_, 0, &width, &height) != 0) return 0;
  return width;
}

unsigned TVlcPlayer::VideoHeight() const {
  unsigned width = 0, height = 0;
  if (player_ == nullptr || Vlc().libvlc_video_get_size(player_, 0, &width, &height) != 0) return 0;
  return height;
}

// libVLC's factor times 100; -1 when there is no media player.
float TVlcPlayer::Scale() const { return player_ == nullptr ? -1.0f : Vlc().libvlc_video_get_scale(player_) * 100.0f; }

void TVlcPlayer::SetScale(float percent) {
  if (player_ != nullptr) Vlc().libvlc_video_set_scale(player_, percent / 100.0f);
}

std::string TVlcPlayer::AspectRatio() const {
  if (player_ == nullptr) return {};
  char* ratio = Vlc().libvlc_video_get_aspect_ratio(player_);
  // A null ratio means none is set, which gives empty text with nothing to free.
  if (ratio == nullptr) return {};
  std::string text = platform::Utf8ToAnsi(ratio);
  Vlc().libvlc_free(ratio);
  return text;
}

void TVlcPlayer::SetAspectRatio(const std::string& ratio) {
  if (player_ == nullptr) return;
  const std::string utf8 = platform::AnsiToUtf8(ratio);
  // Empty text passes null to libVLC, which clears any set ratio.
  Vlc().libvlc_video_set_aspect_ratio(player_, utf8.empty() ? nullptr : utf8.c_str());
}

bool TVlcPlayer::Snapshot(const std::string& fileName, unsigned width, unsigned height) {
  if (player_ == nullptr) return false;
  const std::string utf8 = platform::AnsiToUtf8(fileName);
  return Vlc().libvlc_video_take_snapshot(player_, 0, utf8.c_str(), width, height) == 0;
}

// libVLC 3 answers 0 for the enabler even with the filter on: what was asked
// for counts too.
bool TVlcPlayer::FiltersEnabled() const {
  return player_ != nullptr &&
         (filtersEnabled_ || Vlc().libvlc_video_get_adjust_int(player_, libvlc_adjust_Enable) == 1);
}

void TVlcPlayer::SetFiltersEnabled(bool enabled) {
  filtersEnabled_ = enabled;
  if (player_ != nullptr) Vlc().libvlc_video_set_adjust_int(player_, libvlc_adjust_Enable, enabled ? 1 : 0);
}

void TVlcPlayer::SetContrast(float value) {
  // An out-of-range value is ignored, but the stored value is still sent; for example,
  // SetContrast(5) resends the current contrast. The other adjustment setters follow the same rule
  // with their own ranges.
  if (value >= 0.0f && value <= 2.0f) contrast_ = value;
  if (player_ != nullptr) Vlc().libvlc_video_set_adjust_float(player_, libvlc_adjust_Contrast, contrast_);
}

void TVlcPlayer::SetBrightness(float value) {
  if (value >= 0.0f && value <= 2.0f) brightness_ = value;
  if (player_ != nullptr) Vlc().libvlc_video_set_adjust_float(player_, libvlc_adjust_Brightness, brightness_);
}

void TVlcPlayer::SetHue(int value) {
  if (value >= 0 && value <= 360) hue_ = value;
  if (player_ != nullptr) Vlc().libvlc_video_set_adjust_int(player_, libvlc_adjust_Hue, static_cast<unsigned>(hue_));
}

void TVlcPlayer::SetSaturation(float value) {
  if (value >= 0.0f && value <= 3.0f) saturation_ = value;
  if (player_ != nullptr) Vlc().libvlc_video_set_adjust_float(player_, libvlc_adjust_Saturation, saturation_);
}

void TVlcPlayer::SetGamma(float value) {
  if (value >= 0.01f && value <= 10.0f) gamma_ = value;
  if (player_ != nullptr) Vlc().libvlc_video_set_adjust_float(player_, libvlc_adjust_Gamma, gamma_);
}

void TVlcPlayer::SetTitleShow(bool show) {
  // An unchanged value does nothing. A change reaches libVLC only through ApplyTitleDisplay, that
  // is, with a media player on 2.1.0 or later.
  if (show == startSettings_.titleShow) return;
  startSettings_.titleShow = show;
  ApplyTitleDisplay();
}

void TVlcPlayer::SetTitleShowPos(TLibVlcTitlePosition position) {
  if (position == titleShowPos_) return;
  titleShowPos_ = position;
  ApplyTitleDisplay();
}

void TVlcPlayer::SetTitleShowTimeOut(unsigned milliseconds) {
  if (milliseconds == titleShowTimeOut_) return;
  titleShowTimeOut_ = milliseconds;
  ApplyTitleDisplay();
}

void TVlcPlayer::SetSnapShotFmt(const std::string& format) {
  std::string lower = format;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The check ignores case, so "JPG" becomes "jpg" and anything else, such as "bmp", becomes
  // "png".
  snapshotFormat_ = lower == "png" || lower == "jpg" ? lower : "png";
}

void TVlcPlayer::SetDeinterlaceFilter(TDeinterlaceFilter filter) {
  if (filter == deinterlaceFilter_) return;
  deinterlaceFilter_ = filter;
  ApplyDeinterlace();
}

void TVlcPlayer::SetDeinterlaceMode(TDeinterlaceMode mode) {
  if (mode == deinterlaceMode_) return;
  deinterlaceMode_ = mode;
  ApplyDeinterlace();
}

void TVlcPlayer::SetViewTeletext(bool view) {
  // The toggle is sent only while playing; otherwise the request is dropped and viewTeletext_
  // keeps its old value.
  if (view == viewTeletext_ || player_ == nullptr || Vlc().libvlc_media_player_is_playing(player_) == 0) return;
  Vlc().libvlc_toggle_teletext(player_);
  viewTeletext_ = view;
}

std::string TVlcPlayer::LastError() const {
  // lastError_ is read under the same lock that is held when it is copied from libVLC's error
  // text.
  std::lock_guard<std::mutex> guard(lock_);
  return lastError_;
}

// Limited to 0..60000 ms.
void TVlcPlayer::SetTimeOut(int milliseconds) { timeOut_ = Clamp(milliseconds, 0, 60000); }

// Limited to 0..10000 ms.
void TVlcPlayer::SetNetCaching(int milliseconds) { netCaching_ = Clamp(milliseconds, 0, 10000); }

std::string TVlcPlayer::StoredMrl() const {
  // mrlLock_ is needed because the URL worker may replace the stored MRL from its own thread.
  std::lock_guard<std::mutex> guard(mrlLock_);
  return storedMrl_;
}

std::string TVlcPlayer::MediaMeta(int index) {
  // 0..22 is the same index range that GetMeta accepts.
  if (player_ == nullptr || index < 0 || index > 22) return {};
  libvlc_media_t* handle = Vlc().libvlc_media_player_get_media(player_);
  if (handle == nullptr) return {};
  readingMeta_ = true;
  // TVlcMedia takes over the reference get_media handed out and releases it when it goes out of
  // scope; readingMeta_ stays set only while the media item is used.
  TVlcMedia media(LibVlc(), handle);
  // An unparsed item gives empty text; nothing is parsed here.
  std::string text = media.IsParsed() ? media.GetMeta(index) : std::string();
  readingMeta_ = false;
  return text;
}

bool TVlcPlayer::MediaAllMeta(TMediaMetaEx& meta) {
  if (player_ == nullptr) return false;
  libvlc_media_t* handle = Vlc().libvlc_media_player_get_media(player_);
  if (handle == nullptr) return false;
  readingMeta_ = true;
  TVlcMedia media(LibVlc(), handle);
  const bool parsed = media.IsParsed();
  if (parsed) meta = media.GetAllMeta();
  readingMeta_ = false;
  return parsed;
}

bool TVlcPlayer::WriteMediaMeta(const TMediaMetaEx& meta, bool all) {
  if (player_ == nullptr) return false;
  libvlc_media_t* handle = Vlc().libvlc_media_player_get_media(player_);
  if (handle == nullptr) return false;
  readingMeta_ = true;
  TVlcMedia media(LibVlc(), handle);
  const std::string file = media.LocalPath();
  // Only a parsed item that names an existing local file is written; the && stops at the first
  // condition that fails.
  const bool written = media.IsParsed() && !file.empty() && media.WriteMeta(meta, all);
  readingMeta_ = false;
  // A save libVLC reports as done still counts only if FileHoldsMeta finds the written values in
  // the file.
  return written && FileHoldsMeta(file, meta);
}

bool TVlcPlayer::ParseMedia() {
  if (player_ == nullptr) return false;
  libvlc_media_t* handle = Vlc().libvlc_media_player_get_media(player_);
  if (handle == nullptr) return false;
  TVlcMedia media(LibVlc(), handle);
  // libVLC's parse is synchronous, so this call blocks the calling thread until parsing ends.
  if (!media.IsParsed()) media.Parse();
  return media.IsParsed();
}

std::int64_t TVlcPlayer::MediaDuration() {
  if (player_ == nullptr) return 0;
  libvlc_media_t* handle = Vlc().libvlc_media_player_get_media(player_);
  if (handle == nullptr) return 0;
  TVlcMedia media(LibVlc(), handle);
  if (!media.IsParsed()) media.Parse();
  // Even after parsing, the duration can be -1 when libVLC does not know it.
  return media.Duration();
}

}  // namespace lumora
