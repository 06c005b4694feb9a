// The parameter texts of one action as the host passed them: an array of pointers
// to zero-terminated 8-bit texts, read by position and only up to the action's
// registered parameter count. A null array or a null element reads as empty text.
// Texts are taken as they are, untrimmed. Main thread.
#pragma once

#include <string>

namespace lumora {

class ActionParams {
 public:
  ActionParams(char** params, int count) : params_(params), count_(count) {}

  int Count() const { return count_; }

  // The text at `index`; empty for a null pointer or an index outside the count.
  std::string Text(int index) const;

 private:
  char** params_;  // owned by the host
  int count_;
};

}  // namespace lumora
