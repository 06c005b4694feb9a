// Every registered action against bad parameter texts: empty, blank, 1 MB long,
// non-numeric, negative, out of range, unknown keywords, format and list
// characters, bytes that are no text, a null element and a null array. Each run
// must come back within a deadline with 0 or 1 as the handler's shape says, and
// leave nothing in the error variables but a code the actions report (never the
// text of an unexpected failure); a result variable written after an error is
// empty.
//
// libVLC is the fake installation of FakePlayerHost.h: the loader and qvVlcInit
// run for real, the player "P" sits in a Rectangle the fake host answers, and no
// libVLC instance is ever made. Main thread (the watchdog has its own).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "actions/ActionHandlers.h"
#include "platform/ColorDialog.h"
#include "platform/FileSystem.h"
#include "platform/HostText.h"
#include "platform/Window.h"
#include "plugin/ActionTable.h"
#include "plugin/PluginState.h"
#include "plugin/Vocabularies.h"
#include "tests/fixtures/vlc/FakeVlc.h"
#include "tests/unit/actions/FakePlayerHost.h"
#include "tests/unit/plugin/FakeHost.h"
#include "vlc/FunctionTable.h"

namespace lumora::test {
namespace {

using namespace std::chrono_literals;

// A parameter text, or a null element of the array.
using Param = std::optional<std::string>;

const std::string kMissingFile =
    std::string(1, platform::kPathSeparator) + "lumora-no-such-folder" + platform::kPathSeparator + "no-such-file.mp4";

// What each action gets when a parameter is good, and where its shape answers 0
// after the initialization check: an empty parameter at `zeroWhenEmpty` (result
// variables, lists), a present one other than `onlyKeyword` at `zeroUnlessKeyword`.
struct ActionCase {
  int number;
  std::vector<std::string> good;
  bool checksInitializationFirst = true;
  int zeroWhenEmpty = -1;
  int zeroUnlessKeyword = -1;
  const char* onlyKeyword = "";
};

const std::vector<ActionCase>& ActionCases() {
  static const std::vector<ActionCase> cases = {
      {1, {FakeVlcFolder("vlc-2.2.0"), ""}, false},
      {2, {}},
      {3, {"VlcVersion", "Result"}, false, 1},
      {25, {"ShowErrors", "False"}},
      {16, {"sPlaying=Play", "UseDefaults"}, true, -1, 1, "UseDefaults"},
      {90, {"Red", "Result"}, false},
      {4, {"Q", "", "", ""}},
      {5, {"P"}},
      {6, {"P", "MediaFile", kMissingFile}},
      {7, {"P"}},
      {8, {"P"}},
      {9, {"P"}},
      {23, {"P"}},
      {10, {"P", "Position", "0"}},
      {11, {"P", "Position", "Result"}, true, 2},
      {12, {"P", "TimeOut", "5000"}},
      {13, {"P", "TimeOut", "Result"}, true, 2},
      {14, {"P", "OnPlaying", "Sub"}},
      {17, {"P", kMissingFile + ".cur"}},
      {18, {"P", "Brightness", "Result"}, true, 2},
      {19, {"P", "Brightness", "100"}},
      {15, {"P", kMissingFile + ".png", "320", "240"}},
      {20, {"P", "Volume", "Result"}, true, 2},
      {21, {"P", "Volume", "50"}},
      {22, {"P", "TrackIDByNumber", "0", "Result"}, true, 3},
      {27, {"P", "VideoChapterCount", "Result"}, true, 2},
      {28, {"P", "VideoChapter", "1"}},
      {31, {"P", "Title=Result"}, true, 1},
      {29, {"P", "Title=X", "False"}, true, 1},
  };
  return cases;
}

const ActionCase* FindCase(int number) {
  for (const ActionCase& c : ActionCases()) {
    if (c.number == number) return &c;
  }
  return nullptr;
}

const std::vector<Param>& BadValues() {
  static const std::vector<Param> values = {
      std::nullopt,                          // a null element
      "", " \t ",                            // empty, blank
      "abc", "-1",                           // not a number, negative
      "2147483648", "99999999999999999999",  // beyond 32 and 64 bits
      "NoSuchKeyword",                       // no member of any vocabulary
      ";=;==;",                              // list and key=value separators only
      "%s%n%x%s",                            // what a formatted message would expand
      "\xff\xfe\x80\x01",                    // bytes that are no text in any encoding
  };
  return values;
}

const std::string& LongText() {
  static const std::string text(1 << 20, 'x');
  return text;
}

std::string Shown(const Param& value) {
  if (!value) return "<null>";
  if (value->size() > 40) return "<" + std::to_string(value->size()) + " bytes>";
  return "\"" + *value + "\"";
}

// Aborts the test program when one run takes longer than the deadline: a hung
// action would otherwise stall the whole test run without saying which it was.
class Watchdog {
 public:
  Watchdog() : thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> guard(lock_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  void Arm(const std::string& label) {
    std::lock_guard<std::mutex> guard(lock_);
    label_ = label;
    deadline_ = std::chrono::steady_clock::now() + kDeadline;
    armed_ = true;
    changed_.notify_all();
  }
  void Disarm() {
    std::lock_guard<std::mutex> guard(lock_);
    armed_ = false;
    changed_.notify_all();
  }

 private:
  static constexpr auto kDeadline = 5s;
  void Watch() {
    std::unique_lock<std::mutex> guard(lock_);
    while (!stopping_) {
      if (!armed_) {
        changed_.wait(guard);
      } else if (changed_.wait_until(guard, deadline_) == std::cv_status::timeout && armed_ &&
                 std::chrono::steady_clock::now() >= deadline_) {
        std::fprintf(stderr, "HANG: %s did not return within 5 s\n", label_.c_str());
        std::abort();
      }
    }
  }
  std::mutex lock_;
  std::condition_variable changed_;
  std::string label_;
  std::chrono::steady_clock::time_point deadline_;
  bool armed_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

// The codes an action may leave: the plug-in's own, and for qvVlcInit the
// loader's and "already initialized".
bool IsAllowedCode(int number, const std::string& value) {
  static const std::set<std::string> codes = {"001", "020", "021", "022", "023", "024", "025", "026", "053", "099"};
  static const std::set<std::string> initCodes = {"003", "004", "005", "006", "007", "008", "009", "010"};
  return codes.count(value) > 0 || (number == 1 && initCodes.count(value) > 0);
}

class BadInputMatrix : public ::testing::Test {
 protected:
  // Runs one action with `params` (or a null array) on a fresh host, before
  // qvVlcInit or after it with the player "P", and checks what it left.
  void Run(const ActionCase& action, const std::optional<std::vector<Param>>& params, bool initialized,
           const std::string& label) {
    SCOPED_TRACE(label);
    FakePlayerHost::Install();
    if (initialized) {
      ASSERT_EQ(FakePlayerHost::StartPlayer(), "");
    }
    FakeHost::sets.clear();

    std::vector<char*> blocks;
    if (params) {
      for (const Param& text : *params) blocks.push_back(text ? platform::AllocHostText(*text) : nullptr);
    }
    watchdog_.Arm(label);
    const std::int32_t result = nbExecAction(action.number, params ? blocks.data() : nullptr);
    watchdog_.Disarm();
    for (char*& block : blocks) platform::ReleaseHostText(block);

    const auto text = [&](int index) -> std::string {
      if (!params || index < 0 || index >= static_cast<int>(params->size())) return {};
      return (*params)[index].value_or(std::string());
    };
    EXPECT_EQ(result, ExpectedResult(action, text, initialized));

    const RegistrationEntry* entry = FindRegisteredAction(action.number);
    std::string resultVariable;
    for (std::size_t i = 0; i < entry->typeCodes.size(); ++i) {
      if (entry->typeCodes[i] == kResultVariable) resultVariable = "[" + text(static_cast<int>(i)) + "]";
    }
    bool reported = false;
    for (const auto& [name, value] : FakeHost::sets) {
      if (name == "[qvVlcLastError]" || name == "[LastError]") {
        reported = true;
        EXPECT_TRUE(IsAllowedCode(action.number, value)) << name << " = " << Shown(value);
      }
    }
    if (!initialized && action.checksInitializationFirst) {
      EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "001");
    }
    if (reported) {
      for (const auto& [name, value] : FakeHost::sets) {
        if (name == resultVariable) {
          EXPECT_EQ(value, "") << "a result after an error";
        }
      }
    }

    if (State().initialized) {
      EXPECT_EQ(ExecAction(2, {}), 1);
    }
    EXPECT_FALSE(State().initialized);
  }

  template <typename TextAt>
  static int ExpectedResult(const ActionCase& action, const TextAt& text, bool initialized) {
    if (action.number == 1) return initialized ? 0 : 1;  // a second qvVlcInit answers 010
    if (!initialized && action.checksInitializationFirst) return 0;
    if (action.zeroWhenEmpty >= 0 && text(action.zeroWhenEmpty).empty()) return 0;
    const std::string keyword = text(action.zeroUnlessKeyword);
    if (action.zeroUnlessKeyword >= 0 && !keyword.empty() && !EqualsIgnoringCase(keyword, action.onlyKeyword)) {
      return 0;
    }
    return 1;
  }

  FakePlayerHost host_;
  Watchdog watchdog_;
};

TEST_F(BadInputMatrix, EveryRegisteredActionAnswersBadParametersWithItsCodes) {
  int runs = 0;
  for (const RegistrationEntry& entry : RegistrationOrder()) {
    if (entry.heading || FindActionHandler(entry.number) == nullptr) continue;
    const ActionCase* action = FindCase(entry.number);
    ASSERT_NE(action, nullptr) << "action " << entry.number << " has no good parameters in the matrix";
    ASSERT_EQ(action->good.size(), entry.typeCodes.size()) << "action " << entry.number;
    // Where the real colour dialog exists it waits for its user: the Windows
    // tests answer it in tests/wine/plugin/color_dialog_test.cpp instead.
    if (entry.number == kColorBoxActionNumber && platform::kColorDialogAvailable) continue;
    const std::string name = "action " + std::to_string(entry.number);

    for (const bool initialized : {false, true}) {
      const std::string phase = initialized ? " after qvVlcInit" : " before qvVlcInit";
      // An empty folder would load the installed libVLC.
      if (!(entry.number == 1 && !initialized)) {
        Run(*action, std::nullopt, initialized, name + ", null array" + phase);
        ++runs;
      }
      for (std::size_t position = 0; position < action->good.size(); ++position) {
        for (const Param& bad : BadValues()) {
          if (entry.number == 1 && !initialized && position == 0 && (!bad || bad->empty())) continue;
          std::vector<Param> params(action->good.begin(), action->good.end());
          params[position] = bad;
          Run(*action, params, initialized,
              name + ", parameter " + std::to_string(position) + " = " + Shown(bad) + phase);
          ++runs;
        }
      }
    }

    // 1 MB in every parameter, the player's name kept so the checks behind it are
    // reached; then, for player actions, 1 MB as the name too.
    std::vector<Param> longParams(action->good.size(), LongText());
    if (!action->good.empty() && action->good[0] == "P") longParams[0] = "P";
    // For qvVlcInit: before it, so that the loader gets the long folder.
    Run(*action, longParams, entry.number != 1, name + ", 1 MB parameters");
    ++runs;
    if (!action->good.empty() && action->good[0] == "P") {
      longParams[0] = LongText();
      Run(*action, longParams, true, name + ", 1 MB parameters and name");
      ++runs;
    }
  }
  std::printf("[          ] %d runs\n", runs);
}

}  // namespace
}  // namespace lumora::test
