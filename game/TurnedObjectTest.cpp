// A turned object drawn with the game's own block drawing through the
// software renderer: each block turns with the object, so the picture stays
// one solid piece with straight edges at any angle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Angles.h"
#include "base/ServiceRegistry.h"
#include "game/BlockDrawing.h"
#include "game/GameObject.h"
#include "platform/Window.h"
#include "render/soft/SoftRenderClass.h"

namespace stackraid {
namespace {

// Every block section is the whole of one white square texture.
class SquareSections final : public SectionSource {
 public:
  explicit SquareSections(corvane::RenderTexture* texture) : texture_(texture) {}
  corvane::TextureSection Section(const std::string&) const override {
    corvane::TextureSection section;
    section.texture = texture_;
    section.width = texture_->allocatedWidth;
    section.height = texture_->allocatedHeight;
    return section;
  }

 private:
  corvane::RenderTexture* texture_;
};

class TurnedObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = platform::CreateAppWindow("Turned", 640, 480, platform::style::Visible,
                                                platform::DefWindowProc, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(renderer.Create(640, 480, 32, window, false, &environment));
  }
  void TearDown() override {
    renderer.Destroy();
    platform::DestroyAppWindow(window);
  }
  corvane::RenderTexture* WhiteSquare(int side) {
    corvane::ImageData white;
    EXPECT_TRUE(white.CreateData(side, side, corvane::IF_X8R8G8B8));
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) *reinterpret_cast<uint32_t*>(white.GetPixelAddress(x, y)) = 0xFFFFFF;
    }
    return renderer.CreateTextureFromImage(&white);
  }
  bool Lit(int x, int y) const { return (renderer.Page().GetPixel(x, y) & 0xFFFFFF) != 0; }

  platform::Window* window = nullptr;
  corvane::ServiceRegistry environment;
  corvane::CSoftRenderClass renderer;
};

// A 7 x 3 grid of blocks, as a definition file makes them (one cell every
// `spacing` pixels), drawn at several angles. Block positions turn by the
// object's angle and each block is drawn at minus that angle, which the
// renderer turns the same way: the drawing must be the turned rectangle of
// the whole grid, give or take a pixel at its edges.
TEST_F(TurnedObjectTest, TurnedObjectStaysWholeWithStraightEdges) {
  struct Case {
    BlockSize size;
    int side, spacing;
  };
  for (const Case& c : {Case{BlockSize::Tiny, 8, 6}, Case{BlockSize::Small, 16, 12}}) {
    const SquareSections sections(WhiteSquare(c.side));
    GameObject object;
    for (int row = -1; row <= 1; ++row) {
      for (int column = -3; column <= 3; ++column) {
        object.blocks.emplace_back(static_cast<float>(column * c.spacing), static_cast<float>(row * c.spacing),
                                   0xFFFFFFFFu, c.size);
      }
    }
    object.MoveTo(320, 240);
    // Block centres land at the truncated position plus half a block: on
    // average half a pixel up and left of the exact one.
    const double centreX = 320 + c.side / 2 - 0.5, centreY = 240 + c.side / 2 - 0.5;
    const double halfLength = 3 * c.spacing + c.side / 2.0, halfHeight = c.spacing + c.side / 2.0;
    for (float angle : {20.0f, 30.0f, 60.0f, 110.0f, 200.0f, 335.0f}) {
      object.angle = angle;
      renderer.FillRect(0, 0, 640, 480, 0xFF000000);
      DrawObject(renderer, sections, object);
      const double radians = angle * corvane::RadiansPerDegree;
      const double ux = std::cos(radians), uy = std::sin(radians);
      int holes = 0, outside = 0;
      for (int y = 140; y < 340; ++y) {
        for (int x = 220; x < 420; ++x) {
          const double dx = x + 0.5 - centreX, dy = y + 0.5 - centreY;
          const double along = std::fabs(dx * ux + dy * uy), across = std::fabs(-dx * uy + dy * ux);
          const bool lit = Lit(x, y);
          if (!lit && along < halfLength - 1.0 && across < halfHeight - 1.0) ++holes;
          if (lit && (along > halfLength + 1.0 || across > halfHeight + 1.0)) ++outside;
        }
      }
      EXPECT_EQ(holes, 0) << "spacing " << c.spacing << " angle " << angle;
      EXPECT_EQ(outside, 0) << "spacing " << c.spacing << " angle " << angle;
    }
  }
}

}  // namespace
}  // namespace stackraid
