// The transcript lumora-host prints on standard output, one line per event:
//   ADD <number> <name> | <hint> | <type codes, comma-separated> | <count>
//   SET <name as the plug-in sent it>=<value>
//   RUN <script line the plug-in sent>
//   EXEC <action name> -> <result>
//   EDIT <action name> -> <true|false>     after an EditAction's nbEditAction, followed by
//   PARAM <index>=<value>                  each element of the parameter array as the
//   PARAM <index> (null)                   plug-in left it (index from 0; a null pointer)
//   ECHO <text>
//   TIMEOUT [<name>]
// Every text field is escaped ('\' as "\\", CR as "\r", LF as "\n") so that an
// event is always exactly one line. Bytes are written as received (the Windows
// build prints its ANSI code page), and each line is flushed at once so that a
// crash of the plug-in cannot lose the events before it. Main thread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::host {

std::string EscapeTranscriptText(std::string_view text);

std::string FormatAddLine(std::int32_t number, std::string_view name, std::string_view hint,
                          const std::vector<std::uint8_t>& typeCodes, std::int32_t paramCount);
std::string FormatSetLine(std::string_view name, std::string_view value);
std::string FormatRunLine(std::string_view line);
std::string FormatExecLine(std::string_view actionName, std::int32_t result);
std::string FormatEditLine(std::string_view actionName, bool edited);
std::string FormatParamLine(std::size_t index, const char* value);  // value may be null
std::string FormatEchoLine(std::string_view text);
std::string FormatTimeoutLine(std::string_view variableName);  // name without brackets

class Transcript {
 public:
  explicit Transcript(std::FILE* out) : out_(out) {}

  // Writes one formatted line and its "\n", then flushes.
  void Write(const std::string& line);

 private:
  std::FILE* out_;  // not owned
};

}  // namespace lumora::host
