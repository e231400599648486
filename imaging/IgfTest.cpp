/*
 * Tests CFormatIGF against files built byte by byte in a test directory: each savable format's
 * header and round trip, palettes and extra blocks, what CanLoad and Load accept, the single log
 * line of a short or oversized file, and saving one or several sequences. Log lines are collected
 * by a ViewerListener made inside each case.
 */
#include "imaging/FormatIGF.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "imaging/Image.h"
#include "imaging/ImagingTestSupport.h"
#include "imaging/Palette.h"
#include "tests/support/ViewerListener.h"
#include "text/TestDirectory.h"

namespace corvane {
namespace {

using test::Bytes;
using test::FileBytes;
using test::Le16;
using test::Le32;
using Lines = std::vector<std::string>;

// An image whose bytes count up from `first`.
std::unique_ptr<ImageData> Counting(int width, int height, ImageFormat format, uint8_t first = 1) {
  auto image = std::make_unique<ImageData>();
  EXPECT_TRUE(image->CreateData(width, height, format));
  // Byte i is first + i, wrapping past 255, so a first of 100 gives 100, 101 and so on.
  for (int i = 0; i < image->GetDataSize(); ++i) image->GetData()[i] = uint8_t(first + i);
  return image;
}

// Header of a single-image file up to the pixels: kind, bits, count, sides, value.
Bytes Header(uint8_t kind, uint8_t bits, uint16_t width, uint16_t height) {
  // Fourteen bytes: kind and bits, a 32-bit count of 1, the 16-bit sides and a 32-bit zero, all
  // little-endian.
  return test::Concat({{kind, bits}, Le32({1}), Le16({width, height}), Le32({0})});
}

class IgfTest : public ::testing::Test {
 protected:
  std::unique_ptr<ImageData> LoadFile(const std::string& name, const Bytes& contents) {
    return igf.LoadImage(dir.MakeFile(name, test::AsText(contents)));
  }

  test::TestDirectory dir;
  CFormatIGF igf;
};

TEST_F(IgfTest, SavedImagesLoadBackWithTheirFormatAndBytes) {
  struct Case {
    ImageFormat saved, loaded;
    uint8_t kind, bits;
  };
  // A8R8G8B8 is written as kind 1 at 32 bits and loads back as X8R8G8B8 with every byte, alpha
  // included, unchanged; IF_P8 comes out as kind 6, the palette kind.
  for (const Case& c : {Case{IF_P8, IF_P8, 6, 8}, Case{IF_X1R5G5B5, IF_X1R5G5B5, 1, 15},
                        Case{IF_R5G6B5, IF_R5G6B5, 1, 16}, Case{IF_R8G8B8, IF_R8G8B8, 1, 24},
                        Case{IF_X8R8G8B8, IF_X8R8G8B8, 1, 32}, Case{IF_A8R8G8B8, IF_X8R8G8B8, 1, 32}}) {
    const auto image = Counting(3, 2, c.saved);
    const std::string path = dir.PathOf("round.igf");
    ASSERT_TRUE(igf.CanSave(image.get()));
    ASSERT_TRUE(igf.Save(path, image.get(), nullptr)) << c.saved;
    const Bytes file = FileBytes(dir, "round.igf");
    ASSERT_GE(file.size(), 14u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 14), Header(c.kind, c.bits, 3, 2)) << c.saved;

    const auto loaded = igf.LoadImage(path);
    ASSERT_NE(loaded, nullptr) << c.saved;
    EXPECT_EQ(loaded->GetFormat(), c.loaded);
    EXPECT_EQ(loaded->GetWidth(), 3);
    EXPECT_EQ(loaded->GetHeight(), 2);
    EXPECT_EQ(test::AllBytes(*loaded), test::AllBytes(*image)) << c.saved;
  }
}

TEST_F(IgfTest, PaletteImagesRestoreAll256EntriesAndKindOneHasNoPalette) {
  auto image = Counting(2, 2, IF_P8);
  for (int i = 0; i < 256; ++i) image->GetPalette()->SetColor(i, uint8_t(i), uint8_t(255 - i), uint8_t(i / 2));
  ASSERT_TRUE(igf.Save(dir.PathOf("p.igf"), image.get(), nullptr));
  const auto loaded = igf.LoadImage(dir.PathOf("p.igf"));
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(loaded->GetPalette(), nullptr);
  ASSERT_EQ(loaded->GetPalette()->GetCount(), 256u);
  // 768 bytes are the 256 entries at three bytes each.
  EXPECT_EQ(Bytes(loaded->GetPalette()->GetEntries(), loaded->GetPalette()->GetEntries() + 768),
            Bytes(image->GetPalette()->GetEntries(), image->GetPalette()->GetEntries() + 768));

  // Kind 1 at 8 bits loads as IF_P8 without a palette, its two pixel bytes as stored.
  const auto plain = LoadFile("plain.igf", test::Concat({Header(1, 8, 2, 1), {7, 9}}));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetFormat(), IF_P8);
  EXPECT_EQ(plain->GetPalette(), nullptr);
  EXPECT_EQ(test::AllBytes(*plain), (Bytes{7, 9}));
}

TEST_F(IgfTest, ExtraBlocksAreSkippedOnTheWayToThePalette) {
  // The palette block is 769 bytes: one leading byte, then entry 0's red, green and blue at 1 to
  // 3.
  Bytes palette(769, 0);
  palette[1] = 40, palette[2] = 50, palette[3] = 60;
  // Kind 5: the pixel byte 3, a 32-bit extra length of 3 and those 3 bytes, with no palette after
  // them.
  const auto withExtra = LoadFile("extra.igf", test::Concat({Header(5, 8, 1, 1), {3}, Le32({3}), {1, 2, 3}}));
  ASSERT_NE(withExtra, nullptr);
  EXPECT_EQ(withExtra->GetPalette(), nullptr);
  EXPECT_EQ(test::AllBytes(*withExtra), Bytes{3});

  // Kind 7 has both: the 2-byte extra block is passed over before the palette is read.
  const auto both = LoadFile("both.igf", test::Concat({Header(7, 8, 1, 1), {3}, Le32({2}), {9, 9}, palette}));
  ASSERT_NE(both, nullptr);
  ASSERT_NE(both->GetPalette(), nullptr);
  EXPECT_EQ(both->GetPalette()->GetRed(0), 40);
  EXPECT_EQ(both->GetPalette()->GetBlue(0), 60);
  EXPECT_EQ(both->GetPalette()->GetRed(1), 0);
}

TEST_F(IgfTest, SavesNaturalRowsOfAWidePitchedImage) {
  ImageData image;
  // One R5G6B5 pixel takes 2 bytes of a 4-byte row; the 99s are padding that must not reach the
  // file.
  ASSERT_TRUE(image.CreateData(1, 2, IF_R5G6B5, 4));
  test::FillRows(image, {{1, 2, 99, 99}, {3, 4, 99, 99}});
  ASSERT_TRUE(igf.Save(dir.PathOf("pitch.igf"), &image, nullptr));
  EXPECT_EQ(FileBytes(dir, "pitch.igf"), test::Concat({Header(1, 16, 1, 2), {1, 2, 3, 4}}));
}

TEST_F(IgfTest, OtherFormatsAreNotSavedButTheFileIsCreated) {
  // Save gives false for these formats yet leaves an empty file behind, which the check below
  // reads.
  for (ImageFormat format : {IF_P4, IF_P1, IF_A8, IF_A4R4G4B4, IF_A1R5G5B5}) {
    const auto image = Counting(2, 2, format);
    EXPECT_FALSE(igf.CanSave(image.get())) << format;
    EXPECT_FALSE(igf.Save(dir.PathOf("no.igf"), image.get(), nullptr)) << format;
    EXPECT_EQ(FileBytes(dir, "no.igf"), Bytes{});
  }
  // The directory does not exist, so the file cannot be opened.
  EXPECT_FALSE(igf.Save(dir.PathOf("none/x.igf"), Counting(1, 1, IF_P8).get(), nullptr));
}

TEST_F(IgfTest, CanLoadLooksAtTheFirstByteOnly) {
  // CanLoad reads only the first byte, so the .dat name does not matter; kind 8 is not loadable
  // this way.
  for (uint8_t kind : {1, 5, 6, 7}) EXPECT_TRUE(igf.CanLoad(dir.MakeFile("a.dat", test::AsText({kind})))) << int(kind);
  for (uint8_t kind : {0, 2, 8, 0x89}) EXPECT_FALSE(igf.CanLoad(dir.MakeFile("a.dat", test::AsText({kind})))) << int(kind);
  EXPECT_FALSE(igf.CanLoad(dir.MakeFile("empty.igf", "")));
  EXPECT_FALSE(igf.CanLoad(dir.PathOf("missing.igf")));
}

TEST_F(IgfTest, LoadNeedsTheIgfExtensionInAnyCase) {
  const Bytes file = test::Concat({Header(1, 8, 1, 1), {5}});
  // Load, unlike CanLoad, needs the igf extension, matched in any case.
  EXPECT_EQ(LoadFile("picture.dat", file), nullptr);
  EXPECT_NE(LoadFile("picture.IgF", file), nullptr);
  EXPECT_EQ(igf.Load("gf"), nullptr);
}

TEST_F(IgfTest, UnknownKindsAndDepthsGiveAnEmptyImage) {
  // A kind-8 file and a 12-bit depth each load as one frame whose image has no format and no data,
  // and no alpha image.
  for (const Bytes& file : {Bytes{8, 24, 0, 0, 0, 0, 3, 0, 0, 0}, test::Concat({Header(1, 12, 1, 1), {1, 2}})}) {
    const auto result = igf.Load(dir.MakeFile("odd.igf", test::AsText(file)));
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->sequences.size(), 1u);
    ASSERT_EQ(result->sequences[0].frames.size(), 1u);
    EXPECT_EQ(result->sequences[0].frames[0].image->GetFormat(), IF_NONE);
    EXPECT_EQ(result->sequences[0].frames[0].image->GetData(), nullptr);
    EXPECT_EQ(result->sequences[0].frames[0].alpha, nullptr);
  }
}

TEST_F(IgfTest, FilesShorterThanTheirCountsFailWithALogLine) {
  const Bytes palette(769, 0);
  // Each is short at a different count: no kind byte, a partial header, an extra length far beyond
  // the file, a short extra block, and a palette one byte short of 769.
  const std::vector<Bytes> files = {
      {},                                                      // no kind byte
      {1, 8, 1, 0},                                            // header cut short
      test::Concat({Header(5, 8, 1, 1), {0}, Le32({0xFFFFFFF0})}),     // extra block beyond the end
      test::Concat({Header(7, 8, 1, 1), {0}, Le32({2}), {1}}),         // extra block cut short
      test::Concat({Header(6, 8, 1, 1), {0}, Bytes(palette.begin(), palette.end() - 1)}),  // palette cut short
  };
  for (size_t i = 0; i < files.size(); ++i) {
    test::ViewerListener viewer;
    const std::string path = dir.MakeFile("short.igf", test::AsText(files[i]));
    EXPECT_EQ(igf.Load(path), nullptr) << i;
    const Lines lines = viewer.Lines();
    ASSERT_EQ(lines.size(), 1u) << i;
    // rfind from position 0 gives 0 only when the line starts with this prefix.
    EXPECT_EQ(lines[0].rfind("CFormatIGF::Load " + path + " is too short: ", 0), 0u) << lines[0];
  }
}

// Checked from the header, before the picture is allocated: its size against
// the budget, then its pixels against what the file holds.
TEST_F(IgfTest, PicturesAboveTheBudgetOrBeyondTheFileAreRefusedWithALogLine) {
  struct Case {
    const char* name;
    Bytes file;
    std::string message;
  };
  // 2 x 2 at 24 bits needs 12 bytes; 8192 x 8192 at 32 bits needs 268435456; 8192 x 8193 is
  // 67117056 pixels, just above 67108864; and 65535 x 65535 fails the budget before any bytes are
  // counted.
  for (const Case& c :
       {Case{"one pixel byte missing", test::Concat({Header(1, 24, 2, 2), Bytes(11, 0)}),
             "2 x 2 pixels need at least 12 bytes, the file holds 11"},
        Case{"8192 x 8192 at 32 bits in 32 bytes", test::Concat({Header(6, 32, 8192, 8192), Bytes(18, 0)}),
             "8192 x 8192 pixels need at least 268435456 bytes, the file holds 18"},
        Case{"one row above the budget", Header(1, 8, 8192, 8193),
             "8192 x 8193 pixels is too large a picture (at most 67108864 pixels)"},
        Case{"largest", test::Concat({Header(1, 32, 0xFFFF, 0xFFFF), Bytes(16, 0)}),
             "65535 x 65535 pixels is too large a picture (at most 67108864 pixels)"}}) {
    test::ViewerListener viewer;
    const std::string path = dir.MakeFile("picture.igf", test::AsText(c.file));
    EXPECT_EQ(igf.Load(path), nullptr) << c.name;
    // Exactly one error line is expected, in the form ErrorLine builds for the path.
    EXPECT_EQ(viewer.Lines(), test::ErrorLine(path, c.message)) << c.name;
  }
}

TEST_F(IgfTest, OneSequenceIsSavedAsASingleImage) {
  LoadResult result;
  result.sequences.emplace_back().frames.push_back(LoadedFrame{Counting(1, 1, IF_R8G8B8), nullptr});
  EXPECT_FALSE(igf.SaveAnimation("", &result));
  EXPECT_FALSE(igf.SaveAnimation(dir.PathOf("x.igf"), nullptr));
  ASSERT_TRUE(igf.SaveAnimation(dir.PathOf("one.igf"), &result));
  // A single sequence is written as a kind-1 image with no animation header.
  EXPECT_EQ(FileBytes(dir, "one.igf"), test::Concat({Header(1, 24, 1, 1), {1, 2, 3}}));
}

TEST_F(IgfTest, SeveralSequencesAreSavedAsAnAnimationOfTheirFirstFrames) {
  LoadResult result;
  for (uint32_t time : {100u, 250u}) {
    LoadedSequence& sequence = result.sequences.emplace_back();
    sequence.displayTime = time;
    sequence.frames.push_back(LoadedFrame{Counting(1, 1, IF_R5G6B5, uint8_t(time)), nullptr});
    sequence.frames.push_back(LoadedFrame{Counting(1, 1, IF_R5G6B5, 77), nullptr});
  }
  EXPECT_TRUE(igf.CanSaveAnimation(2));
  EXPECT_FALSE(igf.CanSaveAnimation(0));
  ASSERT_TRUE(igf.SaveAnimation(dir.PathOf("anim.igf"), &result));

  const Bytes file = FileBytes(dir, "anim.igf");
  // A 10-byte header, then 18 bytes per frame: a 4-byte float time, a 32-bit zero, the two 16-bit
  // sides, another 32-bit zero and 2 pixel bytes.
  ASSERT_EQ(file.size(), 10u + 2 * 18);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 10), test::Concat({{8, 16}, Le32({2, 3})}));
  float first = 0, second = 0;
  std::memcpy(&first, &file[10], 4);
  std::memcpy(&second, &file[28], 4);
  // Display times of 100 and 250 are stored as 0.1 and 0.25.
  EXPECT_FLOAT_EQ(first, 0.1f);
  EXPECT_FLOAT_EQ(second, 0.25f);
  EXPECT_EQ(Bytes(file.begin() + 14, file.begin() + 28), test::Concat({Le32({0}), Le16({1, 1}), Le32({0}), {100, 101}}));
  // Only the first frames, counting from 100 and 250, are saved; the frames counting from 77 are
  // not.
  EXPECT_EQ(Bytes(file.begin() + 32, file.end()), test::Concat({Le32({0}), Le16({1, 1}), Le32({0}), {250, 251}}));
}

TEST_F(IgfTest, ASequenceWithoutFramesIsRefused) {
  LoadResult result;
  result.sequences.emplace_back().frames.push_back(LoadedFrame{Counting(1, 1, IF_P8), nullptr});
  result.sequences.emplace_back();
  test::ViewerListener viewer;
  EXPECT_FALSE(igf.SaveAnimation(dir.PathOf("gap.igf"), &result));
  // Sequences are counted from 0 in the log line.
  EXPECT_EQ(viewer.Lines(), Lines{"CFormatIGF::SaveAnimation sequence 1 has no image\n"});
}

}  // namespace
}  // namespace corvane
