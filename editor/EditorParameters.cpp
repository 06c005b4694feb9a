/*
 * Copies the host's parameter texts in for Load, and writes Store's results back, replacing only
 * the elements that got a text.
 */
#include "editor/EditorParameters.h"

#include "platform/HostText.h"
#include "plugin/ActionParams.h"

namespace lumora::editor {

std::vector<std::string> ReadParameters(char** params, int count) {
  const ActionParams texts(params, count);
  std::vector<std::string> result;
  for (int i = 0; i < count; ++i) result.push_back(texts.Text(i));
  return result;
}

void WriteParameters(char** params, const std::vector<std::optional<std::string>>& stored) {
  if (params == nullptr) return;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i]) platform::ReplaceHostText(params[i], *stored[i]);
  }
}

}  // namespace lumora::editor
