// Binary standard streams: the C runtime's text mode would write "\n" as CR LF.
#include "platform/Console.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace lumora::platform {

void UseBinaryStandardStreams() {
  for (FILE* stream : {stdin, stdout, stderr}) {
    const int descriptor = _fileno(stream);
    // A process without a console has no descriptor behind the stream (negative).
    if (descriptor >= 0) _setmode(descriptor, _O_BINARY);
  }
}

}  // namespace lumora::platform
