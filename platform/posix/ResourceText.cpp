// The string table on Linux: Texts.def compiled in, UTF-8 (the Linux "ANSI" code page).
#include "platform/ResourceText.h"

#include <algorithm>
#include <array>

namespace lumora::platform {
namespace {

struct Entry {
  unsigned id;
  const char* text;
};

#define LUMORA_TEXT(id, text) Entry{id, text},
constexpr Entry kTable[] = {
#include "resources/Texts.def"
};
#undef LUMORA_TEXT

constexpr std::size_t kMaxCharacters = 1023;  // the 1024-character buffer of the Windows loader, less its zero

}  // namespace

std::string LoadResourceText(unsigned id) {
  const auto* found = std::find_if(std::begin(kTable), std::end(kTable), [id](const Entry& e) { return e.id == id; });
  if (found == std::end(kTable)) return {};
  std::string text(found->text);
  if (text.size() > kMaxCharacters) text.resize(kMaxCharacters);
  return text;
}

}  // namespace lumora::platform
