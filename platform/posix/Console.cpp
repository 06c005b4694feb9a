// Linux streams are already byte streams with "\n" line ends.
#include "platform/Console.h"

namespace lumora::platform {

void UseBinaryStandardStreams() {}

}  // namespace lumora::platform
