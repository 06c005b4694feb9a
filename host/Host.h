// The host object of lumora-host: plays DorBook for one plug-in and one
// publication. It owns the host's main window, the Rectangle objects, the host
// variables and the registration table, runs script lines and answers the
// plug-in's callbacks (it is their target while it lives).
//
// Start-up, in this order: a hidden top-level window stands for the host's main
// window; nbInitPlugIn gets its handle and the three identification outputs
// (freed when the host ends); nbRegisterPlugIn gets the add-action, second,
// get-variable and set-variable callbacks; nbRegisterScriptProcessor and
// nbRegisterInterfaceAccess follow. At the end nbMessage 2 (shutdown) is sent,
// also after a script error, then the Rectangles and the main window go, all
// while the plug-in is still loaded.
//
// EditAction "Name" "p1" ... calls nbEditAction as DorBook's script editor
// does: the action's number and an array of host texts holding the parameters
// as written (no variables replaced; the bare word null passes a null pointer;
// parameters left out up to the registered count are null too), followed by a
// null. After the call the transcript shows the result and every element as
// the plug-in left it, which may be a block it replaced; the host frees them.
//
// Script lines the plug-in sends ("GoSub" and a quoted label) run at once,
// before the callback returns, and may run actions again (re-entrancy). A line
// from the plug-in that the host cannot run (unknown label or command, bad
// syntax) is noted on stderr and skipped: it is not the script's fault. Once a
// script error happened inside a callback, it is kept until the plug-in returns,
// and no further script lines run.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ActionRegistry.h"
#include "host/HostCallbacks.h"
#include "host/HostTexts.h"
#include "host/HostVariables.h"
#include "host/PluginModule.h"
#include "host/Publication.h"
#include "host/Transcript.h"
#include "platform/Window.h"

namespace lumora::host {

class Host final : public HostCallbackTarget {
 public:
  Host(const PluginEntryPoints& plugin, const Publication& publication, Transcript& transcript, bool listActions);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Throws std::runtime_error when the main window cannot be created.
  void Start();

  // Checks every line of the publication (built-in commands and their
  // parameter counts, registered action names) before anything runs, so that a
  // typo in a subroutine fails the run at once. Throws ScriptError.
  void CheckScripts() const;

  // Runs each script's own flow, in order. Throws ScriptError.
  void RunScripts();

  // Idempotent; the destructor calls it when it was not called.
  void Shutdown() noexcept;

  void OnAddAction(std::int32_t number, const char* name, const char* hint, const std::uint8_t* typeCodes,
                   std::int32_t highIndex, std::int32_t paramCount) noexcept override;
  void OnSetVar(const char* name, const char* value) noexcept override;
  void OnScriptLine(const char* line) noexcept override;
  bool OnInterfaceAccess(std::int32_t code, char** text) noexcept override;

 private:
  // A built-in command whose parameter count varies checks it itself.
  static constexpr std::size_t kVaryingParamCount = static_cast<std::size_t>(-1);
  struct BuiltinCommand {
    const char* name;
    std::size_t paramCount;  // or kVaryingParamCount
    void (Host::*run)(const ScriptLine& line);
  };
  static const BuiltinCommand* FindBuiltin(std::string_view name);

  // Empty when the line can run, else what is wrong with it.
  std::string CheckLine(const ScriptLine& line) const;
  void RunLines(const std::vector<ScriptLine>& lines);
  void RunLine(const ScriptLine& line);
  void RunAction(const ScriptLine& line, const RegisteredAction& action);
  void ThrowIfPending() const;
  std::string Substitute(std::string_view text) const;
  // Runs the message loop until `until` answers true or `milliseconds` pass.
  // True when `until` did.
  template <typename Until>
  bool RunMessageLoopUntil(int milliseconds, Until until);

  // Built-in commands (HostCommands.cpp).
  void RunSetVar(const ScriptLine& line);
  void RunEcho(const ScriptLine& line);
  void RunWait(const ScriptLine& line);
  void RunWaitVar(const ScriptLine& line);
  void RunRectangle(const ScriptLine& line);
  void RunGoSub(const ScriptLine& line);
  void RunEditAction(const ScriptLine& line);
  void RunClock(const ScriptLine& line);
  std::string CheckEditAction(const ScriptLine& line) const;

  PluginEntryPoints plugin_;
  const Publication& publication_;
  Transcript& transcript_;
  const bool listActions_;
  ActiveHostScope scope_;

  ActionRegistry registry_;
  HostVariables variables_;
  std::unique_ptr<platform::Window> mainWindow_;
  std::map<std::string, std::unique_ptr<platform::Window>> rectangles_;  // key: folded name
  HostTextSlot title_;
  HostTextSlot publisher_;
  HostTextSlot hint_;
  std::optional<std::string> pendingError_;  // a script error raised inside a callback
  int goSubDepth_ = 0;
  bool started_ = false;
  bool shutDown_ = false;
};

}  // namespace lumora::host
