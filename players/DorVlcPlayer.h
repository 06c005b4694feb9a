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

  const std::string& MediaLocation() const { return mediaLocation_; }
  void SetMediaLocation(const std::string& location) { mediaLocation_ = location; }

  // Settings of the property list.
  void SetProperties(const std::string& list);
  bool AcceptFiles = false;
  bool HideCursor = true;
  int HideCursorTimeOut = 2000;
  bool ReadMeta() const { return readMeta_; }
  void SetReadMeta(bool read);
  bool ReadTimeHMS() const { return readTimeHms_; }
  void SetReadTimeHMS(bool read);
  bool UseStateString() const { return useStateString_; }
  void SetUseStateString(bool use);
  Color BkgColor = 0;
  int CursorId = 0;  // the registry's cursor id shown over the video (0: default)

  // The event subroutine of `event`: "GoSub" and the quoted name, or empty.
  void SetEventSubroutine(TDorVlcEvents event, const std::string& subroutine);
  const std::string& EventScript(TDorVlcEvents event) const;
  // Applies an event list: key=subroutine pieces, at most the first 23.
  void SetEvents(const std::string& list);

  // Host variables.
  void ResetVariables(bool all);
  void UpdateStateString();
  void ClearVariables();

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

  TDorVLC& registry_;
  std::string name_;
  std::string rectangleName_;
  std::string variablePrefix_;
  bool audioOnly_ = false;
  std::string mediaLocation_;
  bool readMeta_ = false;
  bool readTimeHms_ = false;
  bool useStateString_ = false;
  std::string lastError_;
  std::array<std::string, kEventSlots> eventScripts_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  TVlcPlayer engine_;
};

// The window of the host object `name` (request code 7 of the host's interface
// access); 0 when the host does not know it.
platform::WindowId ObjectWindow(const std::string& name);

// A time in milliseconds as "nn:ss" below one hour and "hh:nn:ss" from one hour
// on (hours within a day: 25 hours reads 01:00:00); a negative time counts as 0.
std::string TimeText(std::int64_t milliseconds);

}  // namespace lumora
