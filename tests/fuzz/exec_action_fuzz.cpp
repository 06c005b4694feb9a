// Feeds nbExecAction, the entry point the host runs every action through, with
// up to eight actions decoded from the input: any action number (the registered
// ones most often, negative and huge ones too), up to eight parameter texts, null
// elements (the text "\xff") and null arrays (a count byte of 0xFF). It runs
// on the fake host with qvVlcInit done on the fake libVLC and the player "P" on
// a Rectangle (FakePlayerHost.h); the input may free and initialise again. The
// array is as long as the action's registered count at least, as a host passes it.
//
// Checked: every action answers 0 or 1, the error variable only ever holds a
// three-digit code, the host outlives every input, and qvVlcFree leaves nothing
// behind (LeakSanitizer checks the rest).
//
// qvVlcInit always gets the fake installation's folder: any other folder would
// load the libVLC installed on this machine, which is not input of the plug-in.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/HostText.h"
#include "plugin/PluginState.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/unit/actions/FakePlayerHost.h"
#include "vlc/FunctionTable.h"

namespace lumora::fuzz {
namespace {

using test::FakeHost;
using test::FakePlayerHost;

constexpr std::size_t kArrayLength = 16;  // beyond every registered count
constexpr int kMaxActions = 8;
const std::string kNullText = "\xff";  // a text of this one byte stands for a null element

std::int32_t ActionNumber(InputReader& input) {
  const std::uint8_t selector = input.Byte();
  if (selector < 0x40) return selector;
  if (selector < 0x60) return 90;
  return input.Int32();
}

bool IsErrorCode(const std::string& value) {
  return value.empty() ||
         (value.size() == 3 && value.find_first_not_of("0123456789") == std::string::npos);
}

void RunAction(InputReader& input) {
  const std::int32_t number = ActionNumber(input);
  const std::uint8_t countByte = input.Byte();
  const bool nullArray = countByte == 0xFF && number != 1;
  std::vector<char*> blocks(kArrayLength, nullptr);
  for (std::size_t i = 0; !nullArray && i < countByte % 9u; ++i) {
    const std::string text = input.Text('\0');
    if (text != kNullText) blocks[i] = platform::AllocHostText(text);
  }
  if (number == 1) {
    platform::ReleaseHostText(blocks[0]);
    blocks[0] = platform::AllocHostText(test::FakeVlcFolder("vlc-2.2.0"));
  }

  const std::int32_t result = nbExecAction(number, nullArray ? nullptr : blocks.data());
  for (char*& block : blocks) platform::ReleaseHostText(block);
  LUMORA_FUZZ_CHECK(result == 0 || result == 1);
  if (State().initialized) vlc::Vlc().libvlc_new = nullptr;  // after a new qvVlcInit too
}

}  // namespace
}  // namespace lumora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumora;
  using namespace lumora::fuzz;
  static FakePlayerHost host;
  FakePlayerHost::Install();
  const std::string failure = FakePlayerHost::StartPlayer();
  LUMORA_FUZZ_CHECK(failure.empty());

  InputReader input(data, size);
  for (int i = 0; i < kMaxActions && !input.Empty(); ++i) RunAction(input);
  for (const auto& [name, value] : FakeHost::sets) {
    if (name == "[qvVlcLastError]") LUMORA_FUZZ_CHECK(IsErrorCode(value));
  }

  if (State().initialized) LUMORA_FUZZ_CHECK(test::ExecAction(2, {}) == 1);
  LUMORA_FUZZ_CHECK(!State().initialized);
  return 0;
}
