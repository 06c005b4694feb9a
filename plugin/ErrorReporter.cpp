/*
 * Error reports flow from ReportErrorCode through ReportError and WriteError to SetHostVariable;
 * the shared ShowErrors flag decides whether LastError is written beside qvVlcLastError.
 */
#include "plugin/ErrorReporter.h"

#include <string>

#include "platform/ResourceText.h"
#include "plugin/HostServices.h"
#include "plugin/PluginState.h"
#include "plugin/ResourceStrings.h"
#include "resources/TextIds.h"

namespace lumora {
namespace {

// Errors are reported by their code rather than their message; a fixed choice of
// the plug-in, kept as a named switch because the reporter's two branches differ.
constexpr bool kReportByCode = true;

constexpr std::string_view kLastErrorVariable = "qvVlcLastError";
constexpr std::string_view kShowErrorsVariable = "LastError";

// qvVlcLastError is written on every call; LastError needs both the caller's flag and ShowErrors.
void WriteError(std::string_view value, bool alsoLastError) {
  SetHostVariable(kLastErrorVariable, value);
  if (alsoLastError && State().showErrors) SetHostVariable(kShowErrorsVariable, value);
}

}  // namespace

std::string FormatErrorCode(int code) {
  std::string digits = std::to_string(code);
  // Only non-negative codes under three digits are padded: 7 gives "007", 22 "022", 100 stays
  // "100", and -1 keeps its sign as "-1".
  if (code >= 0 && digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

void ReportError(std::string_view message, int code, std::string_view resultVariable, bool alsoLastError) {
  if (!resultVariable.empty()) SetHostVariable(resultVariable, "ERROR");
  // Because kReportByCode is true, any code of 0 or more writes digits and drops the message; a
  // negative code with an empty message writes nothing beyond the result variable.
  if (kReportByCode && code >= 0) {
    WriteError(FormatErrorCode(code), alsoLastError);
  } else if (!message.empty()) {
    WriteError(message, alsoLastError);
  }
}

void ReportErrorCode(int code, std::string_view argument) {
  std::string message;
  // A negative code loads no text, so the message becomes the argument alone; code 21 reads
  // identifier kErrorMessageBase + 21.
  if (code >= 0) message = platform::LoadResourceText(text::kErrorMessageBase + static_cast<unsigned>(code));
  if (message.find("%s") != std::string::npos) {
    message = FormatMessageText(message, argument);
  } else {
    // Without "%s" the argument is appended directly, with no separator.
    message += argument;
  }
  ReportError(message, code, {}, true);
}

void ReportUnexpected(std::string_view what) { ReportError(what, ErrorCode::kUnexpected, {}, true); }

}  // namespace lumora
