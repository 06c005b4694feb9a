/*
 * Resolves an editor colour text in order: whatever ParseColor accepts, then a prefixed name
 * matched ignoring case, and otherwise the caller's fallback.
 */
#include "editor/EditorColors.h"

#include "plugin/Conversions.h"
#include "plugin/Vocabularies.h"

namespace lumora::editor {

Color EditorTextToColor(std::string_view text, Color fallback) {
  if (const auto color = ParseColor(text)) return *color;
  for (const NamedColor& named : PrefixedColorNames()) {
    if (EqualsIgnoringCase(named.name, text)) return named.value;
  }
  return fallback;
}

std::optional<Color> ParseColorReply(std::string_view reply) { return ParseInteger(Trim(reply)); }

}  // namespace lumora::editor
