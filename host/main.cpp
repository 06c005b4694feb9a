// lumora-host: plays the DorBook host for a plug-in and prints a transcript.
// See HostProgram.h for the command line and the exit status.
#include <string>
#include <vector>

#include "host/HostProgram.h"
#include "platform/Console.h"

int main(int argc, char** argv) {
  lumora::platform::UseBinaryStandardStreams();
  return lumora::host::RunHostProgram(std::vector<std::string>(argv + 1, argv + argc));
}
