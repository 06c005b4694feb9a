// qvVlcColorBox: where the dialog starts, and the action around the dialog with a
// stand-in dialog (the real one is answered by automation in the Wine tests).
#include "actions/ColorBoxAction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ColorDialog.h"
#include "tests/unit/plugin/FakeHost.h"

namespace lumora::test {
namespace {

constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red | green << 8 | blue << 16;
}

TEST(ColorDialogStartTest, NamesAndComponentsCountOtherTextsFallBackToTheLastColour) {
  constexpr std::uint32_t kLast = Rgb(1, 2, 3);
  const struct {
    const char* text;
    std::uint32_t rgb;
    bool fullOpen;
  } cases[] = {
      {"Red", Rgb(255, 0, 0), false},
      {"rEd", Rgb(255, 0, 0), false},
      {"MoneyGreen", Rgb(192, 220, 192), true},
      {"10,20,30", Rgb(10, 20, 30), true},
      {" 64, 128 ,192", Rgb(64, 128, 192), false},
      {"160,255,0", Rgb(160, 255, 0), false},
      {"300,-5,7", Rgb(255, 0, 7), true},
      {"Default", Rgb(0, 0, 0), false},
      {"None", Rgb(255, 255, 255), false},
      // An integer is a colour value elsewhere, but not an initial colour here.
      {"255", kLast, true},
      {"-16777216", kLast, true},
      {"", kLast, true},
      {"clRed", kLast, true},
      {"Reddish", kLast, true},
      {"1,2", kLast, true},
  };
  for (const auto& c : cases) {
    const ColorDialogStart start = ColorDialogStartFor(c.text, kLast);
    EXPECT_EQ(start.rgb, c.rgb) << '"' << c.text << '"';
    EXPECT_EQ(start.fullOpen, c.fullOpen) << '"' << c.text << '"';
  }
  EXPECT_EQ(ColorDialogStartFor("?", 0).rgb, 0u);  // black before any choice, on the basic palette
  EXPECT_FALSE(ColorDialogStartFor("?", 0).fullOpen);
}

TEST(ColorDialogStartTest, SystemColoursStartOnTheirCurrentRgb) {
  const struct {
    const char* name;
    int index;
  } cases[] = {{"ScrollBar", 0}, {"Window", 5}, {"BtnFace", 15}, {"3DDkShadow", 21}, {"MenuBar", 30}};
  for (const auto& c : cases) {
    const std::uint32_t current = platform::SystemColorRgb(c.index);
    EXPECT_EQ(current >> 24, 0u) << c.name;
    EXPECT_EQ(ColorDialogStartFor(c.name, Rgb(1, 2, 3)).rgb, current) << c.name;
  }
  EXPECT_NE(platform::SystemColorRgb(5), platform::SystemColorRgb(8));  // window and its text differ
}

// The action through the real entry point, with a dialog that records what it was
// asked and answers as told. The plug-in is not initialised: the action needs no
// qvVlcInit.
class ColorBoxAction : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeHost::Install();
    ColorBoxState() = {};
    ColorBoxDialog() = [this](const platform::ColorDialogRequest& request) {
      requests.push_back(request);
      if (request.customColors != nullptr) (*request.customColors)[5] += 1;
      return answer;
    };
  }
  void TearDown() override {
    ColorBoxDialog() = &platform::ShowColorDialog;
    ColorBoxState() = {};
  }

  static std::int32_t Run(const std::vector<std::string>& texts) {
    std::vector<std::string> copies = texts;
    std::vector<char*> pointers;
    for (std::string& text : copies) pointers.push_back(text.data());
    return nbExecAction(90, pointers.data());
  }

  std::vector<platform::ColorDialogRequest> requests;
  std::optional<std::uint32_t> answer;
};

TEST_F(ColorBoxAction, AnswersTheChosenColourAndRemembersIt) {
  nbInitPlugIn(reinterpret_cast<void*>(0x4321), nullptr, nullptr, nullptr);

  answer = Rgb(255, 0, 0);
  EXPECT_EQ(Run({"Red", "Choice"}), 1);
  EXPECT_EQ(FakeHost::Var("Choice"), "Red");

  answer = Rgb(10, 20, 30);
  EXPECT_EQ(Run({"not a colour", "Choice"}), 1);
  EXPECT_EQ(FakeHost::Var("Choice"), "10,20,30");

  answer = std::nullopt;  // cancelled: empty answer, the last colour stays
  EXPECT_EQ(Run({"Blue", "Choice"}), 1);
  EXPECT_EQ(FakeHost::Var("Choice"), "");

  EXPECT_EQ(Run({"255", "Choice"}), 1);

  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].initialRgb, Rgb(255, 0, 0));
  EXPECT_FALSE(requests[0].fullOpen);
  EXPECT_EQ(requests[1].initialRgb, Rgb(255, 0, 0));  // the colour chosen before
  EXPECT_FALSE(requests[1].fullOpen);
  EXPECT_EQ(requests[2].initialRgb, Rgb(0, 0, 255));
  EXPECT_EQ(requests[3].initialRgb, Rgb(10, 20, 30));
  EXPECT_TRUE(requests[3].fullOpen);
  for (const auto& request : requests) {
    EXPECT_EQ(request.hostWindow, platform::WindowId{0x4321});
    EXPECT_EQ(request.customColors, &ColorBoxState().customColors);
  }
  EXPECT_EQ(ColorBoxState().customColors[5], 4u);  // what each dialog left there, kept for the next
  EXPECT_EQ(ColorBoxState().lastColor, Rgb(10, 20, 30));
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "<unset>");
}

TEST_F(ColorBoxAction, WithoutAResultVariableReportsAndShowsNoDialog) {
  answer = Rgb(255, 0, 0);
  EXPECT_EQ(Run({"Red", ""}), 1);
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "023");
  EXPECT_TRUE(requests.empty());
  ASSERT_EQ(FakeHost::sets.size(), 1u);  // the error, nothing else
}

TEST_F(ColorBoxAction, AFailingDialogIsReportedAndLeavesAnEmptyAnswer) {
  ColorBoxDialog() = [](const platform::ColorDialogRequest&) -> std::optional<std::uint32_t> {
    throw std::runtime_error("no dialog today");
  };
  EXPECT_EQ(Run({"Red", "Choice"}), 1);
  EXPECT_EQ(FakeHost::Var("qvVlcLastError"), "no dialog today");
  EXPECT_EQ(FakeHost::Var("Choice"), "");
  EXPECT_EQ(ColorBoxState().lastColor, 0u);
}

TEST_F(ColorBoxAction, ThePlatformDialogOfThisSystem) {
  if (platform::kColorDialogAvailable) GTEST_SKIP() << "the real dialog is answered by automation in the Wine tests";
  ColorBoxDialog() = &platform::ShowColorDialog;
  ColorBoxState().lastColor = Rgb(10, 20, 30);
  EXPECT_EQ(Run({"Red", "Choice"}), 1);  // no dialog can exist here: answered as cancelled
  EXPECT_EQ(FakeHost::Var("Choice"), "");
  EXPECT_EQ(ColorBoxState().lastColor, Rgb(10, 20, 30));
}

}  // namespace
}  // namespace lumora::test
