/*
 * Tests Palette: the 256 black entries it starts with, bounds and empty-table handling with their
 * exact log lines, deep copies, reading entries from a file descriptor, the exact-then-nearest
 * search and the shared grey ramp. EntriesOf and Made let each case compare or build whole tables
 * as byte lists.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "imaging/ImagingTestSupport.h"
#include "imaging/Palette.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using test::Bytes;
using Lines = std::vector<std::string>;

Bytes EntriesOf(const Palette& palette) {
  // A cleared palette has null entries, so it compares as an empty list.
  if (!palette.GetEntries()) return {};
  return Bytes(palette.GetEntries(), palette.GetEntries() + 3 * palette.GetCount());
}

// Each inner list must hold at least three bytes; the palette gets exactly as many entries as
// there are lists.
Palette Made(const std::vector<Bytes>& colors) {
  Palette palette;
  palette.Create(uint32_t(colors.size()));
  for (size_t i = 0; i < colors.size(); ++i) palette.SetColor(int(i), colors[i][0], colors[i][1], colors[i][2]);
  return palette;
}

TEST(PaletteTest, StartsWith256BlackEntriesAndCreateReplacesThem) {
  Palette palette;
  EXPECT_EQ(palette.GetCount(), 256u);
  EXPECT_EQ(EntriesOf(palette), Bytes(768, 0));
  ASSERT_TRUE(palette.SetColor(255, 1, 2, 3));
  EXPECT_EQ(palette.GetRed(255), 1);
  EXPECT_EQ(palette.GetGreen(255), 2);
  EXPECT_EQ(palette.GetBlue(255), 3);
  EXPECT_TRUE(palette.Create(3));
  EXPECT_EQ(EntriesOf(palette), Bytes(9, 0));
  EXPECT_TRUE(palette.Create(0));
  EXPECT_EQ(palette.GetEntries(), nullptr);
}

TEST(PaletteTest, SetColorOutsideTheTableFailsComparingUnsigned) {
  Palette palette;
  test::ViewerListener viewer;
  EXPECT_FALSE(palette.SetColor(256, 1, 1, 1));
  EXPECT_FALSE(palette.SetColor(-1, 1, 1, 1));
  palette.Clear();
  EXPECT_FALSE(palette.SetColor(0, 1, 1, 1));
  // The unsigned compare reports -1 as out of bounds, and after Clear the count of 0 fails the
  // bounds check before the missing-table check is reached; these messages carry their own newline
  // and the log adds a second.
  EXPECT_EQ(viewer.Lines(), (Lines{"Palette::SetColor Index out of bounds (256>256)\n\n",
                                   "Palette::SetColor Index out of bounds (-1>256)\n\n",
                                   "Palette::SetColor Index out of bounds (0>0)\n\n"}));
}

TEST(PaletteTest, GettersOfAnEmptyPaletteLogAndGiveZero) {
  Palette palette;
  palette.SetColor(0, 9, 9, 9);
  palette.Clear();
  EXPECT_EQ(palette.GetCount(), 0u);
  test::ViewerListener viewer;
  EXPECT_EQ(palette.GetRed(0), 0);
  EXPECT_EQ(palette.GetGreen(0), 0);
  EXPECT_EQ(palette.GetBlue(0), 0);
  EXPECT_EQ(viewer.Lines(),
            (Lines{"Fehler: Palette.GetRed Keine Palette da.\n", "Fehler: Palette.GetGreen Keine Palette da.\n",
                   "Fehler: Palette.GetBlue Keine Palette da.\n"}));
}

TEST(PaletteTest, GettersOutsideTheTableGiveZero) {
  const Palette palette = Made({{7, 8, 9}});
  test::ViewerListener viewer;
  // Out-of-range reads give 0 without a log line.
  EXPECT_EQ(palette.GetRed(1), 0);
  EXPECT_EQ(palette.GetBlue(-1), 0);
  EXPECT_TRUE(viewer.Lines().empty());
}

TEST(PaletteTest, CopiesAreIndependentAndSelfAssignmentKeepsTheEntries) {
  Palette original = Made({{1, 2, 3}, {4, 5, 6}});
  Palette copy(original);
  Palette assigned;
  assigned = original;
  // Changing the original after copying shows both copies hold their own entries.
  original.SetColor(0, 0, 0, 0);
  for (const Palette* p : {&copy, &assigned}) {
    EXPECT_EQ(p->GetCount(), 2u);
    EXPECT_EQ(EntriesOf(*p), (Bytes{1, 2, 3, 4, 5, 6}));
  }
  Palette& same = assigned;
  // Self-assignment must keep the entries.
  assigned = same;
  EXPECT_EQ(EntriesOf(assigned), (Bytes{1, 2, 3, 4, 5, 6}));
  Palette empty;
  empty.Clear();
  assigned = empty;
  EXPECT_EQ(assigned.GetCount(), 0u);
  EXPECT_EQ(assigned.GetEntries(), nullptr);
}

// A file holding `bytes`, opened for reading; removed when the test ends.
class PaletteFileTest : public ::testing::Test {
 protected:
  int Open(const Bytes& bytes) {
    // A tmpfile is removed when closed, which the destructor does.
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Flushing hands the buffered bytes to the descriptor before it is read.
    std::fflush(file);
    file_ = file;
    const int fd = fileno(file);
    // Writing left the position at the end; reading must start at 0.
    lseek(fd, 0, SEEK_SET);
    return fd;
  }
  ~PaletteFileTest() override {
    if (file_) std::fclose(file_);
  }
  std::FILE* file_ = nullptr;
};

TEST_F(PaletteFileTest, LoadAtReads256EntriesFromTheCurrentPosition) {
  // Two leading bytes, 768 palette bytes where byte i holds i mod 256, then 5 trailing bytes.
  Bytes bytes(2 + 768 + 5, 0);
  for (size_t i = 0; i < 768; ++i) bytes[2 + i] = uint8_t(i);
  const int fd = Open(bytes);
  lseek(fd, 2, SEEK_SET);
  Palette palette;
  // Starting from 4 entries shows LoadAt resizes to 256.
  palette.Create(4);
  ASSERT_TRUE(palette.LoadAt(fd));
  EXPECT_EQ(palette.GetCount(), 256u);
  // Entry 1 red is file byte 2 + 3, holding 3; entry 255 blue is byte 767, holding 767 mod 256.
  EXPECT_EQ(palette.GetRed(1), 3);
  EXPECT_EQ(palette.GetBlue(255), uint8_t(767));
  // Reading stops after 2 + 768 = 770, leaving the trailing bytes unread.
  EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 770);
}

TEST_F(PaletteFileTest, AShortReadLeavesTheRestBlack) {
  // Four bytes fill entry 0 and the red of entry 1; the earlier 9s are gone because LoadAt
  // recreates the table.
  const int fd = Open(Bytes{1, 2, 3, 4});
  Palette palette = Made({{9, 9, 9}, {9, 9, 9}});
  ASSERT_TRUE(palette.LoadAt(fd));
  EXPECT_EQ(palette.GetCount(), 256u);
  Bytes expected(768, 0);
  expected[0] = 1, expected[1] = 2, expected[2] = 3, expected[3] = 4;
  EXPECT_EQ(EntriesOf(palette), expected);
}

TEST(PaletteTest, LoadAtAnInvalidHandleFails) {
  Palette palette = Made({{9, 9, 9}});
  test::ViewerListener viewer;
  EXPECT_FALSE(palette.LoadAt(-1));
  EXPECT_EQ(viewer.Lines(), Lines{"Fehler: Palette.LoadAt Could'nt load Palette.\n"});
  // The handle check comes before Create, so the old entries survive.
  EXPECT_EQ(EntriesOf(palette), (Bytes{9, 9, 9}));
}

struct FindCase {
  std::vector<Bytes> entries;
  uint32_t color;
  uint32_t expected;
};

TEST(PaletteTest, FindColorPrefersExactThenNearestWithin945) {
  // Worked: 0x0B0B0B is 3 x 3 = 9 from entry 0, and 0xC80101 is 3 x 2 = 6 from entry 1.
  const FindCase cases[] = {
      {{{10, 10, 10}, {200, 0, 0}}, 0x0B0B0B, 0},  {{{10, 10, 10}, {200, 0, 0}}, 0xC80101, 1},
      {{{10, 10, 10}, {200, 0, 0}}, 0xFFFFFF, 0},   // 3 x 735 and 3 x 565: none near enough
      {{{0, 0, 1}, {0, 0, 0}}, 0x000000, 1},        // an exact match beats an earlier near one
      {{{2, 0, 0}, {0, 2, 0}}, 0x010100, 0},        // ties go to the earlier entry
      {{{50, 0, 0}, {10, 0, 0}}, 0x000000, 1},      // a later, nearer entry wins
      {{{255, 255, 255}, {0, 0, 0}}, 0x696969, 0},  // distance exactly 945 is not near
      {{{255, 255, 255}, {0, 0, 0}}, 0x686969, 1},  // 942 is
  };
  for (const FindCase& c : cases) {
    EXPECT_EQ(Made(c.entries).FindColor(c.color), c.expected) << std::hex << c.color;
  }
}

TEST(PaletteTest, GreyPaletteIsOneSharedRampRebuiltByEachCall) {
  // The grey palette is one static object, so both pointers match and each call overwrites earlier
  // results.
  Palette* two = Palette::GetGreyPalette(2);
  EXPECT_EQ(EntriesOf(*two), (Bytes{0, 0, 0, 255, 255, 255}));
  Palette* four = Palette::GetGreyPalette(4);
  EXPECT_EQ(four, two);
  EXPECT_EQ(EntriesOf(*four), (Bytes{0, 0, 0, 85, 85, 85, 170, 170, 170, 255, 255, 255}));
  const Palette* full = Palette::GetGreyPalette(256);
  ASSERT_EQ(full->GetCount(), 256u);
  // With 256 entries j * 255 / 255 is j.
  for (int j : {0, 1, 127, 254, 255}) EXPECT_EQ(full->GetGreen(j), j);
  EXPECT_EQ(EntriesOf(*Palette::GetGreyPalette(1)), (Bytes{0, 0, 0}));
  EXPECT_EQ(Palette::GetGreyPalette(0)->GetCount(), 0u);
}

}  // namespace
}  // namespace corvane
