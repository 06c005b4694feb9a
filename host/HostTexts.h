// Owners of host texts (platform::AllocHostText blocks) that lumora-host hands
// to the plug-in. The plug-in may replace a block it was given (free it and put
// its own in the slot), so the owners free whatever pointer they find in their
// slots at the end, never the pointer they put there. Main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora::host {

// One pointer variable the plug-in fills, such as a text output of nbInitPlugIn.
class HostTextSlot {
 public:
  HostTextSlot() = default;
  ~HostTextSlot();
  HostTextSlot(const HostTextSlot&) = delete;
  HostTextSlot& operator=(const HostTextSlot&) = delete;

  char** Address() { return &text_; }

 private:
  char* text_ = nullptr;
};

// The parameter array of one nbExecAction call, with a null after the last
// element. Throws std::bad_alloc when a block cannot be allocated.
class HostTextArray {
 public:
  explicit HostTextArray(const std::vector<std::optional<std::string>>& texts);
  ~HostTextArray();
  HostTextArray(const HostTextArray&) = delete;
  HostTextArray& operator=(const HostTextArray&) = delete;

  char** Data() { return slots_.data(); }

 private:
  std::vector<char*> slots_;
};

}  // namespace lumora::host
