// What becomes a texture of the software renderer and comes back out of it:
// palette pictures of every depth, keyed grid fonts, and reading a texture
// into an image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/FormatTGA.h"
#include "render/common/BasicFont.h"
#include "render/soft/SoftWindowTest.h"
#include "text/TestDirectory.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;

using test::WholeSection;

class SoftTextureInputTest : public test::SoftWindowTest {
 protected:
  void SetUp() override {
    SoftWindowTest::SetUp();
    Create();
  }
};

// Palette pictures of 1, 2 and 4 bits become 8-bit palette textures with
// the same colours.
TEST_F(SoftTextureInputTest, SubBytePalettePicturesBecomeTextures) {
  struct Case {
    const char* file;
    uint32_t first, second;  // the colours of the two leftmost pixels
  };
  for (const Case& c : {Case{"grey1.png", 0xFFFFFFFF, 0xFF000000}, Case{"grey2.png", 0xFF000000, 0xFF555555},
                        Case{"grey4.png", 0xFF000000, 0xFF777777}, Case{"palette4.png", 0xFFFF0000, kGreen}}) {
    const std::string path = std::string(CORVANE_PNG_FIXTURES) + "/" + c.file;
    test::ViewerListener viewer;
    RenderTexture* texture = renderer.LoadTexture(path.c_str(), IF_NONE, 0);
    ASSERT_NE(texture, nullptr) << c.file;
    const TextureSection section = WholeSection(texture);
    renderer.FillRect(0, 0, 20, 20, kBlue);
    renderer.RenderTextureSection(0, 0, &section);
    Show();
    EXPECT_EQ(ShownAt(0, 0), c.first) << c.file;
    EXPECT_EQ(ShownAt(1, 0), c.second) << c.file;
    EXPECT_TRUE(viewer.Lines().empty()) << c.file << ": " << viewer.Lines().front();
  }
}

TEST_F(SoftTextureInputTest, LoadTextureSaysWhichConversionFailed) {
  const std::string path = std::string(CORVANE_PNG_FIXTURES) + "/grey8.png";
  test::ViewerListener viewer;
  // Palette indices have no way to alpha values.
  renderer.LoadTexture(path.c_str(), IF_A8, 0);
  const std::vector<std::string> lines = viewer.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("grey8.png: no conversion from format 1 to 8"), std::string::npos) << lines.back();
}

// A grid font whose letters stand on a key colour draws the letters only,
// whatever format its flags make the texture: alpha fonts (0x04) as well.
TEST_F(SoftTextureInputTest, KeyedGridFontDrawsLettersNotBoxes) {
  // 16 x 16 cells of 8 x 8 on magenta (the top eight rows hold codes 32 to
  // 159); "A" (row 2, column 1) is a white bar two pixels wide and four high.
  constexpr uint32_t kKey = 0xFF00FF;
  ImageData grid;
  ASSERT_TRUE(grid.CreateData(128, 128, IF_A8R8G8B8));
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      const bool ink = x >= 8 + 3 && x < 8 + 5 && y >= 16 + 2 && y < 16 + 6;
      *reinterpret_cast<uint32_t*>(grid.GetPixelAddress(x, y)) = 0xFF000000u | (ink ? 0xFFFFFFu : kKey);
    }
  }
  test::TestDirectory dir;
  const std::string opaque = dir.PathOf("grid24.tga"), withAlpha = dir.PathOf("grid32.tga");
  ASSERT_TRUE(CFormatTGA().Save(withAlpha, &grid, nullptr));  // a picture with alpha makes an alpha font
  ASSERT_TRUE(grid.ConvertSelfTo(IF_R8G8B8));
  ASSERT_TRUE(CFormatTGA().Save(opaque, &grid, nullptr));
  struct Case {
    const std::string& path;
    uint32_t flags;
  };
  for (const Case& c : {Case{opaque, 0x00}, Case{opaque, 0x02}, Case{opaque, 0x1E}, Case{withAlpha, 0x00},
                        Case{withAlpha, 0x1E}}) {
    const uint32_t flags = c.flags;
    CBasicFont* font = renderer.LoadFontSquare(c.path.c_str(), flags, kKey);
    ASSERT_NE(font, nullptr);
    renderer.FillRect(0, 0, 40, 40, kBlue);
    renderer.DrawText(font, 10, 10, "A", kGreen);
    Show();
    // The letter's section is its inked columns over the whole cell height.
    for (int y = 10; y < 18; ++y) {
      const uint32_t expected = y >= 12 && y < 16 ? kGreen : kBlue;
      EXPECT_EQ(ShownAt(10, y), expected) << c.path << " flags " << flags << " y " << y;
      EXPECT_EQ(ShownAt(11, y), expected) << c.path << " flags " << flags << " y " << y;
    }
    EXPECT_EQ(ShownAt(12, 13), kBlue) << c.path << " flags " << flags;
    renderer.DestroyFont(font);
    delete font;
  }
}

// An empty image takes the texture's size and format; the texture's alpha
// comes back with its colours.
TEST_F(SoftTextureInputTest, CopyTextureToDataFillsAnEmptyImage) {
  ImageData given;
  ASSERT_TRUE(given.CreateData(2, 1, IF_A8R8G8B8));
  reinterpret_cast<uint32_t*>(given.GetData())[0] = 0x80FF0000;
  reinterpret_cast<uint32_t*>(given.GetData())[1] = 0xFF00FF00;
  RenderTexture* texture = renderer.CreateTextureFromImage(&given);
  ASSERT_NE(texture, nullptr);
  ImageData back;
  ASSERT_TRUE(renderer.CopyTextureToData(texture, &back));
  ASSERT_EQ(back.GetFormat(), IF_A8R8G8B8);
  ASSERT_EQ(back.GetWidth(), 2);
  EXPECT_EQ(back.GetPixel(0, 0), 0x80FF0000u);
  EXPECT_EQ(back.GetPixel(1, 0), 0xFF00FF00u);

  ImageData alphaOnly;
  ASSERT_TRUE(alphaOnly.CreateData(2, 1, IF_A8));
  ASSERT_TRUE(renderer.CopyTextureToData(texture, &alphaOnly));
  EXPECT_EQ(alphaOnly.GetRawPixel(0, 0), 0x80u);
  EXPECT_EQ(alphaOnly.GetRawPixel(1, 0), 0xFFu);
}

}  // namespace
}  // namespace corvane
