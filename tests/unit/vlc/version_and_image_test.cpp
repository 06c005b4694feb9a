// Reading libVLC's version text and the bitness of a PE image.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "vlc/VlcLoader.h"

namespace lumora::vlc {
namespace {

// The three reads advance one shared cursor. Text with no digits, or empty text, reads 0,0,0. The
// empty middle component of "2..1" reads as 0, and a null cursor reads as 0.
TEST(VersionNumber, ReadsThreeComponentsOnOneCursor) {
  const struct {
    const char* text;
    std::uint32_t major, minor, patch;
  } cases[] = {
      {"2.2.1 Terry Pratchett", 2, 2, 1}, {"1.1.10", 1, 1, 10}, {"3.0.24 Vetinari", 3, 0, 24},
      {"no digits", 0, 0, 0},             {"", 0, 0, 0},        {"2..1", 2, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const char* cursor = c.text;
    // Each call must leave the cursor past what it consumed, or the minor and patch reads would
    // repeat the major.
    EXPECT_EQ(VlcReadVersionNumber(cursor), c.major);
    EXPECT_EQ(VlcReadVersionNumber(cursor), c.minor);
    EXPECT_EQ(VlcReadVersionNumber(cursor), c.patch);
  }
  const char* none = nullptr;
  EXPECT_EQ(VlcReadVersionNumber(none), 0u);
}

// Only digits among the first five characters are kept. "3.0.24 Vetinari" gives "302", because its
// first five characters are "3.0.2". "abcdef1" gives "", because its only digit is the seventh
// character.
TEST(VersionNumber, DigitsOfTheFirstFiveCharacters) {
  EXPECT_EQ(VlcVersionDigits("2.2.1 Weatherwax"), "221");
  EXPECT_EQ(VlcVersionDigits("1.1.11"), "111");
  EXPECT_EQ(VlcVersionDigits("3.0.24 Vetinari"), "302");
  EXPECT_EQ(VlcVersionDigits("10"), "10");
  EXPECT_EQ(VlcVersionDigits("abcdef1"), "");
}

// Writes byte images to one temporary file per test, lets PeImageBits read them, and removes the
// file in TearDown.
class PeImage : public ::testing::Test {
 protected:
  std::string Write(const std::vector<unsigned char>& bytes) {
    std::ofstream file(path_, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path_;
  }
  void TearDown() override { std::remove(path_.c_str()); }

  // A DOS header pointing at a PE header with the given machine field.
  static std::vector<unsigned char> Image(std::uint16_t machine, std::uint32_t headerOffset = 0x80) {
    // The buffer ends exactly after the two machine bytes at headerOffset+4; with the default
    // offset it is 0x86 bytes long.
    std::vector<unsigned char> bytes(headerOffset + 6, 0);
    bytes[0] = 'M';
    bytes[1] = 'Z';
    // The PE header offset is stored little-endian in the four bytes at 0x3C, where the DOS header
    // keeps it.
    for (int i = 0; i < 4; ++i) bytes[0x3C + i] = static_cast<unsigned char>(headerOffset >> (8 * i));
    bytes[headerOffset] = 'P';
    bytes[headerOffset + 1] = 'E';
    bytes[headerOffset + 4] = static_cast<unsigned char>(machine);
    bytes[headerOffset + 5] = static_cast<unsigned char>(machine >> 8);
    return bytes;
  }

 private:
  // One file per test: ctest runs the tests of this program side by side.
  std::string path_ = ::testing::TempDir() + "lumora_pe_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
};

// Machine 0x014C counts as 32 bits; 0x0200, 0x0284 and 0x8664 count as 64. Any other machine, such
// as 0x01C4, answers 0.
TEST_F(PeImage, MachineDecidesTheBits) {
  EXPECT_EQ(PeImageBits(Write(Image(0x014C))), 32);
  for (std::uint16_t machine : {0x0200, 0x0284, 0x8664}) EXPECT_EQ(PeImageBits(Write(Image(machine))), 64);
  EXPECT_EQ(PeImageBits(Write(Image(0x01C4))), 0);  // ARM: neither
}

TEST_F(PeImage, AnythingElseIsNoImage) {
  std::vector<unsigned char> shortFile = Image(0x014C);
  shortFile.resize(40);
  // At 40 bytes the file ends before offset 0x3C, so no header offset can be read.
  EXPECT_EQ(PeImageBits(Write(shortFile)), 0);
  std::vector<unsigned char> noMz = Image(0x014C);
  noMz[0] = 'X';
  EXPECT_EQ(PeImageBits(Write(noMz)), 0);
  std::vector<unsigned char> offsetBeyondEnd = Image(0x014C);
  // The low bytes 0xFF, 0xFF with zero high bytes give offset 0xFFFF, far past the end of the
  // 0x86-byte file.
  offsetBeyondEnd[0x3C] = 0xFF;
  offsetBeyondEnd[0x3D] = 0xFF;
  EXPECT_EQ(PeImageBits(Write(offsetBeyondEnd)), 0);
  std::vector<unsigned char> noPe = Image(0x014C);
  // 0x81 is the 'E' of the "PE" signature at the default offset 0x80.
  noPe[0x81] = 'X';
  EXPECT_EQ(PeImageBits(Write(noPe)), 0);
  EXPECT_EQ(PeImageBits(Write({'\x7f', 'E', 'L', 'F'})), 0);
  // A file that does not exist answers -1. A readable file that is no 32- or 64-bit image answers
  // 0.
  EXPECT_EQ(PeImageBits(::testing::TempDir() + "no such file"), -1);
}

}  // namespace
}  // namespace lumora::vlc
