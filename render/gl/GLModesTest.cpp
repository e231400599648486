// The mode list's order and the choice of a mode for a request.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "render/gl/GLModes.h"

namespace corvane::gl {
namespace {

TEST(GLModesTest, TheListHoldsEachModeOnceSixteenBitFormatsFirstThenBySize) {
  const std::vector<DisplayMode> listed = SortedUniqueModes({{1024, 768, IF_X8R8G8B8},
                                                             {640, 480, IF_X8R8G8B8},
                                                             {640, 480, IF_R5G6B5},
                                                             {1024, 768, IF_X8R8G8B8},
                                                             {640, 400, IF_X8R8G8B8},
                                                             {800, 600, IF_R5G6B5},
                                                             {640, 480, IF_A1R5G5B5}});
  const std::vector<DisplayMode> expected{{640, 480, IF_A1R5G5B5}, {640, 480, IF_R5G6B5},   {800, 600, IF_R5G6B5},
                                          {640, 400, IF_X8R8G8B8}, {640, 480, IF_X8R8G8B8}, {1024, 768, IF_X8R8G8B8}};
  EXPECT_EQ(listed, expected);
}

TEST(GLModesTest, AModeServesARequestByItsSizeAndFormat) {
  struct Case {
    std::vector<DisplayMode> modes;
    int width, height, depth;
    bool windowed;
    std::optional<DisplayMode> chosen;
  };
  const std::vector<DisplayMode> desktop{{640, 480, IF_R5G6B5}, {640, 480, IF_X8R8G8B8}, {1280, 1024, IF_X8R8G8B8}};
  const Case cases[] = {
      // 5-6-5 only for a 16-bit request; the 32-bit mode serves the others.
      {desktop, 640, 480, 16, false, DisplayMode{640, 480, IF_R5G6B5}},
      {desktop, 640, 480, 32, false, DisplayMode{640, 480, IF_X8R8G8B8}},
      {desktop, 640, 480, 24, false, DisplayMode{640, 480, IF_X8R8G8B8}},
      // Fullscreen needs a mode at least as large; windowed takes the first.
      {desktop, 1234, 567, 32, false, DisplayMode{1280, 1024, IF_X8R8G8B8}},
      {desktop, 1300, 480, 32, false, std::nullopt},
      {desktop, 1234, 567, 16, true, DisplayMode{640, 480, IF_R5G6B5}},
      // 24-bit modes serve 24 and 32 bits only.
      {{{640, 480, IF_R8G8B8}}, 640, 480, 32, false, DisplayMode{640, 480, IF_R8G8B8}},
      {{{640, 480, IF_R8G8B8}}, 640, 480, 16, false, std::nullopt},
      // 15-bit modes serve every depth.
      {{{640, 480, IF_X1R5G5B5}}, 640, 480, 32, false, DisplayMode{640, 480, IF_X1R5G5B5}},
      {{}, 640, 480, 32, true, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<DisplayMode> chosen = ChooseMode(c.modes, c.width, c.height, c.depth, c.windowed);
    ASSERT_EQ(chosen.has_value(), c.chosen.has_value()) << c.width << "x" << c.height << "x" << c.depth;
    if (chosen) EXPECT_EQ(*chosen, *c.chosen) << c.width << "x" << c.height << "x" << c.depth;
  }
}

}  // namespace
}  // namespace corvane::gl
