// The open-file dialog's texts: the filter list, the preloaded file buffer and the
// files read back from what the dialog wrote (explorer and old style).
#include "platform/FileDialogText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumora::platform {
namespace {

using Files = std::vector<std::string>;

// A buffer as the dialog leaves it: the text, then zeros up to the full size.
std::vector<char> Filled(const std::string& text, std::size_t size = 300) {
  std::vector<char> buffer(size, '\0');
  // The copy does not check the length, so callers keep `text` within `size`.
  std::copy(text.begin(), text.end(), buffer.begin());
  return buffer;
}

TEST(FileDialogTextTest, FilterBarsBecomeZerosWithADoubleZeroAtTheEnd) {
  const std::string text = DialogFilterText("Media|*.mp3;*.avi|All files|*.*");
  // The array's own terminator is dropped by the length, so the comparison covers exactly one zero
  // after "*.*".
  const char expected[] = "Media\0*.mp3;*.avi\0All files\0*.*\0";
  EXPECT_EQ(text, std::string(expected, sizeof expected - 1));
  // c_str adds one more zero at size(), which gives the pair that ends the filter list.
  EXPECT_EQ(text.c_str()[text.size()], '\0');  // the second zero of the pair
  EXPECT_EQ(DialogFilterText(""), "");
}

TEST(FileDialogTextTest, FileBufferHasTheCapacityPlusTwoAndHoldsTheFileName) {
  const std::vector<char> single = MakeFileBuffer("C:\\media\\clip.avi", false);
  // The single-file capacity is 260, plus two zeros; the multi-selection buffer is 65519 plus two,
  // or 65521.
  ASSERT_EQ(single.size(), 262u);
  EXPECT_STREQ(single.data(), "C:\\media\\clip.avi");
  EXPECT_EQ(MakeFileBuffer("", true).size(), 65521u);

  // A name longer than the capacity is cut, and the buffer still ends in zeros.
  const std::vector<char> cut = MakeFileBuffer(std::string(400, 'x'), false);
  ASSERT_EQ(cut.size(), 262u);
  // Only the first 260 characters are kept, and the two zeros after them still end the text.
  EXPECT_EQ(std::string(cut.data()), std::string(260, 'x'));
}

TEST(FileDialogTextTest, MultiSelectionPutsNamesIntoTheFolder) {
  struct Case {
    const char* name;
    std::string buffer;
    char separator;
    Files files;
  };
  // In explorer style the first entry is the folder and each later entry is a name joined to it
  // with one backslash. No backslash is added when the folder already ends in one. A single entry
  // is already a full path.
  const Case cases[] = {
      {"explorer style", std::string("C:\\dir\0a.txt\0b.txt\0", 19), '\0', {"C:\\dir\\a.txt", "C:\\dir\\b.txt"}},
      {"folder with its separator", std::string("C:\\\0a.txt\0", 10), '\0', {"C:\\a.txt"}},
      {"rooted and drive names kept", std::string("C:\\dir\0\\x\\r.txt\0D:\\d.txt\0C:\\\0", 29), '\0',
       {"\\x\\r.txt", "D:\\d.txt", "C:\\dir\\C:\\"}},
      {"a single file is a full path alone", std::string("C:\\dir\\only.txt\0", 16), '\0', {"C:\\dir\\only.txt"}},
      {"old style, blank separated", "C:\\dir a.txt b.txt", ' ', {"C:\\dir\\a.txt", "C:\\dir\\b.txt"}},
      {"nothing chosen", "", '\0', {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<char> buffer = Filled(c.buffer);
    EXPECT_EQ(SelectedFiles(buffer.data(), buffer.size(), true, c.separator), c.files);
  }
}

TEST(FileDialogTextTest, SingleSelectionIsTheBufferUpToItsZero) {
  // Reading stops at the first zero, so the stale text after it is ignored.
  const std::vector<char> buffer = Filled(std::string("C:\\dir\\a.txt\0stale\0", 19));
  EXPECT_EQ(SelectedFiles(buffer.data(), buffer.size(), false), Files{"C:\\dir\\a.txt"});
  const std::vector<char> empty = Filled("");
  EXPECT_EQ(SelectedFiles(empty.data(), empty.size(), false), Files{});
}

TEST(FileDialogTextTest, ABufferWithoutTerminatorIsReadOnlyToItsEnd) {
  const std::string full = "C:\\dir";
  // With no zero in the given length, the text runs to the end of the buffer and no byte past it
  // is read.
  EXPECT_EQ(SelectedFiles(full.data(), full.size(), false), Files{"C:\\dir"});
  const std::string names("C:\\dir\0a.txt", 12);
  EXPECT_EQ(SelectedFiles(names.data(), names.size(), true), Files{"C:\\dir\\a.txt"});
}

TEST(FileDialogTextTest, StructureSizeFollowsTheWindowsVersion) {
  struct Case {
    int platform, major, minor;
    std::size_t size;
  };
  // For platform 2, version 5.0 and later expect 88 and 4.0 expects 76. For platform 1, minor 90
  // expects 88 and minor 10 expects 76.
  const Case cases[] = {{2, 4, 0, 76}, {2, 5, 0, 88}, {2, 6, 1, 88}, {2, 10, 0, 88},
                        {1, 4, 10, 76}, {1, 4, 90, 88}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.platform << " " << c.major << "." << c.minor);
    EXPECT_EQ(OpenFileStructSize(c.platform, c.major, c.minor), c.size);
  }
}

}  // namespace
}  // namespace lumora::platform
