// TDorVlcPLayer: one named player of a publication. It owns the engine player
// (TVlcPlayer) placed in a host Rectangle's window (or hidden, audio-only), keeps
// the host-side settings, the author's event subroutines and the player's host
// variables ("<prefix>.<member>"), and maps the engine's notifications to them.
//
// Main thread only. An event subroutine runs inside the host before the
// notification returns and may call any action, this player's destruction
// included: after running a subroutine nothing of the player is touched unless
// it is still alive.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/VlcPlayer.h"
#include "players/FullScreenDisplay.h"
#include "players/TimeText.h"
#include "plugin/Colors.h"
#include "plugin/Vocabularies.h"

namespace lumora {

class TDorVLC;

class TDorVlcPLayer {
 public:
  // The slots of the event subroutines, 1..24 (2 is never used).
  static constexpr int kEventSlots = 25;

  TDorVlcPLayer(TDorVLC& registry, const std::string& name, platform::WindowId parent);
  ~TDorVlcPLayer();
  TDorVlcPLayer(const TDorVlcPLayer&) = delete;
  TDorVlcPLayer& operator=(const TDorVlcPLayer&) = delete;

  const std::string& Name() const { return name_; }
  TVlcPlayer& Engine() { return engine_; }

  const std::string& RectangleName() const { return rectangleName_; }
  void SetRectangleName(const std::string& name) { rectangleName_ = name; }
  bool AudioOnly() const { return audioOnly_; }
  void MakeAudioOnly();
  // Sizes the panel to the client area of its parent window and shows it.
  void FitToParent();

  // The text of the player's last error (as its OnPlayerError subroutine saw it).
  const std::string& LastError() const { return lastError_; }
  const std::string& MediaLocation() const { return mediaLocation_; }
  void SetMediaLocation(const std::string& location) { mediaLocation_ = location; }

  // Settings of the property list: key=value pieces, at most the first 14;
  // unknown keys and values that do not convert are skipped.
  void SetProperties(const std::string& list);
  // One property from its text; false when the value does not convert or the
  // property is not set this way (LastError1, CursorFile).
  bool SetProperty(TDorVlcPlayerProps property, const std::string& value);
  // A property as text (Booleans "True"/"False", BkgColor as a colour text);
  // nullopt for those that are not read (LastError1, Overlay, CursorFile).
  std::optional<std::string> PropertyText(TDorVlcPlayerProps property);
  bool AcceptFiles() const { return acceptFiles_; }
  void SetAcceptFiles(bool accept);
  bool HideCursor() const { return hideCursor_; }
  void SetHideCursor(bool hide);
  int HideCursorTimeOut() const { return hideCursorTimeOut_; }
  void SetHideCursorTimeOut(int milliseconds);  // values <= 0 are ignored

  // Full screen (PlayerFullScreen.cpp): the video panel moves into a form that
  // covers its monitor, and back into its Rectangle at its old bounds when the
  // form goes. Asking again while in full screen brings the form to the top;
  // leaving on request raises no event, leaving with Esc runs OnFullScreenExit.
  // The player forgets the form when its message arrives (kFullScreenClosedMessage),
  // so IsFullScreen holds until then, and toggling does nothing in between.
  // An audio-only player has no video to show and stays as it is.
  void SetFullScreen(bool on);
  bool IsFullScreen() const { return fullScreen_ != nullptr; }
  void ToggleFullScreen();
  bool ReadMeta() const { return readMeta_; }
  void SetReadMeta(bool read);
  bool ReadTimeHMS() const { return readTimeHms_; }
  void SetReadTimeHMS(bool read);
  bool UseStateString() const { return useStateString_; }
  void SetUseStateString(bool use);
  Color BkgColor = 0;
  int CursorId = 0;  // the registry's cursor id shown over the video (0: default)
  // Shows the registry's cursor `id` over the video (0 and unknown ids: the default).
  void SetCursorId(int id);

  // Values in the host's terms (PlayerValues.cpp): one-based audio track
  // numbers, percentages, milliseconds and names over the engine's units. A
  // setter passes a value on only when it differs from the current one; those
  // that refuse a value report it.
  static constexpr int kMaxVolume = 200;
  int Volume() const { return volume_; }
  void SetVolume(int volume);  // clamped to 0..kMaxVolume
  int AudioTrackCount() const;  // the real tracks, without libVLC's "disable" entry
  void SetAudioTrackId(int id);
  std::string TrackNameOfId(int id) const;  // id 0: the current track
  int AudioTrackNumber() const;  // waits up to 500 ms while no track is selected
  bool SetAudioTrackNumber(int number);  // code 26 outside 1..AudioTrackCount
  std::optional<int> TrackIdOfNumber(int number) const;  // code 26 as above
  int NumberOfTrackId(int id) const;  // code 99 for an id that is not in the list
  std::string AudioTrackIdList() const;  // one id per line, without the "disable" entry
  std::string AudioTrackNames() const;   // one name per line
  std::string AudioChannelName() const;
  void SetAudioChannel(TDorVlcChannels channel);  // code 53 when libVLC refuses
  int AudioDelayMs() const;
  void SetAudioDelayMs(int milliseconds);
  enum class Adjustment { Contrast, Brightness, Saturation, Gamma };
  int AdjustmentPercent(Adjustment adjustment) const;
  void SetAdjustmentPercent(Adjustment adjustment, int percent);  // clamped to the adjustment's range
  void SetHue(int degrees);  // a negative value is ignored
  bool DeinterlaceOn() const;
  void SetDeinterlaceOn(bool on);
  std::string_view DeinterlaceModeName() const;
  bool SetDeinterlaceModeName(std::string_view name);  // false for an unknown name
  std::string AspectRatioText() const;  // "AutoDetect" when libVLC forces none
  void SetAspectRatioText(const std::string& ratio);
  void SetScalePercent(float percent);  // Windows XP and older only (see the .cpp)
  void SetRatePercent(int percent);
  bool SetTimeText(std::string_view text);  // false when the text does not parse

  // The event subroutine of `event`: "GoSub" and the quoted name, or empty.
  void SetEventSubroutine(TDorVlcEvents event, const std::string& subroutine);
  const std::string& EventScript(TDorVlcEvents event) const;
  // Applies an event list: key=subroutine pieces, at most the first 23.
  void SetEvents(const std::string& list);

  // Host variables.
  void ResetVariables(bool all);
  void UpdateStateString();
  void ClearVariables();

  // Metadata of the current media from ';'-separated lists of at most 23 items
  // (PlayerMeta.cpp). ReadMetaInto takes field=variable items and answers whether
  // a variable was written; WriteMetaList takes field=value items, reports each
  // item that names no writable field (22) and answers whether the media took
  // the record.
  bool ReadMetaInto(const std::string& list);
  bool WriteMetaList(const std::string& list, bool all);

 private:
  std::string VariableName(std::string_view member) const { return variablePrefix_ + "." + std::string(member); }
  void SetVariable(std::string_view member, std::string_view value);
  // Runs the slot's script with qvVlcSelf set; false when the player was
  // destroyed by it (the caller then must not touch the player).
  bool RunSubroutine(const std::string& script);
  // Runs the slot's script with `member` set to `value` for its duration.
  void RunWithVariable(std::string_view member, const std::string& value, const std::string& script);
  // Runs the event's own subroutine, or the state-changed one with State set.
  void RunEventOrStateChanged(TDorVlcEvents event);
  void ReadMetaVariables();
  void HandleError(bool forse, int errorCode);
  void ConnectEngine();
  // The host's requests to the player's window (message 1274, the request in
  // the second word).
  std::optional<std::intptr_t> HandleHostRequest(std::uintptr_t wParam, std::intptr_t lParam);
  void AttachToRectangle(platform::WindowId window);
  // Full screen and dropped files (PlayerFullScreen.cpp).
  std::intptr_t HandlePlayerMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  void GiveBackEngine();
  void EndFullScreen();  // for the destructor: no event runs
  void HandleFullScreenInput(platform::WindowInput input);
  void HandleDroppedFiles(std::uintptr_t drop);

  TDorVLC& registry_;
  std::string name_;
  std::string rectangleName_;
  std::string variablePrefix_;
  bool audioOnly_ = false;
  std::string mediaLocation_;
  bool readMeta_ = false;
  bool readTimeHms_ = false;
  bool useStateString_ = false;
  bool acceptFiles_ = false;
  bool hideCursor_ = true;
  int hideCursorTimeOut_ = 2000;
  std::string lastError_;
  int volume_ = 100;
  int audioDelayMs_ = 0;
  std::array<std::string, kEventSlots> eventScripts_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  TVlcPlayer engine_;
  // Declared after the engine, whose panel they move about, so they go first.
  std::unique_ptr<TFullScreenDisplay> fullScreen_;
  platform::WindowId returnParent_ = 0;  // where the panel goes back to from full screen
  platform::Bounds returnBounds_;
  platform::MessageWindow window_{[this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    return HandlePlayerMessage(message, wParam, lParam);
  }};
};

// The window of the host object `name` (request code 7 of the host's interface
// access); 0 when the host does not know it.
platform::WindowId ObjectWindow(const std::string& name);

// The same lists for a media file given by name, without a player
// (PlayerMeta.cpp). Reading serves only the fields a file's tags hold.
void ReadFileMetaInto(const std::string& file, const std::string& list);
bool WriteFileMetaList(const std::string& file, const std::string& list, bool all);

}  // namespace lumora
