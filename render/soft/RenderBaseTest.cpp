// The shared renderer base through the software renderer, without a window:
// the texture and font lists and the origin.
#include <gtest/gtest.h>

#include "render/common/BasicFont.h"
#include "render/soft/SoftRenderClass.h"
#include "render/soft/SoftTexture.h"

namespace corvane {
namespace {

TEST(RenderBaseTest, DestroyTextureTouchesOnlyItsOwnTextures) {
  CSoftRenderClass renderer;
  RenderTexture* first = renderer.CreateTexture(1, 1, IF_P8);
  RenderTexture* second = renderer.CreateTexture(1, 1, IF_A8);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  SoftTexture foreign;
  // A texture the renderer did not create is not in its list, and destroying it leaves the list as
  // it was.
  renderer.DestroyTexture(&foreign);
  EXPECT_EQ(renderer.Textures(), (std::vector<RenderTexture*>{first, second}));
  renderer.DestroyTexture(first);
  // Removing the first texture keeps the remaining ones in the order they were made.
  EXPECT_EQ(renderer.Textures(), (std::vector<RenderTexture*>{second}));
  renderer.DestroyAllTextures();
  EXPECT_TRUE(renderer.Textures().empty());
}

TEST(RenderBaseTest, DestroyFontForgetsTheFontWithoutDeletingIt) {
  CSoftRenderClass renderer;
  CBasicFont* font = renderer.CreateDefaultFont();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(renderer.Fonts(), (std::vector<CBasicFont*>{font}));
  // DestroyFont only takes the font off the list; the font still measures text afterwards, so the
  // caller deletes it.
  renderer.DestroyFont(font);
  EXPECT_TRUE(renderer.Fonts().empty());
  EXPECT_GT(font->TextWidth("A"), 0);  // still alive: its owner deletes it
  delete font;
}

TEST(RenderBaseTest, OriginIsKeptAndHandedOut) {
  CSoftRenderClass renderer;
  Point read{5, 5};
  // GetOrigin writes into the given point and returns that same pointer; a new renderer's origin
  // overwrites the 5s with 0.
  EXPECT_EQ(renderer.GetOrigin(&read), &read);
  EXPECT_EQ(read.x, 0);
  const Point origin{-3, 7};
  renderer.SetOrigin(&origin);
  renderer.GetOrigin(&read);
  EXPECT_EQ(read.x, -3);
  EXPECT_EQ(read.y, 7);
}

TEST(RenderBaseTest, SoftTexturesTakeTheEightFormatsOnly) {
  CSoftRenderClass renderer;
  // Every format number from 0 to 13 is checked, and IsTextureFormatSupported and CreateTexture
  // must agree that only 1 to 8 are accepted.
  for (int format = 0; format <= 13; ++format) {
    const bool supported = format >= 1 && format <= 8;
    EXPECT_EQ(renderer.IsTextureFormatSupported(static_cast<ImageFormat>(format)), supported) << format;
    EXPECT_EQ(renderer.CreateTexture(2, 2, static_cast<ImageFormat>(format)) != nullptr, supported) << format;
  }
}

}  // namespace
}  // namespace corvane
