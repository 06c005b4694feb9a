// libVLC's player and media events, brought to the main thread.
//
// The callbacks run on libVLC's threads while libVLC holds its event lock. They
// never call libVLC, never block and never send: they copy what they need into a
// posted message (a snapshot file name into the player's mailbox, since libVLC's
// text dies with the callback) and return. The new media of MediaChanged is not
// carried at all: the main-thread handler asks the media player for its current
// media, which is the new one unless another change (with its own message)
// followed. Detaching, on the main thread, waits for a running callback; as the
// callbacks only post, that cannot deadlock.
//
// A notification may run host script that destroys this very player, so every
// message handler raises its notification as its last step and touches nothing
// of the player afterwards.
#include <cmath>

#include "engine/VlcPlayer.h"
#include "engine/Waiting.h"
#include "platform/TextCodec.h"
#include "vlc/FunctionTable.h"
#include "vlc/LoaderState.h"

namespace lumora {
namespace {

using vlc::Vlc;

constexpr unsigned kMediaMetaChanged = platform::kUserMessageBase;           // 1024
constexpr unsigned kMediaDurationChanged = platform::kUserMessageBase + 2;   // 1026
constexpr unsigned kPlayerMediaChanged = platform::kUserMessageBase + 256;   // 1280
constexpr unsigned kPlayerErrorMessage = platform::kUserMessageBase + 272;   // 1296
constexpr int kFirstPlayerEvent = libvlc_MediaPlayerMediaChanged;            // 256
constexpr int kLastPlayerEvent = libvlc_MediaPlayerLengthChanged;            // 273

// The message of a player event: 1280..1289 for events 256..265, 1296..1303 for 266..273.
unsigned PlayerMessage(int eventType) {
  const int offset = eventType - kFirstPlayerEvent;
  return kPlayerMediaChanged + static_cast<unsigned>(offset < 10 ? offset : offset + 6);
}

std::uintptr_t HighWord(std::int64_t value) {
  return static_cast<std::uintptr_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) >> 32));
}
std::intptr_t LowWord(std::int64_t value) {
  return static_cast<std::intptr_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
std::int64_t Rebuild(std::uintptr_t high, std::intptr_t low) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
                                   static_cast<std::uint32_t>(low));
}

}  // namespace

void TVlcPlayer::PlayerCallback(const libvlc_event_t* event, void* data) {
  auto* self = static_cast<TVlcPlayer*>(data);
  if (self == nullptr || event == nullptr) return;
  if (self->OnMediaPlayerEvent) self->OnMediaPlayerEvent(event, *self);
  const int type = event->type;
  if (type < kFirstPlayerEvent || type > kLastPlayerEvent) return;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  switch (type) {
    case libvlc_MediaPlayerTimeChanged:
      wParam = HighWord(event->u.media_player_time_changed.new_time);
      lParam = LowWord(event->u.media_player_time_changed.new_time);
      break;
    case libvlc_MediaPlayerLengthChanged:
      wParam = HighWord(event->u.media_player_length_changed.new_length);
      lParam = LowWord(event->u.media_player_length_changed.new_length);
      break;
    case libvlc_MediaPlayerPositionChanged:
      wParam = static_cast<std::uintptr_t>(std::lround(event->u.media_player_position_changed.new_position * 1000.0f));
      break;
    case libvlc_MediaPlayerSeekableChanged:
      wParam = static_cast<std::uintptr_t>(event->u.media_player_seekable_changed.new_seekable);
      break;
    case libvlc_MediaPlayerPausableChanged:
      wParam = static_cast<std::uintptr_t>(event->u.media_player_pausable_changed.new_pausable);
      break;
    case libvlc_MediaPlayerTitleChanged:
      wParam = static_cast<std::uintptr_t>(event->u.media_player_title_changed.new_title);
      break;
    case libvlc_MediaPlayerSnapshotTaken: {
      const char* name = event->u.media_player_snapshot_taken.psz_filename;
      std::lock_guard<std::mutex> guard(self->snapshotNamesLock_);
      self->snapshotNames_.emplace_back(name == nullptr ? "" : name);
      break;
    }
    default:
      break;
  }
  platform::PostMessageTo(self->events_.Id(), PlayerMessage(type), wParam, lParam);
}

void TVlcPlayer::MediaCallback(const libvlc_event_t* event, void* data) {
  auto* self = static_cast<TVlcPlayer*>(data);
  if (self == nullptr || event == nullptr) return;
  if (event->type == libvlc_MediaMetaChanged) {
    platform::PostMessageTo(self->events_.Id(), kMediaMetaChanged,
                            static_cast<std::uintptr_t>(event->u.media_meta_changed.meta_type), 1);
  } else if (event->type == libvlc_MediaDurationChanged) {
    platform::PostMessageTo(self->events_.Id(), kMediaDurationChanged,
                            HighWord(event->u.media_duration_changed.new_duration),
                            LowWord(event->u.media_duration_changed.new_duration));
  }
}

void TVlcPlayer::AttachPlayerEvents() {
  DetachPlayerEvents();
  if (player_ == nullptr) return;
  playerEvents_ = Vlc().libvlc_media_player_event_manager(player_);
  if (playerEvents_ == nullptr) return;
  for (int type = kFirstPlayerEvent; type <= kLastPlayerEvent; ++type) {
    Vlc().libvlc_event_attach(playerEvents_, type, &TVlcPlayer::PlayerCallback, this);
  }
}

void TVlcPlayer::DetachPlayerEvents() {
  if (playerEvents_ == nullptr || !vlc::IsLibVlcLoaded()) return;
  for (int type = kLastPlayerEvent; type >= kFirstPlayerEvent; --type) {
    Vlc().libvlc_event_detach(playerEvents_, type, &TVlcPlayer::PlayerCallback, this);
  }
  playerEvents_ = nullptr;
}

void TVlcPlayer::AttachMediaEvents() {
  if (player_ == nullptr) return;
  libvlc_media_t* media = Vlc().libvlc_media_player_get_media(player_);
  if (media == nullptr) return;
  DetachMediaEvents();
  // The reference get_media gave is kept until the events are detached again: an
  // event manager dies with its media, and the media player lets go of its media
  // whenever another is set, so without it the detach would reach freed memory.
  mediaWithEvents_ = media;
  mediaEvents_ = Vlc().libvlc_media_event_manager(media);
  if (mediaEvents_ != nullptr) {
    Vlc().libvlc_event_attach(mediaEvents_, libvlc_MediaMetaChanged, &TVlcPlayer::MediaCallback, this);
    Vlc().libvlc_event_attach(mediaEvents_, libvlc_MediaDurationChanged, &TVlcPlayer::MediaCallback, this);
  }
}

void TVlcPlayer::DetachMediaEvents() {
  if (mediaWithEvents_ == nullptr || !vlc::IsLibVlcLoaded()) return;
  if (mediaEvents_ != nullptr) {
    Vlc().libvlc_event_detach(mediaEvents_, libvlc_MediaMetaChanged, &TVlcPlayer::MediaCallback, this);
    Vlc().libvlc_event_detach(mediaEvents_, libvlc_MediaDurationChanged, &TVlcPlayer::MediaCallback, this);
  }
  Vlc().libvlc_media_release(mediaWithEvents_);
  mediaWithEvents_ = nullptr;
  mediaEvents_ = nullptr;
}

void TVlcPlayer::CopyLibVlcError() {
  std::lock_guard<std::mutex> guard(lock_);
  const char* message = Vlc().libvlc_errmsg();
  lastError_ = message == nullptr ? std::string() : platform::Utf8ToAnsi(message);
}

void TVlcPlayer::RaiseError(bool forse, int code) {
  if (OnMediaPlayerEncounteredError) OnMediaPlayerEncounteredError(*this, forse, code);
}

std::intptr_t TVlcPlayer::HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  const auto notify = [this](const TNotifyEvent& event) {
    if (event) event(*this);
  };
  switch (message) {
    case kPlayerMediaChanged:
      lastLength_ = -1000;
      if (OnMediaPlayerMediaChanged) {
        std::string mrl;
        if (player_ != nullptr) {
          libvlc_media_t* media = Vlc().libvlc_media_player_get_media(player_);
          if (media != nullptr) {
            char* text = Vlc().libvlc_media_get_mrl(media);
            if (text != nullptr) mrl = platform::Utf8ToAnsi(text);
            Vlc().libvlc_free(text);
            Vlc().libvlc_media_release(media);
          }
        }
        OnMediaPlayerMediaChanged(*this, mrl);
      }
      break;
    case kPlayerMediaChanged + 1:
      notify(OnMediaPlayerNothingSpecial);
      break;
    case kPlayerMediaChanged + 2:
      AttachMediaEvents();
      notify(OnMediaPlayerOpening);
      break;
    case kPlayerMediaChanged + 3:
      notify(OnMediaPlayerBuffering);
      break;
    case kPlayerMediaChanged + 4:
      StartSettingsWorker();
      notify(OnMediaPlayerPlaying);
      break;
    case kPlayerMediaChanged + 5:
      notify(OnMediaPlayerPaused);
      break;
    case kPlayerMediaChanged + 6:
      lastLength_ = -1000;
      if (reportStop_.exchange(true)) notify(OnMediaPlayerStopped);
      break;
    case kPlayerMediaChanged + 7:
      notify(OnMediaPlayerForward);
      break;
    case kPlayerMediaChanged + 8:
      notify(OnMediaPlayerBackward);
      break;
    case kPlayerMediaChanged + 9:
      platform::ShowWindow(display_.Id(), AutoRewind);
      if (!openInProgress_) {
        if (AutoRewind && player_ != nullptr) {
          reportStop_ = false;
          StopAndWait();
        }
        notify(OnMediaPlayerEndReached);
      }
      break;
    case kPlayerErrorMessage:
      CopyLibVlcError();
      if (!openInProgress_) RaiseError(false, -1);
      break;
    case kPlayerErrorMessage + 1:
      if (OnMediaPlayerTimeChanged) OnMediaPlayerTimeChanged(*this, Rebuild(wParam, lParam));
      break;
    case kPlayerErrorMessage + 2:
      if (OnMediaPlayerPositionChanged) {
        OnMediaPlayerPositionChanged(*this, static_cast<float>(static_cast<std::int32_t>(wParam)) / 1000.0f);
      }
      break;
    case kPlayerErrorMessage + 3:
      if (OnMediaPlayerSeekableChanged) OnMediaPlayerSeekableChanged(*this, wParam != 0);
      break;
    case kPlayerErrorMessage + 4:
      if (OnMediaPlayerPausableChanged) OnMediaPlayerPausableChanged(*this, wParam != 0);
      break;
    case kPlayerErrorMessage + 5:
      if (OnMediaPlayerTitleChanged) OnMediaPlayerTitleChanged(*this, static_cast<std::int32_t>(wParam));
      break;
    case kPlayerErrorMessage + 6: {
      std::string name;
      {
        std::lock_guard<std::mutex> guard(snapshotNamesLock_);
        if (!snapshotNames_.empty()) {
          name = std::move(snapshotNames_.front());
          snapshotNames_.pop_front();
        }
      }
      if (OnMediaPlayerSnapshotTaken) OnMediaPlayerSnapshotTaken(*this, platform::Utf8ToAnsi(name));
      break;
    }
    case kPlayerErrorMessage + 7:
      HandleLengthChanged(Rebuild(wParam, lParam));
      break;
    case kMediaMetaChanged:
      if (!readingMeta_ && OnMediaMetaChanged) OnMediaMetaChanged(*this, static_cast<int>(wParam));
      break;
    case kMediaDurationChanged:
      if (OnMediaDurationChanged) OnMediaDurationChanged(*this, Rebuild(wParam, lParam));
      break;
    default:
      break;
  }
  return 0;
}

void TVlcPlayer::HandleLengthChanged(std::int64_t length) {
  if (!OnMediaPlayerLengthChanged) return;
  // A length of 0 while the media's own duration is known is libVLC's
  // not-yet-known value: it is not reported.
  if (length <= 0 && MediaDuration() > 0) return;
  lastLength_ = static_cast<std::uint32_t>(static_cast<std::uint64_t>(length));
  OnMediaPlayerLengthChanged(*this, length);
}

}  // namespace lumora
