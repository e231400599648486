/*
 * Checks Image and Animation: row sizes per depth, the depth chosen for each ImageData format,
 * copying rows out of a pitched source, refusals, copies, Reset and the byte layout that Save
 * writes. Failing calls are checked by the exact log lines a ViewerListener collects, so message
 * text is part of what these tests pin down.
 */
#include "imaging/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "imaging/Animation.h"
#include "imaging/ImageData.h"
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

Bytes PixelsOf(const Image& image) { return Bytes(image.GetData(), image.GetData() + image.GetDataSize()); }

// A 2 x 1 image of depth 16 holding the bytes 1, 2, 3, 4, value 0x11223344.
Image SmallImage() {
  Image image;
  // Arguments are width, height, depth, flags and value, as the flags and value checks in
  // RowBytesFollowTheDepth show; two pixels at depth 16 take the four bytes copied next.
  image.Create(2, 1, 16, 0, 0x11223344);
  const Bytes pixels{1, 2, 3, 4};
  std::copy(pixels.begin(), pixels.end(), image.GetData());
  return image;
}

TEST(ImageTest, RowBytesFollowTheDepth) {
  struct Case {
    uint32_t width, depth, rowBytes;
  };
  // Sub-byte depths round up to whole bytes: 3 x 4 bits = 12 bits gives 2 and 7 x 2 = 14 bits
  // gives 2, while depth 15 still takes 2 bytes per pixel, so 5 pixels give 10.
  for (const Case& c : {Case{3, 4, 2}, Case{5, 15, 10}, Case{5, 16, 10}, Case{9, 1, 2}, Case{7, 2, 2},
                        Case{4, 24, 12}, Case{3, 32, 12}, Case{3, 8, 3}}) {
    EXPECT_EQ(Image::RowBytes(c.width, c.depth), c.rowBytes) << c.width << " x " << c.depth;
  }
  Image image;
  // Two rows of 2 bytes make 4 bytes, all zero after Create.
  ASSERT_TRUE(image.Create(3, 2, 4, 7, 9));
  EXPECT_EQ(image.GetDataSize(), 4u);
  EXPECT_EQ(PixelsOf(image), Bytes(4, 0));
  EXPECT_EQ(image.GetFlags(), 7u);
  EXPECT_EQ(image.GetValue(), 9u);
}

TEST(ImageTest, GetFaktorGivesBytesPerPixelAndLogsOtherDepths) {
  test::ViewerListener viewer;
  EXPECT_EQ(Image::GetFaktor(8), 1u);
  EXPECT_EQ(Image::GetFaktor(15), 2u);
  EXPECT_EQ(Image::GetFaktor(16), 2u);
  EXPECT_EQ(Image::GetFaktor(24), 3u);
  EXPECT_EQ(Image::GetFaktor(32), 4u);
  EXPECT_TRUE(viewer.Lines().empty());
  // Depth 4 has no whole byte count, so it gives 0 and is the only call here that logs.
  EXPECT_EQ(Image::GetFaktor(4), 0u);
  EXPECT_EQ(viewer.Lines(), Lines{"Fehler: Image.GetFaktor Unsupported Format 4.\n"});
}

TEST(ImageTest, BuildsFromImageDataWithTheFormatsDepth) {
  struct Case {
    ImageFormat format;
    uint8_t depth;
  };
  for (const Case& c : {Case{IF_X1R5G5B5, 15}, Case{IF_A1R5G5B5, 16}, Case{IF_R5G6B5, 16}, Case{IF_P8, 8},
                        Case{IF_A8, 8}, Case{IF_R8G8B8, 24}, Case{IF_A8R8G8B8, 32}, Case{IF_P1, 1},
                        Case{IF_P2, 2}, Case{IF_P4, 4}}) {
    ImageData source;
    ASSERT_TRUE(source.CreateData(5, 2, c.format));
    // Distinct byte values make any misplaced or dropped byte show in the comparison.
    for (int i = 0; i < source.GetDataSize(); ++i) source.GetData()[i] = uint8_t(i + 1);
    const Image image(source);
    EXPECT_EQ(image.GetDepth(), c.depth) << c.format;
    EXPECT_EQ(image.GetWidth(), 5);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_EQ(PixelsOf(image), test::AllBytes(source)) << c.format;
  }
}

TEST(ImageTest, CopiesOnlyTheRowsOfAWidePitchedSource) {
  ImageData source;
  // Pitch 8 against a natural row of 2 x 3 = 6 bytes leaves two 99 padding bytes per row, which
  // the copy must drop.
  ASSERT_TRUE(source.CreateData(2, 2, IF_R8G8B8, 8));
  test::FillRows(source, {{1, 2, 3, 4, 5, 6, 99, 99}, {7, 8, 9, 10, 11, 12, 99, 99}});
  const Image image(source);
  EXPECT_EQ(PixelsOf(image), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(ImageTest, RefusesOtherFormatsAndOversizedSourcesLeavingItEmpty) {
  test::ViewerListener viewer;
  ImageData source;
  ASSERT_TRUE(source.CreateData(2, 2, IF_A4R4G4B4));
  const Image image(source);
  EXPECT_EQ(image.GetData(), nullptr);
  EXPECT_EQ(image.GetWidth(), 0);
  EXPECT_EQ(viewer.Lines(), Lines{"Cannot create image from ImageData Format 9\n\n"});

  ImageData wide;
  // The size check at the end shows this refusal adds no log line.
  ASSERT_TRUE(wide.CreateData(70000, 1, IF_P8));
  const Image tooWide(wide);
  EXPECT_EQ(tooWide.GetData(), nullptr);
  EXPECT_EQ(viewer.Lines().size(), 1u);
}

TEST(ImageTest, CopyTakesFieldsPixelsAndExtraBlock) {
  Image image = SmallImage();
  image.SetExtra("xyz", 3);
  const Image copy(image);
  EXPECT_EQ(copy.GetWidth(), 2);
  EXPECT_EQ(copy.GetDepth(), 16);
  EXPECT_EQ(copy.GetValue(), 0x11223344u);
  EXPECT_EQ(PixelsOf(copy), (Bytes{1, 2, 3, 4}));
  ASSERT_EQ(copy.GetExtraSize(), 3u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(copy.GetExtra()), 3), "xyz");
  // The copy owns its own pixel buffer.
  EXPECT_NE(copy.GetData(), image.GetData());

  test::ViewerListener viewer;
  const Image empty;
  const Image emptyCopy(empty);
  EXPECT_EQ(emptyCopy.GetData(), nullptr);
  EXPECT_EQ(viewer.Lines(), Lines{"Fehler: Image::Image( const Image& image ): image.GetData()==NULL!\n"});
}

TEST(ImageTest, ResetZeroesEverything) {
  Image image = SmallImage();
  image.SetExtra("ab", 2);
  image.Reset();
  EXPECT_EQ(image.GetData(), nullptr);
  EXPECT_EQ(image.GetExtra(), nullptr);
  EXPECT_EQ(image.GetExtraSize(), 0u);
  EXPECT_EQ(image.GetWidth() + image.GetHeight() + image.GetDepth(), 0);
  EXPECT_EQ(image.GetValue(), 0u);
}

TEST(ImageTest, SaveWritesTheKindForExtraBlockAndPalette) {
  test::TestDirectory dir;
  Image image = SmallImage();
  image.SetExtra("xy", 2);
  Palette palette;
  palette.Create(2);
  palette.SetColor(1, 10, 20, 30);

  // Body: depth byte, a 32-bit word, width and height as 16-bit words, the value, then the pixels;
  // the leading kind byte is 1 plain, 5 with extra, 6 with palette and 7 with both.
  const Bytes body = test::Concat({{16}, Le32({1}), Le16({2, 1}), Le32({0x11223344}), {1, 2, 3, 4}});
  const Bytes extra = test::Concat({Le32({2}), {'x', 'y'}});
  // The palette block is one leading byte then 256 entries of three bytes, so entry 1 sits at
  // offsets 4 to 6.
  Bytes paletteBlock(769, 0);
  paletteBlock[4] = 10, paletteBlock[5] = 20, paletteBlock[6] = 30;

  struct Case {
    bool withExtra;
    const Palette* palette;
    Bytes expected;
  };
  for (const Case& c : {Case{false, nullptr, test::Concat({{1}, body})}, Case{true, nullptr, test::Concat({{5}, body, extra})},
                        Case{false, &palette, test::Concat({{6}, body, paletteBlock})},
                        Case{true, &palette, test::Concat({{7}, body, extra, paletteBlock})}}) {
    // Each case overwrites the same file.
    ASSERT_TRUE(image.Save(dir.PathOf("image.igf"), c.withExtra, c.palette));
    EXPECT_EQ(FileBytes(dir, "image.igf"), c.expected) << c.withExtra << " " << (c.palette != nullptr);
  }
}

TEST(ImageTest, SaveFailuresAreLogged) {
  test::TestDirectory dir;
  test::ViewerListener viewer;
  const std::string path = dir.PathOf("missing/image.igf");
  // Saving into a directory that does not exist, saving at a null target and saving an animation
  // there each fail with one log line, in call order.
  EXPECT_FALSE(SmallImage().Save(path, false, nullptr));
  EXPECT_FALSE(SmallImage().SaveAt(nullptr));
  Animation animation;
  EXPECT_FALSE(animation.Save(path));
  EXPECT_EQ(viewer.Lines(), (Lines{"Fehler: Image.Save Could'nt save " + path + ".\n",
                                   "Fehler: Image.SaveAt Could'nt save Image.\n",
                                   "Fehler: Animation.Save Could'nt save " + path + ".\n"}));
}

TEST(ImageAnimationTest, TakesFramesAndClearResetsEverything) {
  Animation animation(3);
  // A null frame is refused and not added.
  EXPECT_FALSE(animation.AddFrame(nullptr, 1.0f));
  EXPECT_TRUE(animation.AddFrame(std::make_unique<Image>(SmallImage()), 0.5f));
  ASSERT_EQ(animation.GetFrames().size(), 1u);
  EXPECT_EQ(animation.GetFrames()[0].time, 0.5f);
  EXPECT_EQ(animation.GetMode(), 3u);
  // Clear resets the mode and current index too, not just the frames.
  animation.Clear();
  EXPECT_TRUE(animation.GetFrames().empty());
  EXPECT_EQ(animation.GetMode(), 0u);
  EXPECT_EQ(animation.GetCurrent(), 0u);
}

TEST(ImageAnimationTest, SaveWritesHeaderThenEachFrame) {
  test::TestDirectory dir;
  Animation empty(3);
  ASSERT_TRUE(empty.Save(dir.PathOf("empty.igf")));
  // An empty animation writes 8 and 0, then frame count 0 and mode 3 as 32-bit words.
  EXPECT_EQ(FileBytes(dir, "empty.igf"), test::Concat({{8, 0}, Le32({0, 3})}));

  Animation animation(7);
  Image second = SmallImage();
  second.SetValue(5);
  animation.AddFrame(std::make_unique<Image>(SmallImage()), 0.25f);
  animation.AddFrame(std::make_unique<Image>(second), 1.0f);
  ASSERT_TRUE(animation.Save(dir.PathOf("two.igf")));
  // Each frame starts with its time as IEEE float bits (0x3E800000 is 0.25, 0x3F800000 is 1.0) and
  // a zero word, then width, height, value and pixels; the header's second byte is 16 here against
  // 0 when empty.
  EXPECT_EQ(FileBytes(dir, "two.igf"),
            test::Concat({{8, 16}, Le32({2, 7}), Le32({0x3E800000, 0}), Le16({2, 1}), Le32({0x11223344}), {1, 2, 3, 4},
                  Le32({0x3F800000, 0}), Le16({2, 1}), Le32({5}), {1, 2, 3, 4}}));
}

}  // namespace
}  // namespace corvane
