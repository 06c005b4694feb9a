// Reading lumora-host scripts: lines, commands, double-quoted parameters,
// subroutines.
#include "host/ScriptParser.h"

#include <optional>

#include "host/Names.h"
#include "host/ScriptError.h"

namespace lumora::host {
namespace {

// Only space and tab count as blanks; any other byte, such as a stray CR inside a line, is part of
// the text.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

constexpr std::string_view kNullWord = "null";

// Whether `rest` starts with the word null, ended by a blank or the line's end.
bool IsNullWord(std::string_view rest) {
  // substr clamps to the text, so a shorter rest just fails the comparison. The match is
  // case-sensitive: "NULL" and "nullx" are not the null word and fail later as text outside
  // quotes.
  return rest.substr(0, kNullWord.size()) == kNullWord &&
         (rest.size() == kNullWord.size() || IsBlank(rest[kNullWord.size()]));
}

ParsedLine Invalid(std::string error) {
  ParsedLine line;
  line.kind = ParsedLine::Kind::kInvalid;
  line.error = std::move(error);
  return line;
}

// The name ends at a blank or a quote. 'Say"hi"' gives the command Say, then fails because the
// quote is not preceded by a blank.
ParsedLine ParseCommand(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != '"') ++pos;
  // Reached when the line starts with a quote.
  if (pos == 0) return Invalid("a command name must come before the parameters");
  ParsedLine line;
  line.kind = ParsedLine::Kind::kCommand;
  line.command = std::string(text.substr(0, pos));
  while (pos < text.size()) {
    // Every parameter must follow a blank, so a closing quote must be followed by a blank or the
    // end of the line.
    if (!IsBlank(text[pos])) return Invalid("parameters must be separated by blanks");
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos == text.size()) break;
    if (IsNullWord(text.substr(pos))) {
      // Records the index before the push, so it is the new parameter's index. The indices stay
      // ascending because params only grow.
      line.nullParams.push_back(line.params.size());
      line.params.emplace_back();
      pos += kNullWord.size();
      continue;
    }
    if (text[pos] != '"') return Invalid("text outside double quotes");
    const std::size_t close = text.find('"', pos + 1);
    if (close == std::string_view::npos) return Invalid("a double quote is not closed");
    // The text between the quotes is kept as it is, with blanks, '#' and brackets. An empty ""
    // gives empty text that is not null.
    line.params.emplace_back(text.substr(pos + 1, close - pos - 1));
    pos = close + 1;
  }
  // Return matches in any case ("return" works). With parameters it is an error, not an ordinary
  // command.
  if (SameName(line.command, "Return")) {
    if (!line.params.empty()) return Invalid("Return takes no parameters");
    line.kind = ParsedLine::Kind::kReturn;
    line.command.clear();
  }
  return line;
}

}  // namespace

ParsedLine ParseScriptLine(std::string_view text) {
  text = TrimBlanks(text);
  // A '#' starts a comment only as the first non-blank byte. After a command it is text outside
  // quotes, or part of a parameter inside quotes.
  if (text.empty() || text.front() == '#') return {};
  if (text.front() == ':') {
    ParsedLine line;
    line.kind = ParsedLine::Kind::kLabel;
    // The name is trimmed, so ": Intro " gives "Intro"; inner blanks and quotes are kept.
    line.label = std::string(TrimBlanks(text.substr(1)));
    if (line.label.empty()) return Invalid("a label needs a name after the colon");
    return line;
  }
  return ParseCommand(text);
}

Script ParseScript(std::string_view text, const std::string& source) {
  Script script;
  std::optional<Subroutine> open;
  // Counts every physical line, blank and comment lines included, so messages match the line
  // numbers in an editor.
  int number = 0;
  // Only builds the exception, using the current value of number; the caller throws it.
  auto fail = [&](const std::string& what) { return ScriptError(source + ":" + std::to_string(number) + ": " + what); };
  while (!text.empty()) {
    ++number;
    // On a last line without a line end, end is npos: raw takes the rest and remove_prefix empties
    // the text. A final "\n" therefore adds no extra empty line.
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Removes one CR before the LF, so CR LF files parse like LF files.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

    ParsedLine parsed = ParseScriptLine(raw);
    switch (parsed.kind) {
      case ParsedLine::Kind::kNothing:
        break;
      case ParsedLine::Kind::kInvalid:
        throw fail(parsed.error);
      case ParsedLine::Kind::kLabel:
        // Subroutines cannot nest, so a second label before Return is an error.
        if (open) throw fail("label :" + parsed.label + " inside subroutine " + open->label + " (Return missing)");
        open = Subroutine{parsed.label, source, number, {}};
        break;
      case ParsedLine::Kind::kReturn:
        if (!open) throw fail("Return outside a subroutine");
        // A subroutine is added only at its Return. Because nothing nests, subroutines keep the
        // order of their labels.
        script.subroutines.push_back(std::move(*open));
        open.reset();
        break;
      case ParsedLine::Kind::kCommand: {
        ScriptLine line{source, number, std::move(parsed.command), std::move(parsed.params),
                        std::move(parsed.nullParams)};
        (open ? open->lines : script.flow).push_back(std::move(line));
        break;
      }
    }
  }
  if (open) {
    // Points the message at the label's line rather than the last line of the file.
    number = open->number;
    throw fail("subroutine " + open->label + " has no Return");
  }
  return script;
}

}  // namespace lumora::host
