// Every section operation as the one draw it makes, read from a recording
// renderer.
#include "render/common/SectionRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "render/common/TiledImage.h"
#include "tests/support/RecordingRenderer.h"

namespace corvane {
namespace {

using Geometry = SectionDraw::Geometry;
using Blend = SectionDraw::Blend;

// The sections are told apart by their x.
const TextureSection kSection{nullptr, 3, 4, 11, 0};
const TextureSection kMask{nullptr, 5, 6, 22, 0};

// Flattens every SectionDraw member into one tuple, so a single EXPECT_EQ compares them all and
// prints every field on a mismatch. Pointers become the pointee's x (kSection 11, kMask 22), and a
// null pointer becomes -1. colorKey stays an optional, so an empty key and a key of 0 compare
// unequal.
auto Fields(const SectionDraw& draw) {
  return std::tuple(draw.section ? draw.section->x : -1, draw.x, draw.y, draw.geometry, draw.blend, draw.color,
                    draw.colorKey, draw.alpha, draw.angle, draw.zoomX, draw.zoomY, draw.mask ? draw.mask->x : -1,
                    draw.maskX, draw.maskY, draw.silhouette.x, draw.silhouette.y, draw.silhouette.width,
                    draw.silhouette.height);
}

// `expected` is aggregate-initialised in SectionDraw's member order. The fields left off the end
// keep their defaults, so a case has to spell out the earlier ones to reach a later field.
struct Case {
  const char* what;
  std::function<void(IRenderer2d&)> call;
  SectionDraw expected;
};

// The Masked and Silhouette cases repeat the defaults 255, 0, 1, 1 only to get positionally to
// mask, maskX, maskY and the silhouette area.
TEST(SectionRenderer, EveryOperationMakesItsDraw) {
  const TextureSection* s = &kSection;
  const TextureSection* m = &kMask;
  constexpr uint32_t none = SectionDraw::Uncoloured;
  const Case cases[] = {
      {"plain", [s](IRenderer2d& r) { r.RenderTextureSection(1, 2, s); }, {s, 1, 2}},
      {"colourised", [s](IRenderer2d& r) { r.RenderTextureSectionColorized(1, 2, s, 0x80112233); },
       {s, 1, 2, Geometry::Straight, Blend::Copy, 0x80112233}},
      {"alpha", [s](IRenderer2d& r) { r.RenderTextureSectionAlpha(1, 2, s, 77); },
       {s, 1, 2, Geometry::Straight, Blend::Alpha, none, {}, 77}},
      {"blended by its alpha", [s](IRenderer2d& r) { r.RenderTextureSectionBlended(1, 2, s, 0x80112233); },
       {s, 1, 2, Geometry::Straight, Blend::TextureAlpha, 0x80112233}},
      {"keyed, the flag unused", [s](IRenderer2d& r) { r.RenderTextureSectionColorKeyed(1, 2, s, 0xFF00FF, 7); },
       {s, 1, 2, Geometry::Straight, Blend::Copy, none, 0xFF00FF}},
      {"keyed colourised",
       [s](IRenderer2d& r) { r.RenderTextureSectionColorKeyedColorized(1, 2, s, 0xFF00FF, 0x80112233, 7); },
       {s, 1, 2, Geometry::Straight, Blend::Copy, 0x80112233, 0xFF00FF}},
      {"keyed blended: the colour's alpha only",
       [s](IRenderer2d& r) { r.RenderTextureSectionColorKeyedBlended(1, 2, s, 0x80112233, 0xFF00FF); },
       {s, 1, 2, Geometry::Straight, Blend::Alpha, none, 0xFF00FF, 0x80}},
      {"mirrored", [s](IRenderer2d& r) { r.RenderTextureSectionMirrored(1, 2, s); }, {s, 1, 2, Geometry::Mirrored}},
      {"flipped", [s](IRenderer2d& r) { r.RenderTextureSectionFlipped(1, 2, s); }, {s, 1, 2, Geometry::Flipped}},
      {"rotated", [s](IRenderer2d& r) { r.RenderTextureSectionRotatedZoomed(1, 2, s, 30, 2, 3); },
       {s, 1, 2, Geometry::RotatedZoomed, Blend::Copy, none, {}, 255, 30, 2, 3}},
      {"rotated colourised",
       [s](IRenderer2d& r) { r.RenderTextureSectionRotatedZoomedColorized(1, 2, s, 0x80112233, 30, 2, 3); },
       {s, 1, 2, Geometry::RotatedZoomed, Blend::Copy, 0x80112233, {}, 255, 30, 2, 3}},
      {"rotated keyed",
       [s](IRenderer2d& r) { r.RenderTextureSectionRotatedZoomedColorKeyed(1, 2, s, 30, 2, 3, 0xFF00FF); },
       {s, 1, 2, Geometry::RotatedZoomed, Blend::Copy, none, 0xFF00FF, 255, 30, 2, 3}},
      {"rotated keyed colourised",
       [s](IRenderer2d& r) {
         r.RenderTextureSectionRotatedZoomedColorKeyedColorized(1, 2, s, 30, 2, 3, 0xFF00FF, 0x80112233);
       },
       {s, 1, 2, Geometry::RotatedZoomed, Blend::Copy, 0x80112233, 0xFF00FF, 255, 30, 2, 3}},
      {"additive", [s](IRenderer2d& r) { r.RenderTextureSectionAdditive(1, 2, s); },
       {s, 1, 2, Geometry::Straight, Blend::Additive}},
      {"additive keyed: the key before the section",
       [s](IRenderer2d& r) { r.RenderTextureSectionAdditiveColorKeyed(1, 2, 0xFF00FF, s, 0x80112233); },
       {s, 1, 2, Geometry::Straight, Blend::Additive, 0x80112233, 0xFF00FF}},
      {"additive rotated keyed",
       [s](IRenderer2d& r) {
         r.RenderTextureSectionAdditiveRotatedZoomedColorKeyed(1, 2, 30, 2, 3, 0xFF00FF, s, 0x80112233);
       },
       {s, 1, 2, Geometry::RotatedZoomed, Blend::Additive, 0x80112233, 0xFF00FF, 255, 30, 2, 3}},
      {"masked, the last argument unused",
       [s, m](IRenderer2d& r) { r.RenderTextureSectionMasked(1, 2, s, 8, 9, m, 0x80112233, 7); },
       {s, 1, 2, Geometry::Straight, Blend::Masked, 0x80112233, {}, 255, 0, 1, 1, m, 8, 9}},
      {"silhouette: the section at its own place",
       [s](IRenderer2d& r) { r.RenderTextureSectionSilhouette(1, 2, 30, 40, 8, 9, s, 0x80112233, 0xFF00FF); },
       {s, 8, 9, Geometry::Straight, Blend::Silhouette, 0x80112233, 0xFF00FF, 255, 0, 1, 1, nullptr, 0, 0,
        {1, 2, 30, 40}}},
      {"no section", [](IRenderer2d& r) { r.RenderTextureSectionColorized(1, 2, nullptr, 0x80112233); },
       {nullptr, 1, 2, Geometry::Straight, Blend::Copy, 0x80112233}},
  };
  // Each case gets a fresh renderer, so draws do not carry over between cases. If one count is
  // wrong, ASSERT_EQ ends the whole test and the remaining cases are not run.
  for (const Case& c : cases) {
    test::RecordingRenderer renderer;
    c.call(renderer);
    ASSERT_EQ(renderer.draws.size(), 1u) << c.what;
    EXPECT_EQ(Fields(renderer.draws[0]), Fields(c.expected)) << c.what;
  }
}

// Tiles are column-major: tile (column, row) is sections[column * rows + row].
TEST(SectionRenderer, TiledImagesDrawEveryTileAtItsPlace) {
  // Each of the four sections has a distinct x (its index), so Fields can tell which tile each
  // draw carries.
  TiledImage image;
  image.columns = 2;
  image.rows = 2;
  for (int index = 0; index < 4; ++index) image.sections.push_back(TextureSection{nullptr, 1, 1, index, 0});
  struct Tiled {
    const char* what;
    std::function<void(IRenderer2d&)> call;
    SectionDraw tile;  // what every tile draw holds beside section and place
  };
  // Each template holds only the fields the operation sets; section and place are filled in per
  // tile below.
  const Tiled cases[] = {
      {"plain", [&image](IRenderer2d& r) { r.RenderTiledImage(10, 20, &image); }, {}},
      {"colourised", [&image](IRenderer2d& r) { r.RenderTiledImageColorized(10, 20, &image, 0x80112233); },
       {nullptr, 0, 0, Geometry::Straight, Blend::Copy, 0x80112233}},
      {"alpha", [&image](IRenderer2d& r) { r.RenderTiledImageAlpha(10, 20, &image, 77); },
       {nullptr, 0, 0, Geometry::Straight, Blend::Alpha, SectionDraw::Uncoloured, {}, 77}},
  };
  // The expected places are in index order. Index 1 is column 0, row 1, so only y moves, by 256;
  // index 2 is column 1, so x moves by 256.
  const int places[][2] = {{10, 20}, {10, 276}, {266, 20}, {266, 276}};
  for (const Tiled& c : cases) {
    test::RecordingRenderer renderer;
    c.call(renderer);
    // The draws must come in section order, since draw N is checked against sections[N].
    ASSERT_EQ(renderer.draws.size(), 4u) << c.what;
    for (int index = 0; index < 4; ++index) {
      SectionDraw expected = c.tile;
      expected.section = &image.sections[index];
      expected.x = places[index][0];
      expected.y = places[index][1];
      EXPECT_EQ(Fields(renderer.draws[index]), Fields(expected)) << c.what << " tile " << index;
    }
  }
  // A null tiled image makes no draw at all, unlike a null section, which the "no section" case
  // shows still produces one.
  test::RecordingRenderer renderer;
  renderer.RenderTiledImage(0, 0, nullptr);
  EXPECT_TRUE(renderer.draws.empty());
}

}  // namespace
}  // namespace corvane
