// Breaking captions into lines and placing text by its alignment.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/GuiMessage.h"
#include "gui/TextLayout.h"
#include "render/common/BasicFont.h"

namespace corvane {
namespace {

// Every character 6 pixels wide (spacing included), lines 10 high.
class FixedFont : public CBasicFont {
 public:
  FixedFont() : CBasicFont(nullptr, nullptr) {}
  int TextWidth(const char* text) override { return 6 * static_cast<int>(std::strlen(text)); }
  int TextHeight(const char*) override { return 10; }
};

TEST(TextLayoutTest, BreaksAtLineFeedsAndWrapsWordsToTheWidth) {
  FixedFont font;
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 100, {}},
      {"one two three", 100, {"one two three"}},
      {"one two three", 42, {"one two", "three"}},
      {"one two three", 40, {"one", "two", "three"}},
      {"first\nsecond line", 1000, {"first", "second line"}},
      {"a\n\nb", 1000, {"a", "", "b"}},
      // A word wider than the width stands alone; no width at all still ends.
      {"tiny enormousword x", 30, {"tiny", "enormousword", "x"}},
      {"a b", 0, {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(BreakIntoLines(&font, c.text, c.width), c.lines) << c.text << " " << c.width;
  EXPECT_EQ(BreakIntoLines(nullptr, "no font\nhere", 1), (std::vector<std::string>{"no font", "here"}));
}

TEST(TextLayoutTest, PlacesTextByTheAlignmentBits) {
  const Rect rect{10, 20, 110, 70};  // 100 x 50
  struct Case {
    uint32_t alignment;
    Point at;
  };
  const Case cases[] = {
      {gui_align::Left | gui_align::Top, {10, 20}},
      {1, {10, 20}},  // bit 0 alone is left
      {gui_align::Right, {70, 20}},
      {gui_align::CenterH, {40, 20}},
      {gui_align::Bottom, {10, 60}},
      {4, {10, 20}},  // bit 2 alone is top
      {gui_align::Center, {40, 40}},
      {gui_align::Right | gui_align::Bottom, {70, 60}},
  };
  for (const Case& c : cases) {
    const Point at = PlaceText(rect, 40, 10, c.alignment);
    EXPECT_EQ(at.x, c.at.x) << c.alignment;
    EXPECT_EQ(at.y, c.at.y) << c.alignment;
  }
}

}  // namespace
}  // namespace corvane
