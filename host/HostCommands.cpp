// The built-in commands of lumora-host scripts:
//   SetVar "[name]" "value"        sets a host variable (value with variables replaced)
//   Echo "text"                    prints ECHO and the text with variables replaced
//   Wait "ms"                      runs the message loop for ms milliseconds
//                                  ("0": dispatches what is queued)
//   WaitVar "[name]" "value" "ms"  runs the loop until the variable holds the value
//                                  (exact bytes), at most ms; else prints TIMEOUT
//   Rectangle "Name" "left" "top" "width" "height"
//                                  a visible child window of the main window; a
//                                  name may be declared once
//   GoSub "Label"                  runs a subroutine, nested at most 64 deep
//   EditAction "Name" "p1" ...     calls nbEditAction for a registered action with
//                                  the parameters as written (null: a null pointer)
//                                  and prints EDIT and one PARAM line per element
//   Clock "[name]"                 sets the variable to the monotonic clock in
//                                  nanoseconds (for timing scripts, tests/bench/)
// The loop looks at the script's state after every message, so that a script
// error raised by a callback during a wait ends the wait at once and WaitVar
// sees its value as soon as it is set; between messages it sleeps, as a real
// host's message loop does. Main thread.
#include "host/Host.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "host/HostTexts.h"
#include "host/Names.h"
#include "host/ScriptError.h"
#include "platform/MessageWindow.h"

namespace lumora::host {
namespace {

constexpr int kMaxGoSubDepth = 64;

int ParseWholeNumber(const ScriptLine& line, const char* what, const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    throw ScriptError(LineLocation(line) + ": " + what + " is not a whole number: " + text);
  }
  return value;
}

int ParseMilliseconds(const ScriptLine& line, const std::string& text) {
  const int value = ParseWholeNumber(line, "the time", text);
  if (value < 0) throw ScriptError(LineLocation(line) + ": the time is negative: " + text);
  return value;
}

}  // namespace

const Host::BuiltinCommand* Host::FindBuiltin(std::string_view name) {
  static const BuiltinCommand kCommands[] = {
      {"SetVar", 2, &Host::RunSetVar},   {"Echo", 1, &Host::RunEcho},
      {"Wait", 1, &Host::RunWait},       {"WaitVar", 3, &Host::RunWaitVar},
      {"Rectangle", 5, &Host::RunRectangle}, {"GoSub", 1, &Host::RunGoSub},
      {"EditAction", kVaryingParamCount, &Host::RunEditAction},
      {"Clock", 1, &Host::RunClock},
  };
  const auto* found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                   [name](const BuiltinCommand& command) { return SameName(command.name, name); });
  return found == std::end(kCommands) ? nullptr : found;
}

template <typename Until>
bool Host::RunMessageLoopUntil(int milliseconds, Until until) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    if (until()) return true;
    // Rounded up, so that the last part of a millisecond is waited for too.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    platform::WaitForMessages(static_cast<int>(left));
    platform::RunMessageLoop(0);
    ThrowIfPending();
  }
}

void Host::RunSetVar(const ScriptLine& line) {
  const std::string_view name = StripOuterBrackets(line.params[0]);
  if (name.empty()) throw ScriptError(LineLocation(line) + ": SetVar needs a variable name");
  variables_.Set(name, Substitute(line.params[1]));
}

// steady_clock is CLOCK_MONOTONIC on Linux, so other processes can compare against it.
void Host::RunClock(const ScriptLine& line) {
  const std::string_view name = StripOuterBrackets(line.params[0]);
  if (name.empty()) throw ScriptError(LineLocation(line) + ": Clock needs a variable name");
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  variables_.Set(name, std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void Host::RunEcho(const ScriptLine& line) { transcript_.Write(FormatEchoLine(Substitute(line.params[0]))); }

void Host::RunWait(const ScriptLine& line) {
  const int milliseconds = ParseMilliseconds(line, Substitute(line.params[0]));
  if (milliseconds == 0) {
    platform::PumpPendingMessages();
    ThrowIfPending();
    return;
  }
  RunMessageLoopUntil(milliseconds, [] { return false; });
}

void Host::RunWaitVar(const ScriptLine& line) {
  const std::string name(StripOuterBrackets(line.params[0]));
  if (name.empty()) throw ScriptError(LineLocation(line) + ": WaitVar needs a variable name");
  const std::string expected = Substitute(line.params[1]);
  const int milliseconds = ParseMilliseconds(line, Substitute(line.params[2]));
  const bool reached = RunMessageLoopUntil(milliseconds, [&] {
    const std::string* value = variables_.Find(name);
    return value != nullptr && *value == expected;
  });
  if (!reached) transcript_.Write(FormatTimeoutLine(name));
}

void Host::RunRectangle(const ScriptLine& line) {
  const std::string name = Substitute(line.params[0]);
  if (name.empty()) throw ScriptError(LineLocation(line) + ": a Rectangle needs a name");
  const platform::Bounds bounds{ParseWholeNumber(line, "left", Substitute(line.params[1])),
                                ParseWholeNumber(line, "top", Substitute(line.params[2])),
                                ParseWholeNumber(line, "width", Substitute(line.params[3])),
                                ParseWholeNumber(line, "height", Substitute(line.params[4]))};
  if (bounds.width < 0 || bounds.height < 0) {
    throw ScriptError(LineLocation(line) + ": the size of Rectangle " + name + " is negative");
  }
  const std::string key = FoldName(name);
  if (rectangles_.count(key) != 0) {
    throw ScriptError(LineLocation(line) + ": Rectangle " + name + " is already declared");
  }
  try {
    rectangles_.emplace(key, std::make_unique<platform::Window>(mainWindow_->Id(), bounds, name, true));
  } catch (const std::runtime_error& e) {
    throw ScriptError(LineLocation(line) + ": cannot create Rectangle " + name + ": " + e.what());
  }
}

void Host::RunGoSub(const ScriptLine& line) {
  const std::string label = Substitute(line.params[0]);
  const Subroutine* subroutine = publication_.FindSubroutine(label);
  if (subroutine == nullptr) throw ScriptError(LineLocation(line) + ": no subroutine " + label);
  if (goSubDepth_ == kMaxGoSubDepth) {
    throw ScriptError(LineLocation(line) + ": GoSub " + label + " nests deeper than " +
                      std::to_string(kMaxGoSubDepth) + " subroutines");
  }
  struct DepthCount {
    int& depth;
    explicit DepthCount(int& d) : depth(++d) {}
    ~DepthCount() { --depth; }
  } count(goSubDepth_);
  RunLines(subroutine->lines);
}

std::string Host::CheckEditAction(const ScriptLine& line) const {
  if (line.params.empty()) return "EditAction takes the action's name, then its parameters";
  if (!registry_.FindAction(line.params[0])) return "EditAction: unknown action " + line.params[0];
  return {};
}

void Host::RunEditAction(const ScriptLine& line) {
  const std::optional<RegisteredAction> action = registry_.FindAction(line.params[0]);
  if (!action) throw ScriptError(LineLocation(line) + ": EditAction: unknown action " + line.params[0]);
  const std::size_t written = line.params.size() - 1;
  std::vector<std::optional<std::string>> texts(
      std::max(written, static_cast<std::size_t>(std::max(action->paramCount, 0))));
  for (std::size_t i = 0; i < written; ++i) {
    if (!line.IsNull(i + 1)) texts[i] = line.params[i + 1];
  }
  {
    HostTextArray params(texts);
    const bool edited = plugin_.editAction(action->number, params.Data());
    transcript_.Write(FormatEditLine(action->name, edited));
    for (std::size_t i = 0; i < texts.size(); ++i) transcript_.Write(FormatParamLine(i, params.Data()[i]));
  }
  ThrowIfPending();
}

}  // namespace lumora::host
