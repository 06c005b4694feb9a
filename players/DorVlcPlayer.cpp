/*
 * Binds one TVlcPlayer engine to the host's script. Engine callbacks, set once in the constructor,
 * copy position, length, state and metadata into host variables named by the player's prefix. They
 * also run the host script bound to each event, or the state-changed script instead. The panel's
 * message handler takes dropped files and the host's requests. Every script run may destroy the
 * player, so RunSubroutine reports through a shared alive flag whether members may still be
 * touched. The destructor clears the flag first, ends full screen and blanks every variable.
 */
#include "players/DorVlcPlayer.h"

#include "engine/MediaMeta.h"
#include "platform/DropFiles.h"
#include "platform/FileSystem.h"
#include "platform/ResourceText.h"
#include "players/DorVlc.h"
#include "plugin/Conversions.h"
#include "plugin/ErrorReporter.h"
#include "plugin/HostServices.h"
#include "resources/TextIds.h"

namespace lumora {
namespace {

// The slot of each event's subroutine, in TDorVlcEvents order.
constexpr int kEventSlot[] = {1, 23, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 7, 18, 19, 20, 21, 22, 12, 24};

// The 23 slots are distinct and run from 1 to 24 without 2, so no two events share a script and
// eventScripts_ is indexed up to 24. The second event in TDorVlcEvents order uses slot 23.
int SlotOf(TDorVlcEvents event) { return kEventSlot[static_cast<int>(event)]; }

// The metadata a player copies into its variables, with their record fields.
struct MetaVariable {
  // The member name of the host variable that receives this metadata.
  const char* name;
  // The index into TMediaMetaEx::fields that is read for it.
  int field;
};
constexpr MetaVariable kMetaVariables[] = {
    {"Title", TMediaMetaEx::Title},         {"Artist", TMediaMetaEx::Artist},
    {"Genre", TMediaMetaEx::Genre},         {"Copyright", TMediaMetaEx::Copyright},
    {"Album", TMediaMetaEx::Album},         {"TrackNumber", TMediaMetaEx::TrackNumber},
    {"Description", TMediaMetaEx::Description}, {"Date", TMediaMetaEx::Date},
    {"NowPlaying", TMediaMetaEx::NowPlaying}, {"Publisher", TMediaMetaEx::Publisher},
    {"EncodedBy", TMediaMetaEx::EncodedBy},
};

// The event each kind of window input raises, in platform::WindowInput order
// (a mouse move raises none: it only matters to the full-screen cursor).
constexpr std::optional<TDorVlcEvents> kInputEvent[] = {
    TDorVlcEvents::OnDblClick,   TDorVlcEvents::OnLeftClick,  TDorVlcEvents::OnRightClick,
    TDorVlcEvents::OnMiddleClick, TDorVlcEvents::OnMouseEnter, TDorVlcEvents::OnMouseExit,
    TDorVlcEvents::OnResize,     std::nullopt,
};
static_assert(std::size(kInputEvent) == static_cast<std::size_t>(platform::WindowInput::MouseMove) + 1);

// One piece per TDorVlcEvents member.
constexpr int kMaxEventItems = 23;
// One piece per TDorVlcPlayerProps member, the 14 cases that SetProperty switches on.
constexpr int kMaxPropertyItems = 14;
// Reported when the engine gives no error text and the caller gives no code.
constexpr int kUnknownErrorCode = 99;
// The message the host sends to the panel: lParam picks the request.
constexpr unsigned kHostRequestMessage = platform::kUserMessageBase + 250;  // 1274
// The AskHost request whose answer is the window handle of a named page object, as decimal text.
constexpr std::int32_t kObjectWindowRequest = 7;



std::string_view Control(TDorVlcPlayerControls member) { return KeywordName(member); }
std::string_view PlayerVar(TDorVlcPlayerVars member) { return KeywordName(member); }
// Built once during static initialisation; the name of the variable that holds the running
// player's name while its script runs.
const std::string kSelfVariable(KeywordName(TDorVlcVars::qvVlcSelf));

}  // namespace

// An empty, unparsable, zero or negative answer gives 0, which callers read as no window.
platform::WindowId ObjectWindow(const std::string& name) {
  const HostAnswer answer = AskHost(kObjectWindowRequest, name);
  const std::optional<std::int64_t> handle = ParseInteger64(answer.text);
  return handle && *handle > 0 ? static_cast<platform::WindowId>(*handle) : 0;
}

// The variable prefix starts as the player's name.
TDorVlcPLayer::TDorVlcPLayer(TDorVLC& registry, const std::string& name, platform::WindowId parent)
    : registry_(registry), name_(name), variablePrefix_(name), engine_(parent) {
  StartSettings& options = engine_.StartOptions();
  options.spuShow = false;
  options.osdShow = false;
  options.titleShow = false;
  engine_.AutoRewind = true;
  engine_.SetDeinterlaceFilter(TDeinterlaceFilter::deOFF);
  engine_.SetDeinterlaceMode(TDeinterlaceMode::dmDISCARD);
  // Callbacks are connected before the panel handler, and all of them capture this, so the player
  // must outlive its engine's events.
  ConnectEngine();
  engine_.SetPanelMessageHandler(
      [this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam) -> std::optional<std::intptr_t> {
        if (message == platform::kDropFilesMessage) {
          HandleDroppedFiles(wParam);
          return 0;
        }
        // Other messages answer nothing, and the window procedure goes on with its cursor, input
        // and default handling.
        if (message != kHostRequestMessage) return std::nullopt;
        return HandleHostRequest(wParam, lParam);
      });
}

void TDorVlcPLayer::AttachToRectangle(platform::WindowId window) {
  if (fullScreen_ != nullptr && fullScreen_->Showing()) {
    // The panel goes there, filling it, when full screen ends.
    const platform::Bounds parent = platform::WindowBounds(window);
    returnParent_ = window;
    // Only the size of the new parent's outer bounds is kept, at origin 0,0: a 640 by 480 window
    // gives {0, 0, 640, 480}.
    returnBounds_ = {0, 0, parent.width, parent.height};
    return;
  }
  engine_.SetParentWindow(window);
  FitToParent();
}

// lParam selects the request and wParam carries its argument. Audio-only players answer 0 to all
// of them; every request answers 0 except 6, which answers 1.
std::optional<std::intptr_t> TDorVlcPLayer::HandleHostRequest(std::uintptr_t wParam, std::intptr_t lParam) {
  if (audioOnly_) return 0;
  switch (lParam) {
    case 2:  // the Rectangle's window may have been made anew: look it up again
      if (const platform::WindowId window = ObjectWindow(rectangleName_)) AttachToRectangle(window);
      break;
    case 4:  // the host names the window it has just made for the Rectangle
      // The panel moves only when the host's answer for the name equals the handle in wParam; a
      // different or zero answer leaves it where it is.
      if (const platform::WindowId window = ObjectWindow(rectangleName_); window != 0 && window == wParam) {
        AttachToRectangle(window);
      }
      break;
    case 5:
      // wParam is taken as a device context; PaintWindowTo does nothing for 0.
      platform::PaintWindowTo(engine_.Panel(), wParam);
      break;
    case 6:
      return 1;
    case 7:
      platform::EnableWindow(engine_.Panel(), false);
      break;
    case 8:
      platform::EnableWindow(engine_.Panel(), true);
      break;
    default:
      break;
  }
  return 0;
}

// The alive flag is cleared first, so a RunSubroutine still running below in the stack learns that
// the player is gone.
TDorVlcPLayer::~TDorVlcPLayer() {
  *alive_ = false;
  EndFullScreen();
  ClearVariables();
}

// audioOnly_ also makes HandleHostRequest ignore every request.
void TDorVlcPLayer::MakeAudioOnly() {
  audioOnly_ = true;
  engine_.SetNoVideo(true);
  engine_.SetBounds({0, 0, 1, 1});
  platform::ShowWindow(engine_.Panel(), false);
  platform::EnableWindow(engine_.Panel(), false);
}

void TDorVlcPLayer::FitToParent() {
  // A panel with no parent window gets 0 from WindowParent, so WindowBounds answers a default
  // Bounds and the panel takes that size.
  const platform::Bounds parent = platform::WindowBounds(platform::WindowParent(engine_.Panel()));
  engine_.SetBounds({0, 0, parent.width, parent.height});
  platform::ShowWindow(engine_.Panel(), true);
}

void TDorVlcPLayer::SetVariable(std::string_view member, std::string_view value) {
  SetHostVariable(VariableName(member), value);
}

// The alive flag is copied before the script runs, so it can still be read when the script
// destroyed the player. False means the player is gone and callers must not touch it. The self
// variable names the player only during the run.
bool TDorVlcPLayer::RunSubroutine(const std::string& script) {
  if (script.empty() || Host().scriptProcessor == nullptr) return true;
  const std::shared_ptr<bool> alive = alive_;
  SetHostVariable(kSelfVariable, name_);
  RunHostScript(script);
  SetHostVariable(kSelfVariable, "");
  return *alive;
}

void TDorVlcPLayer::RunWithVariable(std::string_view member, const std::string& value, const std::string& script) {
  SetVariable(member, value);
  const std::string name = VariableName(member);
  // After the script, the variable is blanked only if the player still exists; a destroyed
  // player's destructor has already blanked it.
  if (!RunSubroutine(script)) return;
  SetHostVariable(name, "");
}

// An event's own script wins. Without one, the OnStateChanged script runs with the State variable
// holding the engine's state number, which is blanked afterwards.
void TDorVlcPLayer::RunEventOrStateChanged(TDorVlcEvents event) {
  const std::string& own = EventScript(event);
  if (!own.empty()) {
    RunSubroutine(own);
    return;
  }
  const std::string& stateChanged = EventScript(TDorVlcEvents::OnStateChanged);
  if (!stateChanged.empty()) {
    RunWithVariable(Control(TDorVlcPlayerControls::State), std::to_string(engine_.State()), stateChanged);
  }
}

void TDorVlcPLayer::SetEventSubroutine(TDorVlcEvents event, const std::string& subroutine) {
  // A subroutine name becomes a GoSub statement: "Play" gives GoSub "Play"; an empty name leaves
  // no script.
  eventScripts_[SlotOf(event)] = subroutine.empty() ? std::string() : "GoSub \"" + subroutine + "\"";
}

const std::string& TDorVlcPLayer::EventScript(TDorVlcEvents event) const { return eventScripts_[SlotOf(event)]; }

void TDorVlcPLayer::SetEvents(const std::string& list) {
  const std::vector<std::string> pieces = SplitList(list);
  // Only the first 23 pieces are read; unknown keys are skipped, and an empty value unbinds that
  // event.
  for (std::size_t i = 0; i < pieces.size() && i < kMaxEventItems; ++i) {
    const KeyValue item = SplitKeyValue(pieces[i]);
    if (const auto event = ParseKeyword<TDorVlcEvents>(item.key)) SetEventSubroutine(*event, item.value);
  }
}

void TDorVlcPLayer::SetReadMeta(bool read) {
  readMeta_ = read;
  if (read) {
    ReadMetaVariables();
  } else {
    // Turning it off blanks all 11 metadata variables.
    for (const MetaVariable& meta : kMetaVariables) SetVariable(meta.name, "");
  }
}

void TDorVlcPLayer::SetReadTimeHMS(bool read) {
  readTimeHms_ = read;
  // Turning it on fills both texts from the engine at once; turning it off blanks them.
  SetVariable(Control(TDorVlcPlayerControls::PosHMS), read ? TimeText(engine_.Time()) : std::string());
  SetVariable(Control(TDorVlcPlayerControls::LenHMS), read ? TimeText(engine_.Length()) : std::string());
}

void TDorVlcPLayer::SetUseStateString(bool use) {
  useStateString_ = use;
  if (use) {
    UpdateStateString();
  } else {
    SetVariable(PlayerVar(TDorVlcPlayerVars::StateString), "");
  }
}

void TDorVlcPLayer::SetCursorId(int id) {
  CursorId = id;
  // Id 0 and unknown ids hand the engine a null cursor.
  engine_.SetCursor(registry_.Cursor(id));
}

void TDorVlcPLayer::SetProperties(const std::string& list) {
  const std::vector<std::string> pieces = SplitList(list);
  // Only the first 14 pieces are read; unknown keys are skipped, and whether a value parsed is
  // ignored.
  for (std::size_t i = 0; i < pieces.size() && i < kMaxPropertyItems; ++i) {
    const KeyValue item = SplitKeyValue(pieces[i]);
    if (const auto property = ParseKeyword<TDorVlcPlayerProps>(item.key)) SetProperty(*property, item.value);
  }
}

bool TDorVlcPLayer::SetProperty(TDorVlcPlayerProps property, const std::string& value) {
  const bool checkedWords = true;  // the registry exists while players do
  // The value is parsed both ways up front; each case uses the one it needs. The result tells
  // whether that parse succeeded.
  const std::optional<bool> flag = ParseBoolean(value, checkedWords);
  const std::optional<std::int32_t> number = ParseInteger(value);
  switch (property) {
    case TDorVlcPlayerProps::AcceptFiles:
      if (flag) SetAcceptFiles(*flag);
      return flag.has_value();
    case TDorVlcPlayerProps::TimeOut:
      if (number) engine_.SetTimeOut(*number);
      return number.has_value();
    case TDorVlcPlayerProps::Caching:
      if (number) engine_.SetNetCaching(*number);
      return number.has_value();
    case TDorVlcPlayerProps::HideCursor:
      if (flag) SetHideCursor(*flag);
      return flag.has_value();
    case TDorVlcPlayerProps::HideCursorTimeOut:
      if (number) SetHideCursorTimeOut(*number);
      return number.has_value();
    case TDorVlcPlayerProps::AutoPlay:
      if (flag) engine_.AutoPlay = *flag;
      return flag.has_value();
    case TDorVlcPlayerProps::AutoRewind:
      if (flag) engine_.AutoRewind = *flag;
      return flag.has_value();
    case TDorVlcPlayerProps::BkgColor:
      if (const auto color = ParseColor(value)) {
        BkgColor = *color;
        return true;
      }
      return false;
    case TDorVlcPlayerProps::Overlay:
      if (flag) engine_.StartOptions().useOverlay = *flag;
      return flag.has_value();
    case TDorVlcPlayerProps::ReadMeta:
      if (flag) SetReadMeta(*flag);
      return flag.has_value();
    case TDorVlcPlayerProps::ReadTimeHMS:
      if (flag) SetReadTimeHMS(*flag);
      return flag.has_value();
    case TDorVlcPlayerProps::UseStateString:
      if (flag) SetUseStateString(*flag);
      return flag.has_value();
    case TDorVlcPlayerProps::LastError1:
    // These two cannot be set this way, so they answer false.
    case TDorVlcPlayerProps::CursorFile:
      break;
  }
  return false;
}

std::optional<std::string> TDorVlcPLayer::PropertyText(TDorVlcPlayerProps property) {
  switch (property) {
    case TDorVlcPlayerProps::AcceptFiles:
      return std::string(BooleanText(AcceptFiles()));
    case TDorVlcPlayerProps::TimeOut:
      return std::to_string(engine_.TimeOut());
    case TDorVlcPlayerProps::Caching:
      return std::to_string(engine_.NetCaching());
    case TDorVlcPlayerProps::HideCursor:
      return std::string(BooleanText(HideCursor()));
    case TDorVlcPlayerProps::HideCursorTimeOut:
      return std::to_string(HideCursorTimeOut());
    case TDorVlcPlayerProps::AutoPlay:
      return std::string(BooleanText(engine_.AutoPlay));
    case TDorVlcPlayerProps::AutoRewind:
      return std::string(BooleanText(engine_.AutoRewind));
    case TDorVlcPlayerProps::BkgColor:
      return ColorText(BkgColor);
    case TDorVlcPlayerProps::ReadMeta:
      return std::string(BooleanText(readMeta_));
    case TDorVlcPlayerProps::ReadTimeHMS:
      return std::string(BooleanText(readTimeHms_));
    case TDorVlcPlayerProps::UseStateString:
      return std::string(BooleanText(useStateString_));
    case TDorVlcPlayerProps::LastError1:
    // These have no text here, so they give an empty answer.
    case TDorVlcPlayerProps::Overlay:
    case TDorVlcPlayerProps::CursorFile:
      break;
  }
  return std::nullopt;
}

void TDorVlcPLayer::UpdateStateString() {
  if (!useStateString_) return;
  const auto& texts = registry_.StateTexts();
  const int state = engine_.State();
  // States 0 to 7 index the texts directly; any other state, such as -1 or 8, shows the
  // sInvalidState text.
  const int index = state >= 0 && state <= 7 ? state : static_cast<int>(TDorVlcStrings::sInvalidState);
  SetVariable(PlayerVar(TDorVlcPlayerVars::StateString), texts[index]);
}

void TDorVlcPLayer::ResetVariables(bool all) {
  // Without `all`, only the position is reset, as on stop or end, and length and metadata stay.
  if (readTimeHms_) SetVariable(Control(TDorVlcPlayerControls::PosHMS), TimeText(0));
  SetVariable(Control(TDorVlcPlayerControls::Position), "0");
  if (all) {
    if (readTimeHms_) SetVariable(Control(TDorVlcPlayerControls::LenHMS), TimeText(0));
    SetVariable(Control(TDorVlcPlayerControls::Length), "0");
    for (const MetaVariable& meta : kMetaVariables) SetVariable(meta.name, "");
  }
  UpdateStateString();
}

void TDorVlcPLayer::ClearVariables() {
  for (const auto member : {TDorVlcPlayerControls::Position, TDorVlcPlayerControls::PosHMS,
                            TDorVlcPlayerControls::State, TDorVlcPlayerControls::Length,
                            TDorVlcPlayerControls::LenHMS, TDorVlcPlayerControls::Seekable,
                            TDorVlcPlayerControls::Pausable}) {
    SetVariable(Control(member), "");
  }
  for (const auto member : {TDorVlcPlayerVars::DroppedFiles, TDorVlcPlayerVars::SnapshotFile,
                            TDorVlcPlayerVars::NothingSpecial, TDorVlcPlayerVars::StateString}) {
    SetVariable(PlayerVar(member), "");
  }
  for (const MetaVariable& meta : kMetaVariables) SetVariable(meta.name, "");
  // Also blanks the self variable, in case a script of this player is running.
  SetHostVariable(kSelfVariable, "");
}

void TDorVlcPLayer::ReadMetaVariables() {
  TMediaMetaEx meta;
  engine_.ParseMedia();  // a playing media is not parsed by libVLC 3
  engine_.MediaAllMeta(meta);
  // The record's fields are read by index, each into its own variable.
  for (const MetaVariable& variable : kMetaVariables) SetVariable(variable.name, meta.fields[variable.field]);
}

void TDorVlcPLayer::HandleError(bool forse, int errorCode) {
  // Without `forse`, it acts only while the engine is in its error state.
  if (!forse && engine_.State() != kError) return;
  lastError_ = engine_.LastError();
  UpdateStateString();
  // With no engine text, the unknown-error resource text is used and a negative code becomes 99: a
  // code of -1 reports 99, while 5 stays 5.
  if (lastError_.empty()) {
    lastError_ = platform::LoadResourceText(text::kErrorMessageBase + ErrorCode::kUnknownError);
    if (errorCode < 0) errorCode = kUnknownErrorCode;
  }
  const std::string& own = EventScript(TDorVlcEvents::OnPlayerError);
  // The last argument is true only when no OnPlayerError subroutine is bound.
  ReportError(lastError_, errorCode, {}, own.empty());
  RunEventOrStateChanged(TDorVlcEvents::OnPlayerError);
}

void TDorVlcPLayer::ConnectEngine() {
  TVlcPlayer& engine = engine_;
  engine.OnMediaPlayerMediaChanged = [this](TVlcPlayer&, const std::string&) {
    ResetVariables(true);
    // A media change resets all variables and runs only its own script, never the state-changed
    // one.
    RunSubroutine(EventScript(TDorVlcEvents::OnMediaChanged));
  };
  engine.OnMediaPlayerOpening = [this](TVlcPlayer&) {
    ResetVariables(true);
    RunEventOrStateChanged(TDorVlcEvents::OnOpening);
  };
  // Buffering only refreshes the state string and runs no script.
  engine.OnMediaPlayerBuffering = [this](TVlcPlayer&) { UpdateStateString(); };
  engine.OnMediaPlayerPlaying = [this](TVlcPlayer&) {
    UpdateStateString();
    // libVLC 3 reports the tags of a file it opens before the player has heard
    // of Opening and attached to its media's events: read them when it plays.
    if (readMeta_) ReadMetaVariables();
    RunEventOrStateChanged(TDorVlcEvents::OnPlaying);
  };
  engine.OnMediaPlayerPaused = [this](TVlcPlayer&) {
    UpdateStateString();
    RunEventOrStateChanged(TDorVlcEvents::OnPaused);
  };
  engine.OnMediaPlayerEndReached = [this](TVlcPlayer& player) {
    // With AutoRewind the position goes back to 0; otherwise it stays where playback ended.
    if (player.AutoRewind) {
      ResetVariables(false);
    } else {
      UpdateStateString();
    }
    RunEventOrStateChanged(TDorVlcEvents::OnPlayEnded);
  };
  engine.OnMediaPlayerStopped = [this](TVlcPlayer&) {
    ResetVariables(false);
    RunEventOrStateChanged(TDorVlcEvents::OnStopped);
  };
  engine.OnMediaPlayerNothingSpecial = [this](TVlcPlayer&) { RunEventOrStateChanged(TDorVlcEvents::OnNothingSpecial); };
  engine.OnMediaPlayerTimeChanged = [this](TVlcPlayer&, std::int64_t time) {
    SetVariable(Control(TDorVlcPlayerControls::Position), std::to_string(time));
    if (readTimeHms_) SetVariable(Control(TDorVlcPlayerControls::PosHMS), TimeText(time));
  };
  engine.OnMediaPlayerLengthChanged = [this](TVlcPlayer&, std::int64_t length) {
    if (readTimeHms_) SetVariable(Control(TDorVlcPlayerControls::LenHMS), TimeText(length));
    const std::string& script = EventScript(TDorVlcEvents::OnLengthChanged);
    // The Length variable is set only for the run of the script and blanked after it; with no
    // script, nothing sets it here.
    if (!script.empty()) RunWithVariable(Control(TDorVlcPlayerControls::Length), std::to_string(length), script);
  };
  engine.OnMediaPlayerEncounteredError = [this](TVlcPlayer&, bool forse, int code) { HandleError(forse, code); };
  engine.OnMediaPlayerSnapshotTaken = [this](TVlcPlayer&, const std::string& fileName) {
    const std::string& script = EventScript(TDorVlcEvents::OnSnapshotTaken);
    // The snapshot's script runs only if the file it names exists.
    if (!script.empty() && platform::FileExists(fileName)) {
      RunWithVariable(PlayerVar(TDorVlcPlayerVars::SnapshotFile), fileName, script);
    }
  };
  engine.OnMediaMetaChanged = [this](TVlcPlayer&, int) {
    if (readMeta_) ReadMetaVariables();
    // Metadata is reread before the script, so the script sees the new values.
    RunSubroutine(EventScript(TDorVlcEvents::OnMediaMetaChanged));
  };
  engine.OnMediaPlayerSeekableChanged = [this](TVlcPlayer&, bool value) {
    const std::string& script = EventScript(TDorVlcEvents::OnSeekableChanged);
    if (!script.empty()) {
      RunWithVariable(Control(TDorVlcPlayerControls::Seekable), std::string(BooleanText(value)), script);
    }
  };
  engine.OnPanelInput = [this](TVlcPlayer&, platform::WindowInput input) {
    HandleFullScreenInput(input);
    // Full-screen handling comes first. A mouse move maps to no event, so it runs no script.
    if (const auto event = kInputEvent[static_cast<int>(input)]) RunSubroutine(EventScript(*event));
  };
  engine.OnMediaPlayerPausableChanged = [this](TVlcPlayer&, bool value) {
    const std::string& script = EventScript(TDorVlcEvents::OnPausableChanged);
    if (!script.empty()) {
      // The Pausable variable holds the flag's text only while the script runs.
      RunWithVariable(Control(TDorVlcPlayerControls::Pausable), std::string(BooleanText(value)), script);
    }
  };
}

}  // namespace lumora
