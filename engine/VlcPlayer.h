// TVlcPlayer: one media player over its own libVLC instance, drawn into a display
// window inside the player's panel. It keeps the settings libVLC needs before or
// after its media player exists, opens files, DVDs and URLs, controls playback,
// answers queries about position, tracks, titles and chapters, and turns
// libVLC's events into notifications on the main thread. It knows nothing of the
// host.
//
// Threads. Everything here runs on the main thread, except:
//   - libVLC's event callbacks (on libVLC's threads) only post messages to the
//     player's event window, and OnMediaPlayerEvent runs there too;
//   - the URL worker and the settings worker (TBackgroundWorker) call libVLC
//     player functions from their own threads and talk back to the main thread
//     only through their feedback and completion messages.
// Settings that a worker reads while the main thread may change them are atomic.
// The player's lock is held while the media player is released and while
// LastError is copied from libVLC's error text; it never nests with another lock.
//
// Waits for libVLC ("sleep 10 ms until not playing") have a deadline: a media
// player that never stops must not hang the host.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/LibVlc.h"
#include "engine/StartOptions.h"
#include "engine/VlcMedia.h"
#include "platform/MessageWindow.h"
#include "platform/Window.h"
#include "support/BackgroundWorker.h"

namespace lumora {

enum class TLibVlcTitlePosition {
  plvPosCenter, plvPosLeft, plvPosRight, plvPosTop, plvPosTopLeft, plvPosTopRight,
  plvPosBottom, plvPosBottomLeft, plvPosBottomRight,
};

// libVLC's player states.
enum PlayerState : int {
  kNothingSpecial = 0, kOpening, kBuffering, kPlaying, kPaused, kStopped, kEnded, kError,
};

// A name with the libVLC id it stands for (tracks, titles).
struct TrackEntry {
  std::string name;
  int id = -1;
};

class TVlcPlayer {
 public:
  // Notifications, on the main thread; an unassigned one is skipped.
  using TNotifyEvent = std::function<void(TVlcPlayer& sender)>;
  std::function<void(TVlcPlayer& sender, const std::string& mrl)> OnMediaPlayerMediaChanged;
  TNotifyEvent OnMediaPlayerNothingSpecial, OnMediaPlayerOpening, OnMediaPlayerBuffering, OnMediaPlayerPlaying,
      OnMediaPlayerPaused, OnMediaPlayerStopped, OnMediaPlayerForward, OnMediaPlayerBackward,
      OnMediaPlayerEndReached;
  std::function<void(TVlcPlayer& sender, bool forse, int errorCode)> OnMediaPlayerEncounteredError;
  std::function<void(TVlcPlayer& sender, std::int64_t time)> OnMediaPlayerTimeChanged;
  std::function<void(TVlcPlayer& sender, float position)> OnMediaPlayerPositionChanged;
  std::function<void(TVlcPlayer& sender, bool value)> OnMediaPlayerSeekableChanged, OnMediaPlayerPausableChanged;
  std::function<void(TVlcPlayer& sender, int title)> OnMediaPlayerTitleChanged;
  std::function<void(TVlcPlayer& sender, const std::string& fileName)> OnMediaPlayerSnapshotTaken;
  std::function<void(TVlcPlayer& sender, std::int64_t length)> OnMediaPlayerLengthChanged;
  // Runs on libVLC's thread, inside its callback: it must not call libVLC, block
  // or touch anything that is not safe off the main thread. Set it before the
  // media player is made; it is read by libVLC's threads afterwards.
  std::function<void(const libvlc_event_t* event, TVlcPlayer& player)> OnMediaPlayerEvent;
  std::function<void(TVlcPlayer& sender, int metaIndex)> OnMediaMetaChanged;
  // Mouse and size input over the panel (the display window is disabled, so
  // input over the video reaches the panel).
  std::function<void(TVlcPlayer& sender, platform::WindowInput input)> OnPanelInput;
  std::function<void(TVlcPlayer& sender, std::int64_t duration)> OnMediaDurationChanged;

  // The panel is a child of `parent` (0: none yet; the open operations then fail).
  explicit TVlcPlayer(platform::WindowId parent = 0);
  ~TVlcPlayer();
  TVlcPlayer(const TVlcPlayer&) = delete;
  TVlcPlayer& operator=(const TVlcPlayer&) = delete;

  platform::WindowId Panel() const { return panel_.Id(); }
  // Where libVLC's events arrive as messages (kUserMessageBase + 256 … for the
  // player's events, + 0 and + 2 for the media's).
  platform::WindowId EventWindow() const { return events_.Id(); }
  platform::WindowId DisplayWindow() const { return display_.Id(); }
  void SetParentWindow(platform::WindowId parent);
  // The cursor over the video (not owned); null: the default arrow.
  void SetCursor(const platform::CursorFile* cursor) { panel_.SetCursor(cursor); }
  const platform::CursorFile* Cursor() const { return panel_.Cursor(); }
  // Messages the host sends to the panel reach `handler` first.
  void SetPanelMessageHandler(platform::Window::MessageHandler handler) { panel_.SetMessageHandler(std::move(handler)); }
  void SetBounds(const platform::Bounds& bounds);

  // Making the media player (also done by every open).
  libvlc_media_player_t* CreatePlayer();
  libvlc_media_player_t* MediaPlayer() const { return player_; }

  // Opening media.
  bool OpenFile(const std::string& name);
  bool OpenDvd(const std::string& folder);
  bool OpenUrl(const std::string& url);
  TVlcMrlTypes MrlType() const { return mrlType_; }
  std::string StoredMrl() const;

  // Playback.
  void Play();
  void Pause();
  void Resume();
  bool Stop();
  bool IsPlaying() const { return State() == kPlaying; }
  bool IsPaused() const { return State() == kPaused; }
  int State() const;
  void NextFrame();
  std::int64_t Length() const;
  std::int64_t Time() const;
  void SetTime(std::int64_t milliseconds);
  bool CanPause() const;
  bool IsSeekable() const;
  int Rate() const;
  void SetRate(int percent);
  int Volume() const;
  void SetVolume(int volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  int AudioChannel() const;
  bool SetAudioChannel(int channel);
  std::int64_t AudioDelay() const;
  void SetAudioDelay(std::int64_t microseconds);
  unsigned VideoWidth() const;
  unsigned VideoHeight() const;
  float Scale() const;
  void SetScale(float percent);
  std::string AspectRatio() const;
  void SetAspectRatio(const std::string& ratio);
  bool Snapshot(const std::string& fileName, unsigned width, unsigned height);

  // Titles and chapters.
  int Title() const;
  void SetTitle(int title);
  int TitleCount() const;
  int Chapter() const;
  void SetChapter(int chapter);
  int ChapterCount() const;
  std::string TitleName(int index) const;
  std::vector<TrackEntry> TitleList() const;
  std::vector<std::string> ChapterList(int title) const;

  // Audio tracks (libVLC's description list starts with its "disable" entry).
  int AudioTrackCount() const;
  int AudioTrack() const;
  bool SetAudioTrack(int id);
  std::vector<TrackEntry> AudioTrackList() const;
  std::vector<std::string> AudioTrackIdList() const;
  int AudioTrackIndex() const;
  int IndexOfTrackId(int id) const;
  void SetAudioTrackByIndex(int index);
  int TrackIdByIndex(int index) const;
  int TrackIdByName(const std::string& name) const;
  std::string TrackNameById(int id) const;

  // Video adjustments: stored when in range, passed when the media player exists.
  bool FiltersEnabled() const;
  void SetFiltersEnabled(bool enabled);
  float Contrast() const { return contrast_; }
  void SetContrast(float value);
  float Brightness() const { return brightness_; }
  void SetBrightness(float value);
  int Hue() const { return hue_; }
  void SetHue(int value);
  float Saturation() const { return saturation_; }
  void SetSaturation(float value);
  float Gamma() const { return gamma_; }
  void SetGamma(float value);

  // Metadata of the current media, read and written only once it is parsed.
  std::string MediaMeta(int index);
  bool MediaAllMeta(TMediaMetaEx& meta);
  // False also when the file does not hold what was written (FileHoldsMeta).
  bool WriteMediaMeta(const TMediaMetaEx& meta, bool all);
  // Parses the current media unless it counts as parsed (libVLC 3 does not
  // count playing as parsing); true when it is parsed.
  bool ParseMedia();
  std::int64_t MediaDuration();

  // Properties.
  StartSettings& StartOptions() { return startSettings_; }  // read when the instance is made
  bool NoVideo() const { return startSettings_.noVideo; }
  void SetNoVideo(bool noVideo) { startSettings_.noVideo = noVideo; }
  bool TitleShow() const { return startSettings_.titleShow; }
  void SetTitleShow(bool show);
  TLibVlcTitlePosition TitleShowPos() const { return titleShowPos_; }
  void SetTitleShowPos(TLibVlcTitlePosition position);
  unsigned TitleShowTimeOut() const { return titleShowTimeOut_; }
  void SetTitleShowTimeOut(unsigned milliseconds);
  const std::string& SnapShotFmt() const { return snapshotFormat_; }
  void SetSnapShotFmt(const std::string& format);
  TDeinterlaceFilter DeinterlaceFilter() const { return deinterlaceFilter_; }
  void SetDeinterlaceFilter(TDeinterlaceFilter filter);
  TDeinterlaceMode DeinterlaceMode() const { return deinterlaceMode_; }
  std::string_view DeinterlaceModeName() const { return lumora::DeinterlaceModeName(deinterlaceMode_); }
  void SetDeinterlaceMode(TDeinterlaceMode mode);
  bool ViewTeletext() const { return viewTeletext_; }
  void SetViewTeletext(bool view);
  std::string LastError() const;
  int ErrorCode() const { return errorCode_; }
  bool UseEvents = true;
  bool SkipDvdMenu = false;
  bool AutoPlay = false;
  bool AutoRewind = false;
  int TimeOut() const { return timeOut_; }
  void SetTimeOut(int milliseconds);
  int NetCaching() const { return netCaching_; }
  void SetNetCaching(int milliseconds);
  bool IsOpening() const { return openInProgress_; }

 private:
  // Events (PlayerEvents.cpp).
  static void PlayerCallback(const libvlc_event_t* event, void* data);
  static void MediaCallback(const libvlc_event_t* event, void* data);
  void AttachPlayerEvents();
  void DetachPlayerEvents();
  void AttachMediaEvents();
  void DetachMediaEvents();
  std::intptr_t HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  void HandleLengthChanged(std::int64_t length);

  // Opening (PlayerOpen.cpp).
  bool OpenPreamble(bool reportStop);
  void SetPlayerMedia(TVlcMedia& media);
  void UrlWork(TBackgroundWorker& worker);
  void UrlFeedback(std::int32_t id, std::int32_t value);
  void UrlComplete(bool cancelled);
  void StopWorker(TBackgroundWorker& worker);
  void RaiseError(bool forse, int code);
  void CopyLibVlcError();

  // Settings (SettingsWorker.cpp).
  void StartSettingsWorker();
  void SettingsWork(TBackgroundWorker& worker);
  void ApplyVolume(int volume);
  void PassAdjustments();

  TLibVlc& LibVlc();
  void AttachVideoOutput();
  void ApplyTitleDisplay();
  void ApplyDeinterlace();
  // Stops the media player and waits (with a deadline) until it no longer plays.
  void StopAndWait();
  std::vector<TrackEntry> AudioTrackDescriptions() const;

  platform::Window panel_;
  platform::Window display_;
  platform::MessageWindow events_;
  std::unique_ptr<TLibVlc> libVlc_;
  libvlc_media_player_t* player_ = nullptr;  // owned
  libvlc_event_manager_t* playerEvents_ = nullptr;  // libVLC's
  libvlc_media_t* mediaWithEvents_ = nullptr;       // a reference held while its events are attached
  libvlc_event_manager_t* mediaEvents_ = nullptr;   // libVLC's, dies with mediaWithEvents_
  mutable std::mutex lock_;
  std::string lastError_;
  std::atomic<int> errorCode_{0};

  StartSettings startSettings_;
  TLibVlcTitlePosition titleShowPos_ = TLibVlcTitlePosition::plvPosCenter;
  unsigned titleShowTimeOut_ = 2000;
  std::string snapshotFormat_ = "png";
  TDeinterlaceFilter deinterlaceFilter_ = TDeinterlaceFilter::deOFF;
  TDeinterlaceMode deinterlaceMode_ = TDeinterlaceMode::dmDISCARD;
  bool viewTeletext_ = false;
  std::atomic<int> timeOut_{10000};
  std::atomic<int> netCaching_{1000};
  int fileCaching_ = 300;

  bool mute_ = false;
  std::atomic<int> volume_{100};
  std::atomic<int> rate_{100};
  std::atomic<bool> filtersEnabled_{false};
  std::atomic<float> contrast_{1.0f};
  std::atomic<float> brightness_{1.0f};
  std::atomic<int> hue_{0};
  std::atomic<float> saturation_{1.0f};
  std::atomic<float> gamma_{1.0f};
  std::atomic<bool> adjustmentsPending_{true};

  std::atomic<TVlcMrlTypes> mrlType_{TVlcMrlTypes::Undefined};  // the URL worker writes it too
  mutable std::mutex mrlLock_;  // the stored MRL: the URL worker replaces it with a sub-item's
  std::string storedMrl_;
  std::atomic<bool> reportStop_{true};
  std::atomic<int> remainingOpenTime_{0};
  std::atomic<bool> openInProgress_{false};
  bool readingMeta_ = false;
  std::int64_t lastLength_ = 0;

  std::mutex snapshotNamesLock_;  // file names copied by libVLC's callback for the main thread
  std::deque<std::string> snapshotNames_;

  TBackgroundWorker urlWorker_;
  TBackgroundWorker settingsWorker_;
};

}  // namespace lumora
