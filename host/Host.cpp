// The host object of lumora-host: start-up, shutdown, callbacks and action calls.
#include "host/Host.h"

#include <cstdio>

#include "host/ActionParams.h"
#include "host/Names.h"
#include "host/ScriptError.h"
#include "host/ScriptParser.h"
#include "host/Substitution.h"
#include "platform/HostText.h"

namespace lumora::host {
namespace {

constexpr std::int32_t kShutdownMessage = 2;
constexpr std::int32_t kRequestSubroutineNames = 5;
constexpr std::int32_t kRequestWindowHandle = 7;
constexpr platform::Bounds kMainWindowBounds{0, 0, 800, 600};

void Note(const std::string& text) {
  std::fprintf(stderr, "lumora-host: note: %s\n", text.c_str());
  std::fflush(stderr);
}

}  // namespace

// scope_ binds every callback to this host from construction on; declared before registry_,
// variables_ and the windows, it is destroyed after them.
Host::Host(const PluginEntryPoints& plugin, const Publication& publication, Transcript& transcript, bool listActions)
    : plugin_(plugin), publication_(publication), transcript_(transcript), listActions_(listActions), scope_(*this) {}

// Shutdown runs in the destructor body, before any member is destroyed, so the plug-in's shutdown
// message still reaches a host with its windows and variables intact.
Host::~Host() { Shutdown(); }

void Host::Start() {
  mainWindow_ = std::make_unique<platform::Window>(0, kMainWindowBounds, "DorBook", false);
  // Once started_ is set, Shutdown and so the destructor send the shutdown message, whatever
  // happens later in start-up.
  started_ = true;
  plugin_.initPlugIn(reinterpret_cast<void*>(mainWindow_->Id()), title_.Address(), publisher_.Address(),
                     hint_.Address());
  const HostCallbackSet callbacks = HostCallbacks();
  plugin_.registerPlugIn(callbacks.addAction, callbacks.second, callbacks.getVar, callbacks.setVar);
  plugin_.registerScriptProcessor(callbacks.scriptProcessor);
  plugin_.registerInterfaceAccess(callbacks.interfaceAccess);
}

void Host::CheckScripts() const {
  // The first bad line throws and ends the check, so later problems show only once it is
  // corrected.
  auto check = [this](const ScriptLine& line) {
    const std::string problem = CheckLine(line);
    if (!problem.empty()) throw ScriptError(LineLocation(line) + ": " + problem);
  };
  // Every subroutine is checked, including ones no flow ever reaches.
  for (const Script& script : publication_.Scripts()) {
    for (const ScriptLine& line : script.flow) check(line);
    for (const Subroutine& subroutine : script.subroutines) {
      for (const ScriptLine& line : subroutine.lines) check(line);
    }
  }
}

void Host::RunScripts() {
  // Subroutines run only through GoSub, never on their own here.
  for (const Script& script : publication_.Scripts()) RunLines(script.flow);
}

void Host::Shutdown() noexcept {
  // started_ keeps the shutdown message from going to a plug-in that was never initialised;
  // shutDown_ makes the destructor's call after an explicit Shutdown do nothing.
  if (!started_ || shutDown_) return;
  shutDown_ = true;
  plugin_.message(kShutdownMessage, 0);
  // The Rectangles, children of the main window, go before it, and both only after the plug-in was
  // told to shut down.
  rectangles_.clear();
  mainWindow_.reset();
}

std::string Host::CheckLine(const ScriptLine& line) const {
  const BuiltinCommand* builtin = FindBuiltin(line.command);
  // EditAction is recognised by its run pointer, so the name match stays in FindBuiltin alone.
  const bool editsAnAction = builtin != nullptr && builtin->run == &Host::RunEditAction;
  // Only the first entry of nullParams is tested and it must be above 0, because parameter 0 of
  // EditAction is the action's name; EditAction null "x" is refused.
  if (!line.nullParams.empty() && !(editsAnAction && line.nullParams.front() > 0)) {
    return "null stands only for a parameter of the action EditAction edits";
  }
  // EditAction has kVaryingParamCount, so it must leave before the exact comparison below, which
  // it would always fail.
  if (editsAnAction) return CheckEditAction(line);
  if (builtin != nullptr) {
    // Echo written with two parameters gives "Echo takes 1 parameter, not 2".
    if (line.params.size() == builtin->paramCount) return {};
    return std::string(builtin->name) + " takes " + std::to_string(builtin->paramCount) + " parameter" +
           (builtin->paramCount == 1 ? "" : "s") + ", not " + std::to_string(line.params.size());
  }
  // Action names come only from the registry, which fills through OnAddAction; before any
  // registration every action line fails here.
  if (!registry_.FindAction(line.command)) return "unknown command or action " + line.command;
  return {};
}

void Host::RunLines(const std::vector<ScriptLine>& lines) {
  for (const ScriptLine& line : lines) {
    RunLine(line);
    // Checked after each line, so an error a callback stored during that line stops the remaining
    // lines.
    ThrowIfPending();
  }
}

void Host::RunLine(const ScriptLine& line) {
  // A built-in wins over a registered action of the same name.
  if (const BuiltinCommand* builtin = FindBuiltin(line.command)) {
    (this->*builtin->run)(line);
  } else if (const std::optional<RegisteredAction> action = registry_.FindAction(line.command)) {
    RunAction(line, *action);
  } else {
    throw ScriptError(LineLocation(line) + ": unknown command or action " + line.command);
  }
}

void Host::RunAction(const ScriptLine& line, const RegisteredAction& action) {
  std::int32_t result = 0;
  {
    HostTextArray params(PrepareActionParams(action, line.params, variables_));
    result = plugin_.execAction(action.number, params.Data());
  }
  transcript_.Write(FormatExecLine(action.name, result));
  // A callback during execAction can only store its error, so it surfaces here, after the EXEC
  // line is already in the transcript.
  ThrowIfPending();
}

void Host::ThrowIfPending() const {
  if (pendingError_) throw ScriptError(*pendingError_);
}

std::string Host::Substitute(std::string_view text) const { return SubstituteVariables(text, variables_); }

void Host::OnAddAction(std::int32_t number, const char* name, const char* hint, const std::uint8_t* typeCodes,
                       std::int32_t highIndex, std::int32_t paramCount) noexcept {
  try {
    RegisteredAction action;
    action.number = number;
    action.name = name != nullptr ? name : "";
    action.hint = hint != nullptr ? hint : "";
    // highIndex is the last valid index, so highIndex 2 copies three codes; a null array or
    // negative highIndex leaves typeCodes empty and TypeCodeOf then gives 0.
    if (typeCodes != nullptr && highIndex >= 0) action.typeCodes.assign(typeCodes, typeCodes + highIndex + 1);
    action.paramCount = paramCount;
    if (listActions_) {
      transcript_.Write(FormatAddLine(number, action.name, action.hint, action.typeCodes, paramCount));
    }
    registry_.Add(std::move(action));
  } catch (const std::exception& e) {
    // Kept in pendingError_, overwriting any earlier one, and thrown later by ThrowIfPending once
    // control is back in host code.
    pendingError_ = e.what();
  }
}

void Host::OnSetVar(const char* name, const char* value) noexcept {
  try {
    const std::string_view nameText = name != nullptr ? name : "";
    const std::string_view valueText = value != nullptr ? value : "";
    // The SET line is written first; if writing throws, the variable keeps its old value.
    transcript_.Write(FormatSetLine(nameText, valueText));
    variables_.Set(nameText, std::string(valueText));
  } catch (const std::exception& e) {
    pendingError_ = e.what();
  }
}

void Host::OnScriptLine(const char* text) noexcept {
  try {
    const std::string lineText = text != nullptr ? text : "";
    transcript_.Write(FormatRunLine(lineText));
    // After a stored error the line still appears in the transcript but is neither checked nor
    // run.
    if (pendingError_) return;
    ParsedLine parsed = ParseScriptLine(lineText);
    std::string problem;
    if (parsed.kind == ParsedLine::Kind::kCommand) {
      // Labelled as sent by the plug-in, with line number 0, so error messages about it say where
      // it came from.
      const ScriptLine line{"line sent by the plug-in", 0, std::move(parsed.command), std::move(parsed.params),
                            std::move(parsed.nullParams)};
      problem = CheckLine(line);
      // CheckLine does not look up GoSub labels, so a missing one is caught here and only noted,
      // where RunGoSub would raise a script error; CheckLine has already ensured params[0] exists.
      if (problem.empty() && SameName(line.command, "GoSub") &&
          publication_.FindSubroutine(Substitute(line.params[0])) == nullptr) {
        problem = "no subroutine " + Substitute(line.params[0]);
      }
      if (problem.empty()) {
        // Runs re-entrantly inside the callback; a ScriptError it throws is caught below and kept
        // as pendingError_.
        RunLine(line);
        return;
      }
    } else {
      problem = parsed.kind == ParsedLine::Kind::kInvalid ? parsed.error : "not a command";
    }
    Note("the plug-in sent a line the host does not run (" + problem + "): " + lineText);
  } catch (const std::exception& e) {
    pendingError_ = e.what();
  }
}

bool Host::OnInterfaceAccess(std::int32_t code, char** text) noexcept {
  try {
    if (text == nullptr) return false;
    if (code == kRequestWindowHandle) {
      // Looked up folded, as RunRectangle stores the names, so the plug-in may ask in any letter
      // case; a null text is looked up as empty.
      const auto found = rectangles_.find(FoldName(*text != nullptr ? *text : ""));
      if (found == rectangles_.end()) return false;
      // The plug-in's text is replaced by the window id in decimal; the answer is true only when a
      // non-null text was left.
      platform::ReplaceHostText(*text, std::to_string(found->second->Id()));
      return *text != nullptr;
    }
    if (code == kRequestSubroutineNames) {
      platform::ReplaceHostText(*text, publication_.SubroutineNames());
      return *text != nullptr;
    }
    return false;
  } catch (const std::exception& e) {
    pendingError_ = e.what();
    return false;
  }
}

}  // namespace lumora::host
