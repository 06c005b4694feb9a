// Standard output for lumora-host: raw bytes, "\n" line ends on every system
// (Windows' text mode would turn them into CR LF and change the transcript).
// Main thread.
#pragma once

namespace lumora::platform {

void UseBinaryStandardStreams();

}  // namespace lumora::platform
