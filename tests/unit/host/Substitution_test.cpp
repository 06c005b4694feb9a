// Variables in parameters: "[name]" replacement, case-insensitive names, and the
// parameter array an action receives (result variables, missing and extra
// parameters).
#include <gtest/gtest.h>

#include "host/ActionParams.h"
#include "host/Substitution.h"

namespace lumora::host {
namespace {

TEST(SubstitutionTest, ReplacesVariables) {
  HostVariables variables;
  variables.Set("[Volume]", "80");
  variables.Set("name", "Screen");
  variables.Set("[self]", "[Volume]");
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"[Volume]", "80"},
      {"[VOLUME]", "80"},                         // names are case-insensitive
      {"[name].State=[volume]%", "Screen.State=80%"},
      {"[unset]", ""},                            // never set: empty
      {"a[]b", "a[]b"},                           // no name: not a variable
      {"[[Volume]", "[80"},                       // the inner bracket opens the variable
      {"[Volume", "[Volume"},                     // never closed
      {"Volume]", "Volume]"},
      {"[self]", "[Volume]"},                     // one pass: values are not replaced again
      {"][name][", "]Screen["},
  };
  for (const Case& c : cases) EXPECT_EQ(SubstituteVariables(c.text, variables), c.expected) << c.text;
}

TEST(SubstitutionTest, VariablesIgnoreCaseOfAsciiLettersOnly) {
  HostVariables variables;
  variables.Set("[Abc\xC0]", "1");
  EXPECT_NE(variables.Find("aBC\xC0"), nullptr);
  EXPECT_EQ(variables.Find("abc\xE0"), nullptr);  // bytes above ASCII compare exactly
  variables.Set("ABC\xC0", "2");
  EXPECT_EQ(*variables.Find("[abc\xC0]"), "2");
}

TEST(ActionParamsTest, BuildsTheParameterArray) {
  HostVariables variables;
  variables.Set("player", "Screen");
  RegisteredAction get{11, "qvVlcPlayerGet", "", {1, 1, 6}, 3};

  using Params = std::vector<std::optional<std::string>>;
  // Result variables keep their text (brackets stripped once), the others are replaced.
  EXPECT_EQ(PrepareActionParams(get, {"[player]", "State", "[[player]]"}, variables),
            (Params{"Screen", "State", "[player]"}));
  EXPECT_EQ(PrepareActionParams(get, {"[player]", "[player]", "result"}, variables),
            (Params{"Screen", "Screen", "result"}));
  // Missing parameters are null pointers, one per registered parameter.
  EXPECT_EQ(PrepareActionParams(get, {"[player]"}, variables), (Params{"Screen", std::nullopt, std::nullopt}));
  // Extra parameters follow the registered ones and are replaced like plain text.
  EXPECT_EQ(PrepareActionParams(get, {"a", "b", "[c]", "[player]"}, variables),
            (Params{"a", "b", "c", "Screen"}));

  // A type code beyond the registered count does not make a result variable.
  RegisteredAction heading{0, "Heading", "", {6}, 0};
  EXPECT_EQ(PrepareActionParams(heading, {"[player]"}, variables), (Params{"Screen"}));
  RegisteredAction free{2, "qvVlcFree", "", {0}, 0};
  EXPECT_EQ(PrepareActionParams(free, {}, variables), Params{});
}

}  // namespace
}  // namespace lumora::host
