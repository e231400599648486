#include "tools/ShipIcon.h"

#include <gtest/gtest.h>

namespace stackraid::tools {
namespace {

// A 4 x 4 grey block: a white top-left pixel (the bevel's light), the rest
// at 128.
corvane::ImageData Block() {
  corvane::ImageData block;
  block.CreateData(4, 4, corvane::IF_A8R8G8B8);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      *reinterpret_cast<uint32_t*>(block.GetPixelAddress(x, y)) = x == 0 && y == 0 ? 0xFFFFFFFFu : 0xFF808080u;
  return block;
}

TEST(ShipIconTest, TheBlocksFillTheSquareCentredAndShaded) {
  // Two cells side by side far from the grid's corner: 8 pixels each in a
  // 16-pixel icon, on rows 4 to 11.
  const CustomShip ship{{{BlockKind::Normal, 0xFFFF0000u, 2, 3}, {BlockKind::Cannon1, 0xFF0000FFu, 3, 3}}};
  corvane::ImageData icon;
  ASSERT_TRUE(DrawShipIcon(ship, Block(), 4, 16, icon));
  ASSERT_EQ(icon.GetWidth(), 16);
  ASSERT_EQ(icon.GetHeight(), 16);
  struct Case {
    int x, y;
    uint32_t pixel;
  };
  const Case cases[] = {
      {0, 4, 0xFFFF0000u},  {1, 5, 0xFFFF0000u},  // the red block's light corner (2 x 2 of the sprite's pixel)
      {2, 4, 0xFF800000u},  {7, 11, 0xFF800000u},  // its face, shaded
      {8, 4, 0xFF0000FFu},  {15, 11, 0xFF000080u},  // the blue block
      {0, 0, 0u},           {15, 3, 0u},           {0, 12, 0u}, {15, 15, 0u},  // transparent above and below
  };
  for (const Case& c : cases) EXPECT_EQ(icon.GetPixel(c.x, c.y), c.pixel) << c.x << "," << c.y;
}

TEST(ShipIconTest, RefusesWhatCannotBeDrawn) {
  const CustomShip ship{{{BlockKind::Normal, 0xFFFF0000u, 0, 0}}};
  corvane::ImageData icon;
  EXPECT_FALSE(DrawShipIcon(CustomShip{}, Block(), 4, 16, icon)) << "no cells";
  EXPECT_FALSE(DrawShipIcon(ship, Block(), 4, 0, icon)) << "no size";
  EXPECT_FALSE(DrawShipIcon(ship, Block(), 8, 16, icon)) << "sprite larger than the picture";
}

}  // namespace
}  // namespace stackraid::tools
