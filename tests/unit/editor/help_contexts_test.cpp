// The Help button of every dialog opens its own action's page: the help context
// each dialog carries is the number the help project maps to that action's topic.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "editor/ActionDialogs.h"
#include "editor/EditorDialog.h"
#include "plugin/Vocabularies.h"

namespace lumora::editor {
namespace {

// The topic each context number of the help project opens: [MAP] gives the
// number of an alias, [ALIAS] the alias's topic.
std::map<int, std::string> TopicsByContext(const std::string& project) {
  std::ifstream file(project);
  std::map<std::string, std::string> topicOfAlias;
  std::map<int, std::string> topics;
  std::string section;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      section = line;
    } else if (section == "[ALIAS]" && line.find('=') != std::string::npos) {
      topicOfAlias[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    } else if (section == "[MAP]" && line.rfind("#define ", 0) == 0) {
      std::istringstream words(line.substr(8));
      std::string alias;
      int number = 0;
      if (words >> alias >> number) topics[number] = alias;
    }
  }
  for (auto& [number, alias] : topics) alias = topicOfAlias[alias];
  return topics;
}

TEST(HelpContexts, EveryDialogOpensItsActionsTopic) {
  const std::map<int, std::string> topics = TopicsByContext(LUMORA_HELP_PROJECT);
  ASSERT_FALSE(topics.empty()) << "cannot read " << LUMORA_HELP_PROJECT;
  int dialogs = 0;
  for (int number = 0; number <= 90; ++number) {
    if (!HasActionDialog(number)) continue;
    ++dialogs;
    const int context = BuildActionDialog(number, {})->HelpContext();
    const auto topic = topics.find(context);
    ASSERT_NE(topic, topics.end()) << ActionName(number) << ": context " << context << " is not mapped";
    EXPECT_EQ(topic->second, "actions/" + std::string(ActionName(number)) + ".htm") << "context " << context;
  }
  EXPECT_EQ(dialogs, 28);
}

}  // namespace
}  // namespace lumora::editor
