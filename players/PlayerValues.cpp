// The player's values in the host's terms over the engine's units: audio tracks
// counted from one, channel names, milliseconds, percentages, mode names, the
// automatic aspect ratio and position texts. Main thread.
#include "players/DorVlcPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/VlcInstallation.h"
#include "plugin/Conversions.h"
#include "plugin/ErrorReporter.h"

namespace lumora {
namespace {

// These are inclusive bounds in percent that SetAdjustmentPercent clamps to. The array is indexed
// by the adjustment's integer value, so it needs one entry for each Adjustment member.
struct AdjustmentRange {
  int minPercent;
  int maxPercent;
};
// In TDorVlcPLayer::Adjustment order.
constexpr AdjustmentRange kAdjustmentRanges[] = {{0, 200}, {0, 200}, {0, 300}, {1, 1000}};

// Asks `read` again every `pause` while `retry` holds for its answer, at most
// `attempts` times in all: libVLC fills its track lists a moment after playing starts.
template <typename Read, typename Retry>
auto ReadWithRetries(Read read, Retry retry, int attempts, std::chrono::milliseconds pause) {
  // The first read always happens, so an attempts value of 1 or less means one read and no pause.
  // With 10 attempts and 50 ms, there are up to 10 reads and 9 pauses, which blocks for about 450
  // ms.
  auto value = read();
  for (int attempt = 1; attempt < attempts && retry(value); ++attempt) {
    std::this_thread::sleep_for(pause);
    value = read();
  }
  return value;
}

// Turns the engine's factor into whole percent, rounded to the nearest value: 1.25 becomes 125,
// and 0.996 becomes 100.
int Percent(float value) { return static_cast<int>(std::lround(value * 100.0f)); }

}  // namespace

void TDorVlcPLayer::SetVolume(int volume) {
  // Values out of range are moved to the nearest bound before the comparison, so -5 becomes 0. The
  // comparison uses the cached volume_, not a reading from the engine.
  volume = std::clamp(volume, 0, kMaxVolume);
  if (volume == volume_) return;
  volume_ = volume;
  engine_.SetVolume(volume);
}

int TDorVlcPLayer::AudioTrackCount() const {
  const int count = engine_.AudioTrackCount();
  // The engine's count has one more entry than the tracks the host numbers, the "disable" entry
  // that AudioTrackIdList drops, so 3 becomes 2. A count of 0 or below is passed on unchanged.
  return count >= 1 ? count - 1 : count;
}

void TDorVlcPLayer::SetAudioTrackId(int id) {
  // The engine is called only when the id differs from the track id currently in use.
  if (id != engine_.AudioTrack()) engine_.SetAudioTrack(id);
}

std::string TDorVlcPLayer::TrackNameOfId(int id) const {
  // Id 0 stands for the current track, so its name is that of the track the engine is playing now.
  return engine_.TrackNameById(id == 0 ? engine_.AudioTrack() : id);
}

int TDorVlcPLayer::AudioTrackNumber() const {
  // Reads again while the engine's index is 0, up to 10 reads 50 ms apart. A 0 still present after
  // that is returned as it is.
  return ReadWithRetries([this] { return engine_.AudioTrackIndex(); }, [](int number) { return number == 0; }, 10,
                         std::chrono::milliseconds(50));
}

bool TDorVlcPLayer::SetAudioTrackNumber(int number) {
  // TrackIdOfNumber checks the range and reports kValueOutOfRange itself. Only whether an id came
  // back matters here, not the id.
  if (!TrackIdOfNumber(number)) return false;
  engine_.SetAudioTrackByIndex(number);
  return true;
}

std::optional<int> TDorVlcPLayer::TrackIdOfNumber(int number) const {
  // Valid numbers run from 1 to AudioTrackCount. The number is then used unchanged as the engine's
  // index, so index 0, the entry the count leaves out, can never be chosen.
  if (number < 1 || number > AudioTrackCount()) {
    ReportErrorCode(ErrorCode::kValueOutOfRange);
    return std::nullopt;
  }
  return engine_.TrackIdByIndex(number);
}

int TDorVlcPLayer::NumberOfTrackId(int id) const {
  const int number = engine_.IndexOfTrackId(id);
  // -1 means the id is not in the engine's list. It is reported as an unknown error, and -1 still
  // goes back to the caller.
  if (number == -1) ReportErrorCode(ErrorCode::kUnknownError);
  return number;
}

std::string TDorVlcPLayer::AudioTrackIdList() const {
  // Reads again while the list is empty, up to 10 reads 10 ms apart.
  std::vector<std::string> ids = ReadWithRetries([this] { return engine_.AudioTrackIdList(); },
                                                 [](const auto& list) { return list.empty(); }, 10,
                                                 std::chrono::milliseconds(10));
  // The check is needed because the list can still be empty after every retry.
  if (!ids.empty()) ids.erase(ids.begin());  // the "disable" entry
  return JoinLines(ids);
}

std::string TDorVlcPLayer::AudioTrackNames() const {
  // Unlike AudioTrackIdList, every entry is kept here, including the first one.
  const std::vector<TrackEntry> tracks = ReadWithRetries([this] { return engine_.AudioTrackList(); },
                                                         [](const auto& list) { return list.empty(); }, 10,
                                                         std::chrono::milliseconds(10));
  std::vector<std::string> names;
  for (const TrackEntry& track : tracks) names.push_back(track.name);
  return JoinLines(names);
}

std::string TDorVlcPLayer::AudioChannelName() const {
  const int channel = engine_.AudioChannel();
  // Channel 0, negative values and values at or beyond the keyword count all give the
  // AudioChannelError name.
  const bool named = channel >= 1 && channel < KeywordCount<TDorVlcChannels>();
  return std::string(KeywordName(named ? static_cast<TDorVlcChannels>(channel) : TDorVlcChannels::AudioChannelError));
}

void TDorVlcPLayer::SetAudioChannel(TDorVlcChannels channel) {
  // Nothing is sent for the error member itself, or for the channel already in use. The check
  // compares names, because AudioChannelName maps unknown engine values to the error name.
  if (channel == TDorVlcChannels::AudioChannelError || KeywordName(channel) == AudioChannelName()) return;
  if (!engine_.SetAudioChannel(static_cast<int>(channel))) {
    ReportError(KeywordName(TDorVlcChannels::AudioChannelError), ErrorCode::kAudioChannelError, {}, true);
  }
}

// The engine counts delay in units of a thousandth of a millisecond, which matches the setter's
// *1000. llround rounds halves away from zero, so 1500 gives 2 ms and -1500 gives -2 ms.
int TDorVlcPLayer::AudioDelayMs() const { return static_cast<int>(std::llround(engine_.AudioDelay() / 1000.0)); }

void TDorVlcPLayer::SetAudioDelayMs(int milliseconds) {
  // The comparison uses the cached audioDelayMs_, not a reading from the engine.
  if (milliseconds == audioDelayMs_) return;
  audioDelayMs_ = milliseconds;
  // The value is widened to int64 before multiplying, so large millisecond values do not overflow
  // int.
  engine_.SetAudioDelay(static_cast<std::int64_t>(milliseconds) * 1000);
}

int TDorVlcPLayer::AdjustmentPercent(Adjustment adjustment) const {
  switch (adjustment) {
    case Adjustment::Contrast:
      return Percent(engine_.Contrast());
    case Adjustment::Brightness:
      return Percent(engine_.Brightness());
    case Adjustment::Saturation:
      return Percent(engine_.Saturation());
    case Adjustment::Gamma:
      // Gamma breaks out of the switch to the final return, and that return also serves any value
      // outside the four members.
      break;
  }
  return Percent(engine_.Gamma());
}

void TDorVlcPLayer::SetAdjustmentPercent(Adjustment adjustment, int percent) {
  const AdjustmentRange& range = kAdjustmentRanges[static_cast<int>(adjustment)];
  // Out-of-range values go to the bound: a gamma of 0 becomes 1, and a contrast of 250 becomes
  // 200.
  percent = std::clamp(percent, range.minPercent, range.maxPercent);
  // This compares with the engine's current value after rounding, so a factor that already rounds
  // to this percent is not sent again.
  if (percent == AdjustmentPercent(adjustment)) return;
  // For example, 150 percent becomes the factor 1.5.
  const float value = static_cast<float>(percent) / 100.0f;
  switch (adjustment) {
    case Adjustment::Contrast:
      engine_.SetContrast(value);
      break;
    case Adjustment::Brightness:
      engine_.SetBrightness(value);
      break;
    case Adjustment::Saturation:
      engine_.SetSaturation(value);
      break;
    case Adjustment::Gamma:
      engine_.SetGamma(value);
      break;
  }
}

void TDorVlcPLayer::SetHue(int degrees) {
  // Negative degrees are ignored, and so is the hue already set; there is no upper bound here.
  if (degrees >= 0 && degrees != engine_.Hue()) engine_.SetHue(degrees);
}

// Any filter other than deON reads as off.
bool TDorVlcPLayer::DeinterlaceOn() const { return engine_.DeinterlaceFilter() == TDeinterlaceFilter::deON; }

void TDorVlcPLayer::SetDeinterlaceOn(bool on) {
  engine_.SetDeinterlaceFilter(on ? TDeinterlaceFilter::deON : TDeinterlaceFilter::deOFF);
}

std::string_view TDorVlcPLayer::DeinterlaceModeName() const {
  // The engine's mode number is used directly as a TDorDeinterlaceMode, so the keyword follows the
  // engine's numbering.
  return KeywordName(static_cast<TDorDeinterlaceMode>(engine_.DeinterlaceMode()));
}

bool TDorVlcPLayer::SetDeinterlaceModeName(std::string_view name) {
  const auto mode = ParseKeyword<TDorDeinterlaceMode>(name);
  // An unknown name returns false and leaves the engine's mode unchanged.
  if (!mode) return false;
  engine_.SetDeinterlaceMode(static_cast<TDeinterlaceMode>(*mode));
  return true;
}

std::string TDorVlcPLayer::AspectRatioText() const {
  const std::string ratio = engine_.AspectRatio();
  // An empty ratio from the engine means automatic, and it is shown as the AutoDetect keyword.
  return ratio.empty() ? std::string(KeywordName(TDorVlcActionsConsts::AutoDetect)) : ratio;
}

void TDorVlcPLayer::SetAspectRatioText(const std::string& ratio) {
  // The AutoDetect keyword becomes the empty ratio. Any other text, even one that is not a ratio,
  // is passed to the engine unchanged.
  const bool automatic = ParseKeyword<TDorVlcActionsConsts>(ratio) == TDorVlcActionsConsts::AutoDetect;
  const std::string wanted = automatic ? std::string() : ratio;
  if (wanted != engine_.AspectRatio()) engine_.SetAspectRatio(wanted);
}

// The scale is changed only on Windows XP and older; on later systems, and on
// Linux, it stays as libVLC has it.
void TDorVlcPLayer::SetScalePercent(float percent) {
  if (!platform::IsVistaOrLater() && percent != engine_.Scale()) engine_.SetScale(percent);
}

void TDorVlcPLayer::SetRatePercent(int percent) {
  if (percent != engine_.Rate()) engine_.SetRate(percent);
}

bool TDorVlcPLayer::SetTimeText(std::string_view text) {
  const std::optional<std::int64_t> milliseconds = ParseTimeText(text);
  // Text that does not parse leaves the position unchanged and returns false.
  if (milliseconds) engine_.SetTime(*milliseconds);
  return milliseconds.has_value();
}

}  // namespace lumora
