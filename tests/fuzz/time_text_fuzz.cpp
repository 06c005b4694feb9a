// Feeds the input to ParseTimeText, the reader of position texts ("s", "m:s",
// "h:m:s", each with optional ".ms"). Whatever it accepts is a time that is not
// negative and that TimeText writes as a text ParseTimeText reads back: the same
// whole seconds below one hour, the seconds within the day from one hour on (the
// written form keeps no milliseconds and its hours run within a day).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "players/TimeText.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int64_t> milliseconds = lumora::ParseTimeText(text);
  if (!milliseconds) return 0;
  LUMORA_FUZZ_CHECK(*milliseconds >= 0);

  const std::int64_t seconds = *milliseconds / 1000;
  const std::int64_t kept = *milliseconds >= 3600000 ? seconds % 86400 : seconds;
  const std::string written = lumora::TimeText(*milliseconds);
  const std::optional<std::int64_t> back = lumora::ParseTimeText(written);
  LUMORA_FUZZ_CHECK(back.has_value());
  LUMORA_FUZZ_CHECK(*back == kept * 1000);
  // From one hour on the text has three parts even when the day's hours are 0.
  LUMORA_FUZZ_CHECK(written.size() == (*milliseconds >= 3600000 ? 8u : 5u));
  return 0;
}
