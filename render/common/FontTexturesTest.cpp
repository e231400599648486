/*
 * Tests CBasicFont::ConvertTextures on FontTestRenderer in three cases: a grid font whose texture
 * is reloaded from its file, the default font whose page is read back from the renderer, and a
 * removed file that makes the conversion give up and keep the old texture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "imaging/FormatTGA.h"
#include "imaging/Format.h"
#include "render/common/FontOperations.h"
#include "render/common/FontTestRenderer.h"
#include "text/TestDirectory.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using test::FontTestRenderer;

// A 32 x 32 grid of white ink in the cell of 'A' on black.
std::string WriteGrid(const test::TestDirectory& dir) {
  ImageData image;
  image.CreateData(32, 32, IF_R8G8B8);
  // One white pixel at (2, 4), three bytes wide in R8G8B8. The 32-pixel image has 2-pixel cells,
  // so this is column 1 of row 2, which is code 32 + 2 * 16 + 1 = 65, 'A'.
  std::memset(image.GetPixelAddress(2, 4), 0xFF, 3);  // cell 1 of row 2
  const std::string path = dir.PathOf("grid.tga");
  CFormatTGA().Save(path, &image, nullptr);
  return path;
}

void ExpectAllLettersOn(const CBasicFont& font, const RenderTexture* texture) {
  for (const auto& [code, letter] : font.Letters()) {
    EXPECT_EQ(letter.section.texture, texture) << int{code};
  }
}

TEST(FontTextures, GridFontIsLoadedAgainInTheNewFormat) {
  test::TestDirectory dir;
  FontTestRenderer renderer;
  CBasicFont* font = LoadGridFont(&renderer, &ImageLoaderRegistry::Instance(), WriteGrid(dir).c_str(), 0, 0);
  const TextureSection before = font->Letters().at('A').section;
  font->ConvertTextures(IF_R5G6B5);
  ASSERT_EQ(renderer.textures.size(), 1u);
  // The old texture was destroyed, leaving only the converted one.
  EXPECT_EQ(renderer.destroyedTextures, 1);
  test::MemoryTexture* converted = renderer.textures[0].get();
  EXPECT_EQ(converted->format, IF_R5G6B5);
  EXPECT_EQ(converted->name, dir.PathOf("grid.tga"));
  ExpectAllLettersOn(*font, converted);
  const TextureSection after = font->Letters().at('A').section;
  EXPECT_EQ(after.x, before.x);
  // A single inked column makes 'A' one pixel wide.
  EXPECT_EQ(after.width, 1);
  EXPECT_EQ(converted->pixels.GetPixel(after.x, after.y) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(FontTextures, DefaultFontIsReadBackFromTheRenderer) {
  FontTestRenderer renderer;
  CBasicFont* font = MakeDefaultFont(&renderer, &ImageLoaderRegistry::Instance());
  // Held by value, because the old texture is destroyed by the conversion.
  const ImageData before = renderer.textures.at(0)->pixels;
  font->ConvertTextures(IF_R5G6B5);
  ASSERT_EQ(renderer.textures.size(), 1u);
  const ImageData& after = renderer.textures[0]->pixels;
  EXPECT_EQ(after.GetFormat(), IF_R5G6B5);
  ExpectAllLettersOn(*font, renderer.textures[0].get());
  // The page is 256 x 256, 16 cells of 16 pixels. It holds only black and white, so the low 24
  // bits are expected to come through R5G6B5 unchanged.
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      ASSERT_EQ(after.GetPixel(x, y) & 0xFFFFFF, before.GetPixel(x, y) & 0xFFFFFF) << x << "," << y;
    }
  }
}

TEST(FontTextures, MissingFileKeepsTheOldTexture) {
  test::TestDirectory dir;
  FontTestRenderer renderer;
  const std::string path = WriteGrid(dir);
  CBasicFont* font = LoadGridFont(&renderer, &ImageLoaderRegistry::Instance(), path.c_str(), 0, 0);
  // Removing the file after loading makes the reload inside ConvertTextures fail.
  std::filesystem::remove(path);
  test::ViewerListener viewer;
  font->ConvertTextures(IF_R5G6B5);
  EXPECT_EQ(viewer.Lines(), std::vector<std::string>{"[Error]Convert: ImageData loading " + path + " failed\n"});
  ASSERT_EQ(renderer.textures.size(), 1u);
  EXPECT_EQ(renderer.destroyedTextures, 0);
  ExpectAllLettersOn(*font, renderer.textures[0].get());
}

}  // namespace
}  // namespace corvane
