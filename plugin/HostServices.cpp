/*
 * Keeps the host callbacks in one function-local static, and each wrapper returns early while its
 * callback is null. Texts are copied into std::string first, so each callback gets a
 * zero-terminated pointer that lives through the call.
 */
#include "plugin/HostServices.h"

#include "platform/HostText.h"

namespace lumora {

HostCallbacks& Host() {
  static HostCallbacks callbacks;
  return callbacks;
}

void AddHostAction(std::int32_t number, const std::string& name, const std::string& hint,
                   const std::vector<std::uint8_t>& typeCodes) {
  if (Host().addAction == nullptr) return;
  // An empty list still passes a valid pointer: the host sees one zero byte while the count stays
  // 0.
  static const std::vector<std::uint8_t> kNoParameters{0};
  const auto& codes = typeCodes.empty() ? kNoParameters : typeCodes;
  const auto count = static_cast<std::int32_t>(typeCodes.size());
  const std::int32_t highIndex = typeCodes.empty() ? 0 : count - 1;
  Host().addAction(number, name.c_str(), hint.c_str(), codes.data(), highIndex, count);
}

void SetHostVariable(std::string_view name, std::string_view value) {
  if (Host().setVar == nullptr) return;
  const std::string bracketed = "[" + std::string(name) + "]";
  const std::string text(value);
  Host().setVar(bracketed.c_str(), text.c_str());
}

void RunHostScript(std::string_view line) {
  if (Host().scriptProcessor == nullptr) return;
  const std::string text(line);
  Host().scriptProcessor(text.c_str());
}

HostAnswer AskHost(std::int32_t requestCode, std::string_view input) {
  HostAnswer answer;
  if (Host().interfaceAccess == nullptr) return answer;
  char* block = platform::AllocHostText(input);
  // The host may swap the block through &block, so the text is copied from whatever block is
  // there, before that block is released.
  answer.answered = Host().interfaceAccess(requestCode, &block);
  if (block != nullptr) answer.text = block;
  platform::ReleaseHostText(block);
  return answer;
}

}  // namespace lumora
