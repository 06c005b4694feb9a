// Feeds the list parameters of the actions that take ';'-separated key=value
// lists: the property and event lists of qvVlcPlayerCreate, the state texts of
// qvVlcStrings and the metadata lists of qvVlcMediaMetaRead/qvVlcMediaMetaWrite
// on the player "P", over the fake host and the fake libVLC (FakePlayerHost.h).
// The first byte picks the action; the lists follow, each ended by a 0 byte as
// the host's texts are.
//
// Checked against what each list promises: the events and the Boolean, colour
// and cursor time-out properties a player ends with are those of the last
// valid item among the first 23 (events) or 14 (properties); the state texts are
// those of the last item with a text among the first 9, over the defaults when
// asked; a metadata read writes an empty text (no media is open) into exactly
// the variables its items name and reports 22 only when it wrote none; a
// metadata write reports that the record could not be written.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/MediaMeta.h"
#include "players/DorVlc.h"
#include "players/DorVlcPlayer.h"
#include "plugin/Colors.h"
#include "plugin/Conversions.h"
#include "plugin/Vocabularies.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/unit/actions/FakePlayerHost.h"

namespace lumora::fuzz {
namespace {

using test::ExecAction;
using test::FakeHost;
using test::FakePlayerHost;

// The key=value items of a list, at most `limit` of them.
std::vector<KeyValue> Items(const std::string& list, std::size_t limit) {
  std::vector<KeyValue> items;
  for (const std::string& piece : SplitList(list)) {
    if (items.size() == limit) break;
    items.push_back(SplitKeyValue(piece));
  }
  return items;
}

TDorVlcPLayer& PlayerP() {
  TDorVlcPLayer* player = DorVlc()->Find("P", false);
  LUMORA_FUZZ_CHECK(player != nullptr);
  return *player;
}

void CreatePlayer(const std::string& properties, const std::string& events) {
  LUMORA_FUZZ_CHECK(ExecAction(4, {"P", "", properties, events}) == 1);
  TDorVlcPLayer& player = PlayerP();

  std::map<TDorVlcEvents, std::string> scripts;
  if (!events.empty()) {
    for (const KeyValue& item : Items(events, 23)) {
      if (const auto event = ParseKeyword<TDorVlcEvents>(item.key)) {
        scripts[*event] = item.value.empty() ? "" : "GoSub \"" + item.value + "\"";
      }
    }
  }
  for (int event = 0; event < KeywordCount<TDorVlcEvents>(); ++event) {
    const auto member = static_cast<TDorVlcEvents>(event);
    LUMORA_FUZZ_CHECK(player.EventScript(member) == scripts[member]);
  }

  std::map<TDorVlcPlayerProps, std::string> texts;
  for (const KeyValue& item : Items(properties, 14)) {
    const auto property = ParseKeyword<TDorVlcPlayerProps>(item.key);
    if (!property) continue;
    switch (*property) {
      case TDorVlcPlayerProps::AcceptFiles:
      case TDorVlcPlayerProps::HideCursor:
      case TDorVlcPlayerProps::AutoPlay:
      case TDorVlcPlayerProps::AutoRewind:
      case TDorVlcPlayerProps::ReadMeta:
      case TDorVlcPlayerProps::ReadTimeHMS:
      case TDorVlcPlayerProps::UseStateString:
        if (const auto flag = ParseBoolean(item.value, true)) texts[*property] = BooleanText(*flag);
        break;
      case TDorVlcPlayerProps::BkgColor:
        if (const auto color = ParseColor(item.value)) texts[*property] = ColorText(*color);
        break;
      case TDorVlcPlayerProps::HideCursorTimeOut:
        if (const auto number = ParseInteger(item.value); number && *number > 0) {
          texts[*property] = std::to_string(*number);
        }
        break;
      default:
        break;
    }
  }
  for (const auto& [property, text] : texts) LUMORA_FUZZ_CHECK(player.PropertyText(property) == text);
}

void SetStateTexts(const std::string& option, const std::string& list) {
  auto expected = DorVlc()->StateTexts();  // the defaults: nothing changed them yet
  const bool useDefaults = ParseKeyword<TDorVlcProps>(option) == TDorVlcProps::UseDefaults;
  const int result = ExecAction(16, {list, option});
  if (!option.empty() && !useDefaults) {
    LUMORA_FUZZ_CHECK(result == 0 && FakeHost::Var("qvVlcLastError") == "022");
    return;
  }
  LUMORA_FUZZ_CHECK(result == 1);
  for (const KeyValue& item : Items(list, 9)) {
    const auto member = ParseKeyword<TDorVlcStrings>(item.key);
    if (member && !item.value.empty()) expected[static_cast<std::size_t>(*member)] = item.value;
  }
  LUMORA_FUZZ_CHECK(DorVlc()->StateTexts() == expected);
}

void ReadMeta(const std::string& list) {
  LUMORA_FUZZ_CHECK(ExecAction(4, {"P", "", "", ""}) == 1);
  FakeHost::sets.clear();
  const int result = ExecAction(31, {"P", list});
  std::set<std::string> named;
  for (const KeyValue& item : Items(list, 23)) {
    if (item.value.empty()) continue;  // no variable to write
    const auto field = ParseKeyword<TDorVlcMeta>(item.key);
    if (!field || IsWritableMetaField(static_cast<int>(*field)) || *field == TDorVlcMeta::NowPlaying) {
      named.insert("[" + item.value + "]");
    }
  }
  std::set<std::string> written;
  std::string error;
  for (const auto& [name, value] : FakeHost::sets) {
    if (name == "[qvVlcLastError]") {
      error = value;
    } else {
      LUMORA_FUZZ_CHECK(value.empty());
      written.insert(name);
    }
  }
  if (!IsPresent(list)) {
    LUMORA_FUZZ_CHECK(result == 0 && error == "023");
    return;
  }
  LUMORA_FUZZ_CHECK(result == 1);
  LUMORA_FUZZ_CHECK(written == named);
  LUMORA_FUZZ_CHECK(error == (named.empty() ? "022" : ""));
}

void WriteMeta(const std::string& flag, const std::string& list) {
  LUMORA_FUZZ_CHECK(ExecAction(4, {"P", "", "", ""}) == 1);
  const int result = ExecAction(29, {"P", list, flag});
  if (!IsPresent(list)) {
    LUMORA_FUZZ_CHECK(result == 0 && FakeHost::Var("qvVlcLastError") == "022");
  } else {
    LUMORA_FUZZ_CHECK(result == 1 && FakeHost::Var("qvVlcLastError") == "025");
  }
}

}  // namespace
}  // namespace lumora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumora;
  using namespace lumora::fuzz;
  static FakePlayerHost host;
  InputReader input(data, size);
  const int action = input.Byte() % 4;
  const std::string first = input.Text('\0');
  const std::string second = input.Text('\0');  // host texts end at their first 0 byte

  FakePlayerHost::Install();
  const std::string failure = FakePlayerHost::InitializeFakeVlc();
  LUMORA_FUZZ_CHECK(failure.empty());
  switch (action) {
    case 0:
      CreatePlayer(first, second);
      break;
    case 1:
      SetStateTexts(first, second);
      break;
    case 2:
      ReadMeta(first);
      break;
    default:
      WriteMeta(first, second);
      break;
  }
  LUMORA_FUZZ_CHECK(ExecAction(2, {}) == 1);
  LUMORA_FUZZ_CHECK(!State().initialized);
  return 0;
}
