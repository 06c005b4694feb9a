// The libVLC function table while nothing is bound: its shape and stand-by functions.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vlc/FunctionTable.h"

namespace lumora::vlc {
namespace {

// Walks the table once and checks three things: group numbers never go down along it, each group
// holds the expected number of entries, and no name repeats. The eight expected counts add up to
// the 260 entries: 1+177+31+10+1+15+11+14.
TEST(FunctionTable, HasEveryEntryPointOnceInGroupOrder) {
  ASSERT_EQ(FunctionCount(), 260);
  const int perGroup[] = {1, 177, 31, 10, 1, 15, 11, 14};
  int counted[8] = {};
  std::set<std::string> names;
  int previousGroup = 0;
  for (int i = 0; i < FunctionCount(); ++i) {
    const FunctionInfo info = FunctionAt(i);
    // Any entry whose group is lower than the one before it fails here, and the failure shows that
    // entry's name.
    ASSERT_GE(info.group, previousGroup) << info.name;
    previousGroup = info.group;
    ++counted[info.group];
    // set::insert answers false in .second for a name already seen, so a duplicate entry fails and
    // prints its name.
    EXPECT_TRUE(names.insert(info.name).second) << info.name;
  }
  for (int group = 0; group < 8; ++group) EXPECT_EQ(counted[group], perGroup[group]) << group;
  EXPECT_STREQ(FunctionAt(0).name, "libvlc_get_version");
}

// After a reset, no entry reports bound. Required slots hold null, while optional slots point at
// stand-by functions that answer neutral values without any library.
TEST(FunctionTable, ResetLeavesRequiredSlotsNullAndOptionalOnStandby) {
  VlcResetFunctions();
  for (int i = 0; i < FunctionCount(); ++i) EXPECT_FALSE(FunctionAt(i).bound) << FunctionAt(i).name;
  EXPECT_EQ(Vlc().libvlc_new, nullptr);
  EXPECT_EQ(Vlc().libvlc_get_version, nullptr);

  // Optional slots answer their neutral values without any library.
  EXPECT_EQ(Vlc().libvlc_audio_get_delay(nullptr), 0);
  // The stand-by setter answers -1 whatever delay it is given. The size query below answers -1 in
  // the same way.
  EXPECT_EQ(Vlc().libvlc_audio_set_delay(nullptr, 5000), -1);
  EXPECT_EQ(Vlc().libvlc_video_get_size(nullptr, 0, nullptr, nullptr), -1);
  EXPECT_EQ(Vlc().libvlc_errmsg(), nullptr);
  // The variadic stand-by accepts its arguments and answers nullptr.
  EXPECT_EQ(Vlc().libvlc_printerr("%s %d", "ignored", 1), nullptr);
  EXPECT_EQ(Vlc().libvlc_media_new_path(nullptr, "/x"), nullptr);
  EXPECT_EQ(Vlc().libvlc_video_get_adjust_float(nullptr, 0), 0.0f);
  EXPECT_EQ(Vlc().libvlc_audio_equalizer_get_band_frequency(3), 0.0f);
  Vlc().libvlc_free(reinterpret_cast<void*>(0x1));  // a procedure that does nothing, not even free
  Vlc().libvlc_media_player_set_video_title_display(nullptr, libvlc_position_center, 100);
}

}  // namespace
}  // namespace lumora::vlc
