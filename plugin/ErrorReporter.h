// The one error reporter of the action handlers. Errors never reach the host as
// results or message boxes: they become the values of the host variables
// qvVlcLastError (always) and LastError (when ShowErrors is on). A code is written
// as at least three decimal digits ("001", "022"); code -1 (an unexpected failure)
// writes the failure's text instead. Nothing clears qvVlcLastError. Main thread.
#pragma once

#include <string>
#include <string_view>

namespace lumora {

namespace ErrorCode {
constexpr int kUnexpected = -1;
constexpr int kNotInitialized = 1;
constexpr int kInitializationFailed = 2;
constexpr int kAlreadyInitialized = 10;
constexpr int kShutdownFailed = 11;
constexpr int kNameInUse = 20;
constexpr int kUnknownName = 21;
constexpr int kInvalidParameter = 22;
constexpr int kNoResultVariable = 23;
constexpr int kInvalidFileName = 24;
constexpr int kMetaWriteFailed = 25;
constexpr int kValueOutOfRange = 26;
constexpr int kAudioChannelError = 53;
constexpr int kUnknownError = 99;
}  // namespace ErrorCode

// The general reporter. A non-empty resultVariable is first set to "ERROR". Then
// a code of 0 or more is written, or, for a negative code, a non-empty message.
// alsoLastError writes the same value into LastError while ShowErrors is on.
void ReportError(std::string_view message, int code, std::string_view resultVariable, bool alsoLastError);

// What the handlers use: the code with its string-table message (whose "%s", or
// end, takes `argument`), LastError included.
void ReportErrorCode(int code, std::string_view argument = {});

// An unexpected failure caught inside a handler: code -1 with its text.
void ReportUnexpected(std::string_view what);

// The code as the variables show it: "001", "022", "099", "100", "-1" for -1.
std::string FormatErrorCode(int code);

}  // namespace lumora
