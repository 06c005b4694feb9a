// Keyword vocabularies: member order and counts, matching rules, action names.
#include "plugin/Vocabularies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumora {
namespace {

// Collects the names by index from 0 to KeywordCount-1, so comparing the result with a vector
// checks order as well as spelling.
template <typename Vocabulary>
std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  for (int i = 0; i < KeywordCount<Vocabulary>(); ++i) names.emplace_back(KeywordNameAt<Vocabulary>(i));
  return names;
}

// Every name matches its own member and no other (no duplicates, no stray blanks).
template <typename Vocabulary>
void ExpectNamesFindThemselves() {
  for (int i = 0; i < KeywordCount<Vocabulary>(); ++i) {
    const std::string_view name = KeywordNameAt<Vocabulary>(i);
    EXPECT_FALSE(name.empty()) << i;
    EXPECT_EQ(name.find(' '), std::string_view::npos) << name;
    // Lookup ignores ASCII case. Two names equal up to case would send both lookups to the same
    // index, and this check would fail for the other one.
    EXPECT_EQ(KeywordIndex<Vocabulary>(name), i) << name;
  }
}

// Pins each vocabulary's size. The name lists and index checks below rely on these counts, e.g. 32
// actions for indices 0 to 31.
TEST(VocabulariesTest, MemberCounts) {
  EXPECT_EQ(KeywordCount<TDorVlcProps>(), 8);
  EXPECT_EQ(KeywordCount<TDorVlcActions>(), 32);
  EXPECT_EQ(KeywordCount<TDorVlcVars>(), 1);
  EXPECT_EQ(KeywordCount<TDorVlcPlayerVars>(), 5);
  EXPECT_EQ(KeywordCount<TDorVlcPlayerControls>(), 11);
  EXPECT_EQ(KeywordCount<TDorVlcPlayerProps>(), 14);
  EXPECT_EQ(KeywordCount<TDorVlcEvents>(), 23);
  EXPECT_EQ(KeywordCount<TDorVlcNavigation>(), 6);
  EXPECT_EQ(KeywordCount<TDorVlcOpenTypes>(), 5);
  EXPECT_EQ(KeywordCount<TDorVlcPlayerVideoProps>(), 13);
  EXPECT_EQ(KeywordCount<TDorVlcPlayerAudioProps>(), 12);
  EXPECT_EQ(KeywordCount<TDorVlcTrackProps>(), 10);
  EXPECT_EQ(KeywordCount<TDorVlcChannels>(), 6);
  EXPECT_EQ(KeywordCount<TDorVlcActionsConsts>(), 3);
  EXPECT_EQ(KeywordCount<TDorVlcStrings>(), 9);
}

TEST(VocabulariesTest, EveryNameFindsItsOwnMember) {
  ExpectNamesFindThemselves<TDorVlcProps>();
  ExpectNamesFindThemselves<TDorVlcActions>();
  ExpectNamesFindThemselves<TDorVlcVars>();
  ExpectNamesFindThemselves<TDorVlcPlayerVars>();
  ExpectNamesFindThemselves<TDorVlcPlayerControls>();
  ExpectNamesFindThemselves<TDorVlcPlayerProps>();
  ExpectNamesFindThemselves<TDorVlcEvents>();
  ExpectNamesFindThemselves<TDorVlcNavigation>();
  ExpectNamesFindThemselves<TDorVlcOpenTypes>();
  ExpectNamesFindThemselves<TDorVlcPlayerVideoProps>();
  ExpectNamesFindThemselves<TDorVlcPlayerAudioProps>();
  ExpectNamesFindThemselves<TDorVlcTrackProps>();
  ExpectNamesFindThemselves<TDorVlcChannels>();
  ExpectNamesFindThemselves<TDorVlcActionsConsts>();
  ExpectNamesFindThemselves<TDorVlcStrings>();
}

// A member's index is its action number: qvVlcPlayerCreate sits at index 4 and qvVlcSet at 25,
// matching their numbers in the registration test.
TEST(VocabulariesTest, ActionsInActionNumberOrder) {
  const std::vector<std::string> expected = {
      "GoSub", "qvVlcInit", "qvVlcFree", "qvVlcGet", "qvVlcPlayerCreate", "qvVlcPlayerDestroy", "qvVlcPlayerMrl",
      "qvVlcPlayerPlay", "qvVlcPlayerPause", "qvVlcPlayerStop", "qvVlcPlayerSet", "qvVlcPlayerGet",
      "qvVlcPlayerConfigSet", "qvVlcPlayerConfigGet", "qvVlcPlayerSetAction", "qvVlcPlayerSnapshot",
      "qvVlcStrings", "qvVlcPlayerCursor", "qvVlcPlayerVideoGet", "qvVlcPlayerVideoSet", "qvVlcPlayerAudioGet",
      "qvVlcPlayerAudioSet", "qvVlcPlayerAudioGetEx", "qvVlcPlayerNextFrame", "qvVlcPlayerVideoInfo", "qvVlcSet",
      "qvVlcColorBox", "qvVlcPlayerNavGet", "qvVlcPlayerNavGoTo", "qvVlcMediaMetaWrite", "qvVlcMediaSaveMeta",
      "qvVlcMediaMetaRead"};
  EXPECT_EQ(AllNames<TDorVlcActions>(), expected);
  // The enum values equal the positions in the name list, so casting a member gives its index
  // directly.
  EXPECT_EQ(static_cast<int>(TDorVlcActions::qvVlcColorBox), 26);
  EXPECT_EQ(static_cast<int>(TDorVlcActions::qvVlcMediaMetaRead), 31);
}

TEST(VocabulariesTest, EventsInOrder) {
  const std::vector<std::string> expected = {
      "OnOpening", "OnStateChanged", "OnPlaying", "OnPlayEnded", "OnPaused", "OnStopped", "OnLengthChanged",
      "OnDblClick", "OnLeftClick", "OnRightClick", "OnMouseEnter", "OnMouseExit", "OnResize", "OnDropFiles",
      "OnPlayerError", "OnMediaChanged", "OnSnapshotTaken", "OnMediaMetaChanged", "OnNothingSpecial",
      "OnSeekableChanged", "OnPausableChanged", "OnMiddleClick", "OnFullScreenExit"};
  EXPECT_EQ(AllNames<TDorVlcEvents>(), expected);
}

// The nine state keys follow the player-state order. The registration test loads one text for each
// of them, upward from kStateTextBase.
TEST(VocabulariesTest, StateStringKeysInPlayerStateOrder) {
  const std::vector<std::string> expected = {"sNothingSpecial", "sOpening", "sBuffering",
                                             "sPlaying",        "sPaused",  "sStopped",
                                             "sPlayEnded",      "sError",   "sInvalidState"};
  EXPECT_EQ(AllNames<TDorVlcStrings>(), expected);
}

// These indices are fixed by value. Most are the last member of their vocabulary: PlayersList is
// index 7 of 8, LastError 10 of 11, CursorFile 13 of 14, DeinterlaceMode 12 of 13,
// AudioTrackNumber 11 of 12, Dolbys 5 of 6 and AutoDetect 2 of 3. A member inserted before them
// would move them.
TEST(VocabulariesTest, MembersWhoseNumberMatters) {
  EXPECT_EQ(KeywordIndex<TDorVlcProps>("PlayersList"), 7);
  EXPECT_EQ(KeywordIndex<TDorVlcPlayerVars>("StateString"), 3);
  EXPECT_EQ(KeywordIndex<TDorVlcPlayerControls>("LastError"), 10);
  EXPECT_EQ(KeywordIndex<TDorVlcPlayerProps>("BkgColor"), 8);
  EXPECT_EQ(KeywordIndex<TDorVlcPlayerProps>("CursorFile"), 13);
  EXPECT_EQ(KeywordIndex<TDorVlcNavigation>("VideoTitle"), 4);
  EXPECT_EQ(KeywordIndex<TDorVlcOpenTypes>("DVD"), 3);
  EXPECT_EQ(KeywordIndex<TDorVlcPlayerVideoProps>("DeinterlaceMode"), 12);
  EXPECT_EQ(KeywordIndex<TDorVlcPlayerAudioProps>("AudioTrackNumber"), 11);
  EXPECT_EQ(KeywordIndex<TDorVlcTrackProps>("TrackIDByNumber"), 6);
  EXPECT_EQ(KeywordIndex<TDorVlcChannels>("Dolbys"), 5);
  EXPECT_EQ(KeywordIndex<TDorVlcActionsConsts>("AutoDetect"), 2);
  // KeywordName takes an enum member and returns its name spelled as declared.
  EXPECT_EQ(KeywordName(TDorVlcVars::qvVlcSelf), "qvVlcSelf");
  EXPECT_EQ(KeywordName(TDorVlcPlayerProps::HideCursorTimeOut), "HideCursorTimeOut");
}

// Matching compares the whole text and folds only ASCII case. Stereo in any case finds index 1,
// and rstereo is a different member at index 2. A space at either end or inside, a prefix, a
// longer word, a trailing newline and the empty text all give -1.
TEST(VocabulariesTest, MatchesWholeTextIgnoringAsciiCase) {
  const struct {
    const char* text;
    int index;
  } cases[] = {
      {"Stereo", 1},  {"stereo", 1},   {"STEREO", 1},    {"rstereo", 2}, {" Stereo", -1}, {"Stereo ", -1},
      {"Stere", -1},  {"Stereos", -1}, {"", -1},         {"St ereo", -1}, {"Dolbys\n", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(KeywordIndex<TDorVlcChannels>(c.text), c.index) << '"' << c.text << '"';
}

// Case folding is limited to A-Z and a-z. All other bytes, including those above 0x7F, must match
// exactly.
TEST(VocabulariesTest, OnlyAsciiLettersFoldCase) {
  EXPECT_TRUE(EqualsIgnoringCase("qvVlcInit", "QVVLCINIT"));
  EXPECT_FALSE(EqualsIgnoringCase("[", "{"));         // differ by 0x20 but are not letters
  EXPECT_FALSE(EqualsIgnoringCase("@", "`"));
  EXPECT_FALSE(EqualsIgnoringCase("\xC0", "\xE0"));  // Cyrillic capital/small A in code page 1251
  EXPECT_TRUE(EqualsIgnoringCase("\xC0z", "\xC0Z"));
  // Lengths are compared too: the four-byte view ending in a NUL does not equal the three-byte
  // text, so the comparison does not stop at a NUL.
  EXPECT_FALSE(EqualsIgnoringCase("abc", std::string_view("abc\0", 4)));
}

// ParseKeyword yields the enum member or nullopt. KeywordNameAt returns an empty name for an index
// below 0 or equal to the count, so 4 is the last valid index of the five open types.
TEST(VocabulariesTest, ParseKeywordAndNamesOutOfRange) {
  EXPECT_EQ(ParseKeyword<TDorVlcOpenTypes>("url"), TDorVlcOpenTypes::URL);
  EXPECT_EQ(ParseKeyword<TDorVlcOpenTypes>("Http"), std::nullopt);
  EXPECT_EQ(KeywordNameAt<TDorVlcOpenTypes>(-1), "");
  EXPECT_EQ(KeywordNameAt<TDorVlcOpenTypes>(5), "");
  EXPECT_EQ(KeywordNameAt<TDorVlcOpenTypes>(4), "AudioCD");
}

// ActionName covers indices 0 to 31 of TDorVlcActions. kColorBoxActionNumber also yields
// qvVlcColorBox. The numbers 32, -1, 89 and 91 give an empty name.
TEST(VocabulariesTest, ActionNames) {
  const struct {
    int number;
    const char* name;
  } cases[] = {
      {0, "GoSub"},          {1, "qvVlcInit"},           {26, "qvVlcColorBox"}, {31, "qvVlcMediaMetaRead"},
      {kColorBoxActionNumber, "qvVlcColorBox"},          {32, ""},              {-1, ""},
      {89, ""},              {91, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ActionName(c.number), c.name) << c.number;
}

}  // namespace
}  // namespace lumora
