/*
 * String-table helpers: hint loading with a fallback word, and single-placeholder substitution.
 */
#include "plugin/ResourceStrings.h"

#include "platform/ResourceText.h"

namespace lumora {

std::string LoadHintText(unsigned id) {
  std::string text = platform::LoadResourceText(id);
  // Identifiers of 100 and up keep an empty text.
  if (text.empty() && id < 100) return "HIDDEN";
  return text;
}

std::string FormatMessageText(std::string_view pattern, std::string_view argument) {
  const auto at = pattern.find("%s");
  if (at == std::string_view::npos) return std::string(pattern);
  std::string text(pattern.substr(0, at));
  text += argument;
  // The rest is kept: "Open %s failed" with "a.mp4" gives "Open a.mp4 failed".
  text += pattern.substr(at + 2);
  return text;
}

}  // namespace lumora
