// Transcript lines of lumora-host.
#include "host/Transcript.h"

namespace lumora::host {

// Doubling the backslash first keeps the escaping reversible: text holding a backslash and an "n"
// comes out as three characters, which differ from the two of an escaped LF. Other bytes, other
// control characters included, pass through unchanged.
std::string EscapeTranscriptText(std::string_view text) {
  std::string escaped;
  // The escaped text is never shorter than the input, so this avoids regrowth for text that needs
  // no escapes.
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\r': escaped += "\\r"; break;
      case '\n': escaped += "\\n"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string FormatAddLine(std::int32_t number, std::string_view name, std::string_view hint,
                          const std::vector<std::uint8_t>& typeCodes, std::int32_t paramCount) {
  // Codes are joined with commas, so {3, 7} gives "3,7" and an empty list leaves the field empty.
  // Each uint8_t is promoted and printed as a decimal number, not as a character.
  std::string codes;
  for (std::uint8_t code : typeCodes) {
    if (!codes.empty()) codes += ',';
    codes += std::to_string(code);
  }
  return "ADD " + std::to_string(number) + " " + EscapeTranscriptText(name) + " | " + EscapeTranscriptText(hint) +
         " | " + codes + " | " + std::to_string(paramCount);
}

std::string FormatSetLine(std::string_view name, std::string_view value) {
  return "SET " + EscapeTranscriptText(name) + "=" + EscapeTranscriptText(value);
}

std::string FormatRunLine(std::string_view line) { return "RUN " + EscapeTranscriptText(line); }

std::string FormatExecLine(std::string_view actionName, std::int32_t result) {
  return "EXEC " + EscapeTranscriptText(actionName) + " -> " + std::to_string(result);
}

std::string FormatEditLine(std::string_view actionName, bool edited) {
  return "EDIT " + EscapeTranscriptText(actionName) + " -> " + (edited ? "true" : "false");
}

std::string FormatParamLine(std::size_t index, const char* value) {
  // A null pointer prints "(null)" with no "=", which keeps it distinct from an empty string,
  // printed as "PARAM 2=".
  if (value == nullptr) return "PARAM " + std::to_string(index) + " (null)";
  return "PARAM " + std::to_string(index) + "=" + EscapeTranscriptText(value);
}

std::string FormatEchoLine(std::string_view text) { return "ECHO " + EscapeTranscriptText(text); }

std::string FormatTimeoutLine(std::string_view variableName) {
  return "TIMEOUT [" + EscapeTranscriptText(variableName) + "]";
}

void Transcript::Write(const std::string& line) {
  // fwrite with the string's size, rather than fputs, writes any zero byte inside the line instead
  // of stopping at it.
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

}  // namespace lumora::host
