// Opening media: local files, DVDs and URLs. A URL is opened by the URL worker on
// its own thread, within the player's TimeOut, following a playlist-like resource
// to its first sub-item; it reports back through its feedback and completion,
// which run on the main thread.
#include "engine/Mrl.h"
#include "engine/VlcPlayer.h"
#include "engine/Waiting.h"
#include "platform/FileSystem.h"
#include "platform/ResourceText.h"
#include "resources/TextIds.h"
#include "vlc/FunctionTable.h"

namespace lumora {
namespace {

using vlc::Vlc;

// Feedback of the URL worker.
constexpr std::int32_t kFeedbackStateError = 0;  // the player was in error before the open began
// When this arrives, UrlFeedback copies libVLC's error message (or a resource text if libVLC has
// none), stores kUrlFailed in errorCode_ and raises the error with forse set.
constexpr std::int32_t kFeedbackOpenError = 2;   // libVLC failed while opening
constexpr std::int32_t kFeedbackRemaining = 5;   // the time left when the work ended

// Error codes kept in errorCode_ and passed to RaiseError: UrlFeedback uses kUrlFailed, and
// UrlComplete picks one of the two from the time left.
constexpr int kUrlFailed = 52;
constexpr int kUrlTimedOut = 51;
// Each poll takes 50 from one budget shared by the first attempt and every sub-item attempt, so a
// TimeOut of 3000 allows at most 60 polls in all.
constexpr int kPollMilliseconds = 50;

}  // namespace

// Cancels the worker and blocks until it has finished, so no worker thread is still driving the
// player when the caller goes on; an idle worker is left alone.
void TVlcPlayer::StopWorker(TBackgroundWorker& worker) {
  if (!worker.IsWorking()) return;
  worker.CancelWork();
  worker.WaitForWork();
}

// With reportStop false, reportStop_ is cleared before the stop, so the Stopped message's exchange
// finds false and OnMediaPlayerStopped is not raised for this stop.
bool TVlcPlayer::OpenPreamble(bool reportStop) {
  if (platform::WindowParent(panel_.Id()) == 0) return false;
  if (CreatePlayer() == nullptr) return false;
  StopWorker(urlWorker_);
  if (State() != kStopped) {
    if (!reportStop) reportStop_ = false;
    StopAndWait();
  }
  // Leaves the player with no media until the caller sets the new one.
  Vlc().libvlc_media_player_set_media(player_, nullptr);
  return true;
}

void TVlcPlayer::SetPlayerMedia(TVlcMedia& media) {
  // The deinterlace settings go onto the media before it is handed to the player.
  media.SetDeinterlace(deinterlaceFilter_);
  media.SetDeinterlaceMode(deinterlaceMode_);
  Vlc().libvlc_media_player_set_media(player_, media.Handle());
}

bool TVlcPlayer::OpenFile(const std::string& name) {
  if (!OpenPreamble(false)) return false;
  if (!platform::FileExists(name)) return false;
  // A .IFO file opens the folder that holds it as a DVD, separator included:
  // C:\DVD\VIDEO_TS\VIDEO_TS.IFO gives OpenDvd("C:\DVD\VIDEO_TS\"); a name without a separator
  // gives an empty folder.
  if (IsDvdIfoFile(name)) {
    const auto folderEnd = name.find_last_of(platform::kPathSeparator);
    return OpenDvd(folderEnd == std::string::npos ? std::string() : name.substr(0, folderEnd + 1));
  }
  mrlType_ = TVlcMrlTypes::LocalFile;
  {
    std::lock_guard<std::mutex> guard(mrlLock_);
    storedMrl_ = name;
  }
  {
    TVlcMedia media(LibVlc());
    media.NewPath(name);
    // With fileCaching_ at 300 the option reads "file-caching=300".
    media.AddOption("file-caching=" + std::to_string(fileCaching_));
    SetPlayerMedia(media);
  }
  AttachVideoOutput();
  ApplyTitleDisplay();
  if (AutoPlay) Vlc().libvlc_media_player_play(player_);
  return true;
}

bool TVlcPlayer::OpenDvd(const std::string& folder) {
  if (!OpenPreamble(false)) return false;
  if (!platform::DirectoryExists(folder)) return false;
  mrlType_ = SkipDvdMenu ? TVlcMrlTypes::dvdsimple : TVlcMrlTypes::dvd;
  const std::string mrl = DvdMrl(folder, SkipDvdMenu);
  {
    std::lock_guard<std::mutex> guard(mrlLock_);
    storedMrl_ = mrl;
  }
  {
    TVlcMedia media(LibVlc());
    media.NewLocation(mrl);
    SetPlayerMedia(media);
  }
  AttachVideoOutput();
  ApplyTitleDisplay();
  if (AutoPlay) Vlc().libvlc_media_player_play(player_);
  return true;
}

// The URL is stored without any check; it is only opened, by the URL worker, when AutoPlay is set.
bool TVlcPlayer::OpenUrl(const std::string& url) {
  StopWorker(urlWorker_);
  if (platform::WindowParent(panel_.Id()) == 0 || CreatePlayer() == nullptr) return false;
  {
    std::lock_guard<std::mutex> guard(mrlLock_);
    storedMrl_ = url;
  }
  mrlType_ = TVlcMrlTypes::ExternalUrl;
  // The stop of a playing media is reported: the author asked for a new resource.
  if (State() != kStopped) StopAndWait();
  Vlc().libvlc_media_player_set_media(player_, nullptr);
  if (AutoPlay) urlWorker_.RunWorkerAsync();
  return true;
}

// Runs on the URL worker's thread.
void TVlcPlayer::UrlWork(TBackgroundWorker& worker) {
  // A stored MRL that names an existing file is not opened here. openInProgress_ makes
  // HandleMessage hold back EndReached and error notifications until UrlComplete clears it.
  if (player_ == nullptr || platform::FileExists(StoredMrl())) return;
  int remaining = timeOut_;
  openInProgress_ = true;
  bool again = true;
  while (again) {
    if (State() == kError) {
      worker.ReportFeedback(kFeedbackStateError, 0);
      worker.AcceptCancellation();
      return;
    }
    if (worker.CancellationPending()) {
      worker.AcceptCancellation();
      return;
    }
    again = false;
    // Keeps the stop of the previous attempt from raising OnMediaPlayerStopped.
    reportStop_ = false;
    if (State() != kStopped) StopAndWait();
    Vlc().libvlc_media_player_set_media(player_, nullptr);
    {
      TVlcMedia media(LibVlc());
      media.NewLocation(StoredMrl());
      media.AddOption("network-caching=" + std::to_string(netCaching_.load()));
      SetPlayerMedia(media);
    }
    AttachVideoOutput();
    ApplyTitleDisplay();
    mrlType_ = TVlcMrlTypes::ExternalUrl;
    Vlc().libvlc_media_player_play(player_);

    bool ended = false;
    // Ends when libVLC plays with a time above 50 ms, when the media ends (a possible playlist),
    // or when the budget reaches 0 or less.
    while (remaining > 0) {
      if (State() == kError) {
        worker.ReportFeedback(kFeedbackOpenError, kFeedbackOpenError);
        worker.AcceptCancellation();
        return;
      }
      if (worker.CancellationPending()) {
        worker.AcceptCancellation();
        return;
      }
      worker.SleepUnlessCancelled(std::chrono::milliseconds(kPollMilliseconds));
      remaining -= kPollMilliseconds;
      if (State() == kEnded) {
        ended = true;
        break;
      }
      if (Vlc().libvlc_media_player_is_playing(player_) == 1 && Vlc().libvlc_media_player_get_time(player_) > 50) {
        break;
      }
    }
    if (ended) {
      // A playlist-like resource: open its first sub-item within the same budget.
      std::string subItem;
      libvlc_media_t* media = Vlc().libvlc_media_player_get_media(player_);
      if (media != nullptr) {
        libvlc_media_list_t* items = Vlc().libvlc_media_subitems(media);
        if (items != nullptr) {
          // The sub-item list stays locked while its first item is read, then is unlocked and
          // released.
          Vlc().libvlc_media_list_lock(items);
          if (Vlc().libvlc_media_list_count(items) > 0) {
            libvlc_media_t* first = Vlc().libvlc_media_list_item_at_index(items, 0);
            if (first != nullptr) {
              char* mrl = Vlc().libvlc_media_get_mrl(first);
              if (mrl != nullptr) subItem = mrl;
              Vlc().libvlc_free(mrl);
              Vlc().libvlc_media_release(first);
            }
          }
          Vlc().libvlc_media_list_unlock(items);
          Vlc().libvlc_media_list_release(items);
        }
        Vlc().libvlc_media_release(media);
      }
      // With no sub-item, again stays false and the loop ends.
      if (!subItem.empty()) {
        std::lock_guard<std::mutex> guard(mrlLock_);
        storedMrl_ = subItem;
        again = true;
      }
    }
  }
  // The budget is spent and nothing plays, so the player is stopped without a Stopped
  // notification.
  if (remaining <= 0 && Vlc().libvlc_media_player_is_playing(player_) == 0) {
    reportStop_ = false;
    Vlc().libvlc_media_player_stop(player_);
  }
  // The time left reaches UrlFeedback, which stores it in remainingOpenTime_ for UrlComplete.
  worker.ReportFeedbackWait(kFeedbackRemaining, remaining);
}

void TVlcPlayer::UrlFeedback(std::int32_t id, std::int32_t value) {
  if (id == kFeedbackRemaining) {
    remainingOpenTime_ = value;
  } else if (id == kFeedbackOpenError) {
    CopyLibVlcError();
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (lastError_.empty()) lastError_ = platform::LoadResourceText(text::kOpenMrlFailed);
    }
    errorCode_ = kUrlFailed;
    RaiseError(true, kUrlFailed);
  }
}

// An error is raised only when the work was not cancelled and the player is neither playing nor in
// error. With a TimeOut of 100, two polls leave 0, which counts as timed out and gives
// kUrlTimedOut.
void TVlcPlayer::UrlComplete(bool cancelled) {
  openInProgress_ = false;
  if (cancelled || player_ == nullptr || Vlc().libvlc_media_player_is_playing(player_) != 0 || State() == kError) {
    return;
  }
  const bool timedOut = remainingOpenTime_ <= 0;
  {
    std::lock_guard<std::mutex> guard(lock_);
    lastError_ = platform::LoadResourceText(timedOut ? text::kOpenTimedOut : text::kOpenMrlFailed);
  }
  errorCode_ = timedOut ? kUrlTimedOut : kUrlFailed;
  RaiseError(true, errorCode_);
}

}  // namespace lumora
