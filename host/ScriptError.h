// The failure that ends a run of lumora-host with exit status 2: a script that
// cannot be read or parsed, an unknown command, a bad parameter. The message
// names the script and line ("demo.nbs:12: ...") when there is one. Main thread.
#pragma once

#include <stdexcept>
#include <string>

namespace lumora::host {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lumora::host
