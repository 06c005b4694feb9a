// The help viewer's names, the same on every system (tested natively).
#include "platform/HtmlHelpText.h"

#include <algorithm>
#include <cctype>

namespace lumora::platform {
namespace {

// The text from the last "." on; empty without one.
std::string_view Extension(std::string_view name) {
  // The extension keeps its dot: "a.b.chm" gives ".chm". A dot earlier in the path also counts, so
  // "dir.x\file" gives ".x\file".
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Each byte goes through unsigned char because bytes above 127 would otherwise reach
           // tolower as negative values.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Every byte up to the space counts as blank, so tab, CR, LF and zero are trimmed too.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

bool IsHtmlHelpFile(std::string_view fileName) { return EqualIgnoringCase(Extension(fileName), ".chm"); }

std::string HelpTopicUrl(std::string_view helpFile, std::string_view keyword) {
  std::string topic(keyword);
  const std::string_view extension = Extension(keyword);
  // "intro" becomes "intro.htm" and "page.HTML" is kept as it is, while "page.txt" becomes
  // "page.txt.htm". With "help.chm" the URL is "help.chm::/intro.htm".
  if (!EqualIgnoringCase(extension, ".htm") && !EqualIgnoringCase(extension, ".html")) topic += ".htm";
  return std::string(helpFile) + "::/" + topic;
}

std::string HelpFileBeside(std::string_view helpFile, std::string_view moduleFolder) {
  // Any of "\", "/" or ":" counts as a folder part, so "C:help.chm" is kept as it is. No separator
  // is added here, so moduleFolder must already end with one.
  if (helpFile.find_first_of("\\/:") != std::string_view::npos) return std::string(helpFile);
  return std::string(moduleFolder) + std::string(helpFile);
}

std::string IndexKeyword(std::string_view request) {
  // Only the first colon splits: "Viewer:Topic:Sub" yields "Topic:Sub". With no colon the whole
  // request is the keyword, and " x : foo " yields "foo".
  const std::size_t colon = request.find(':');
  std::string_view keyword = colon == std::string_view::npos ? request : request.substr(colon + 1);
  while (!keyword.empty() && IsBlank(keyword.front())) keyword.remove_prefix(1);
  while (!keyword.empty() && IsBlank(keyword.back())) keyword.remove_suffix(1);
  return std::string(keyword);
}

}  // namespace lumora::platform
