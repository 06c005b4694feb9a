// What the editor's side buttons ask of the host, as data: a request code of the
// host's interface-access callback and the text handed over with it. The models
// build requests and take the host's replies; the window that shows a model sends
// the request (AskHost) and passes the reply back, so the models never call the
// host themselves and run without one in tests.
//
// Main thread (the editor runs inside the host's nbEditAction).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::editor {

// Request codes of the host's interface-access callback that the editor uses.
constexpr std::int32_t kRequestObjectName = 1;     // any object of the page
constexpr std::int32_t kRequestSubroutines = 5;    // the publication's subroutines, one a line
constexpr std::int32_t kRequestRectangleName = 8;  // a Rectangle object
constexpr std::int32_t kRequestColor = 10;         // the host's colour dialog, decimal in and out
constexpr std::int32_t kRequestVariable = 14;      // a host variable to insert
constexpr std::int32_t kRequestHostFile = 15;      // the host's own file request
constexpr std::int32_t kRequestAdvancedFile = 16;  // the host's advanced file options

struct HostRequest {
  std::int32_t code = 0;
  std::string text;
};

// Supplies the subroutine names of the publication (the host's list, one name an
// entry). An empty function stands for a host without that service.
using SubroutineSource = std::function<std::vector<std::string>()>;

// Asks the host for its subroutines (request 5 with an empty text). No callback or
// an unanswered request gives no names. The reply's lines may end in CR LF, CR or
// LF; empty lines are dropped.
std::vector<std::string> HostSubroutineNames();

// The caret and selection of a text field, in bytes from its start.
struct TextSelection {
  std::size_t start = 0;
  std::size_t length = 0;
};

// `text` with `selection` replaced by `insert` (a selection reaching beyond the
// text is cut at its end).
std::string ReplaceSelection(std::string_view text, TextSelection selection, std::string_view insert);

// Lines joined by carriage returns, the form of the host's multi-line requests.
std::string JoinWithCarriageReturns(const std::vector<std::string>& lines);

}  // namespace lumora::editor
