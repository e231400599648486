// Sliders, scroll bars and tips drawn by the root through the software
// renderer, read back from its page.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gui/Button.h"
#include "gui/GuiDrawingTestSupport.h"
#include "gui/Hottip.h"
#include "gui/Scrollbar.h"
#include "gui/Slider.h"
#include "render/common/BasicFont.h"

namespace corvane {
namespace {

using test::Blue;

class ScrollAndTipDrawingTest : public test::GuiDrawingFixture {};

// The default track and thumb colours as drawn on the page.
constexpr uint32_t Track = 0x606060;
constexpr uint32_t Thumb = 0x808080;

TEST_F(ScrollAndTipDrawingTest, TheThumbSitsWhereTheValuePutsIt) {
  struct Case {
    uint32_t style;
    int range, value;
    Rect thumb;  // on the page
  };
  // 20 x 220 at (100, 100), or 220 x 20: a thumb of 20 travels 200 pixels.
  const Case cases[] = {
      {0, 100, 0, {100, 100, 120, 120}},
      {0, 100, 50, {100, 200, 120, 220}},
      {0, 100, 100, {100, 300, 120, 320}},
      {0, -100, -25, {100, 150, 120, 170}},
      {slider_style::Horizontal, 100, 50, {200, 100, 220, 120}},
      {0, 0, 0, {100, 100, 120, 320}},  // no range: the whole track
  };
  // A margin of 10 around every slider, so only its own pixels are searched.
  const Rect around{90, 90, 330, 330};
  // The thumb travels value / range of its 200 pixels: 50 of 100 puts its top at 100 + 100 = 200,
  // and -25 of -100 at 100 + 50 = 150.
  for (const Case& c : cases) {
    const bool horizontal = c.style != 0;
    auto* slider = new Slider(100, 100, horizontal ? 220 : 20, horizontal ? 20 : 220, c.style, 1);
    slider->SetRange(c.range, 20);
    slider->SetValue(c.value);
    root.AddChild(slider);
    Draw();
    const Rect thumb = BoxOf(Thumb, around);
    EXPECT_EQ(thumb.left, c.thumb.left) << c.value;
    EXPECT_EQ(thumb.top, c.thumb.top) << c.value;
    EXPECT_EQ(thumb.right, c.thumb.right) << c.value;
    EXPECT_EQ(thumb.bottom, c.thumb.bottom) << c.value;
    const Rect track = BoxOf(Track, around);
    // With no range the thumb covers the track, so the track's width is checked only otherwise.
    if (c.range != 0) EXPECT_EQ(track.right - track.left, horizontal ? 220 : 20) << c.value;
    // Each slider is removed before the next, so only one is ever on the page.
    root.RemoveAllChildren();
  }
}

TEST_F(ScrollAndTipDrawingTest, AThumbPictureSetsTheThumbsLength) {
  auto* slider = new Slider(100, 100, 20, 220, 0, 1);
  slider->SetRange(100, 20);
  slider->SetValue(100);
  // A 20 x 40 red picture for the thumb.
  slider->SetImage(slider_image::Thumb, Solid(20, 40, 0xFF0000), 0);
  root.AddChild(slider);
  // The picture's height becomes the thumb's length, and the value stays at the end of the range.
  EXPECT_EQ(slider->GetThumbSize(), 40);
  EXPECT_EQ(slider->GetValue(), 100);
  Draw();
  const Rect thumb = BoxOf(0xFF0000, {0, 0, 640, 480});
  // At the end, the 40-pixel thumb ends at the track's bottom, 320, and so starts at 280.
  EXPECT_EQ(thumb.top, 280);
  EXPECT_EQ(thumb.bottom, 320);
  EXPECT_EQ(BoxOf(Thumb, {0, 0, 640, 480}).right, INT_MIN) << "no grey thumb";
}

TEST_F(ScrollAndTipDrawingTest, AScrollBarShowsItsButtonPicturesAndItsThumbAtThePosition) {
  const std::map<std::string, uint32_t> colours = {
      {"GUI.Scrollbar.ButtonUp.1", 0x00FF00},   {"GUI.Scrollbar.ButtonUp.2", 0xFFFF00},
      {"GUI.Scrollbar.ButtonUp.3", 0xFF0000},   {"GUI.Scrollbar.ButtonDown.1", 0x0000FF},
      {"GUI.Scrollbar.ButtonDown.2", 0x00FFFF}, {"GUI.Scrollbar.ButtonDown.3", 0xFF00FF},
  };
  auto* bar = new Scrollbar(100, 100, 20, 240, 0, 1);
  // Each button picture is a solid 20 x 20 square in the colour named for it, so the page shows
  // which one is drawn.
  bar->SetStepButtonImages([&](const std::string& name) { return Solid(20, 20, colours.at(name)); });
  bar->SetPosition(100);
  root.AddChild(bar);
  Draw();
  for (const Point p : {Point{100, 100}, Point{119, 119}}) {
    EXPECT_EQ(Rgb(p.x, p.y), 0x00FF00u) << "the picture fills its button: " << p.x << "," << p.y;
  }
  // The down button fills the bar's last 20 pixels, from y 320 to 340.
  EXPECT_EQ(Rgb(110, 330), 0x0000FFu);
  const Rect thumb = BoxOf(Thumb, {0, 0, 640, 480});
  EXPECT_EQ(thumb.top, 300) << "at the end of the slider from y 120 to 320";
  EXPECT_EQ(thumb.bottom, 320);
  EXPECT_EQ(thumb.left, 100);
  EXPECT_EQ(thumb.right, 120);
  // The track shows just below the up button.
  EXPECT_EQ(Rgb(110, 121), Track);

  root.HandleMessage(GuiMessage{.type = gui_message::MouseMoved, .x = 110, .y = 110});
  Draw();
  // With the pointer over the up button, its second picture is drawn.
  EXPECT_EQ(Rgb(110, 110), 0xFFFF00u);
  root.HandleMessage(GuiMessage{.type = gui_message::MouseMoved, .param = 1, .x = 110, .y = 110});
  Draw();
  // Pressed, its third; the down button keeps its first throughout.
  EXPECT_EQ(Rgb(110, 110), 0xFF0000u);
  EXPECT_EQ(Rgb(110, 330), 0x0000FFu);
}

TEST_F(ScrollAndTipDrawingTest, ATipShowsItsLinesOneBelowTheOtherInALightOutlinedBox) {
  CBasicFont* font = renderer.CreateDefaultFont();
  const int shortHeight = font->TextHeight("Ab"), wideHeight = font->TextHeight("Wide line");
  const int wideWidth = font->TextWidth("Wide line");
  auto* target = new Button(200, 200, 100, 20, "", 0, 42);
  root.AddChild(target);
  auto* tip = new Hottip("Ab\\nWide line", 7);
  tip->SetAttachId(42);
  root.AddChild(tip);
  tip->SetFont(font);
  tip->SetAlignment(gui_align::Center | gui_align::MultiLine);
  // The tip is as wide as its widest line plus 4, and as high as both lines with 2 pixels above,
  // between and below.
  EXPECT_EQ(tip->GetWidth(), wideWidth + 4);
  EXPECT_EQ(tip->GetHeight(), 2 + shortHeight + 2 + wideHeight + 2);
  // Red text on a blue background, in place of the theme's.
  tip->SetUserData(theme_color::WindowText, 0xFFFF0000);
  tip->SetUserData(theme_color::Window, Blue);

  root.HandleMessage(GuiMessage{.type = gui_message::MouseMoved, .x = 210, .y = 210});
  Draw();
  EXPECT_EQ(BoxOf(0xFF0000, {0, 0, 640, 480}).right, INT_MIN) << "not shown yet";
  // An update of 0.5 with the pointer on the target shows the tip.
  root.UpdateAll(0.5f);
  Draw();

  const int x = tip->GetX(), y = tip->GetY(), right = x + tip->GetWidth(), bottom = y + tip->GetHeight();
  // Centred over the target, ending 2 pixels above its top at 200.
  EXPECT_EQ(x, 200 + (100 - tip->GetWidth()) / 2);
  EXPECT_EQ(bottom, 198);
  EXPECT_EQ(Rgb(x, y), 0x0000FFu) << "the border around the client area";
  EXPECT_EQ(Rgb(x + 1, y + 1), 0x000000u) << "the outline";
  EXPECT_EQ(Rgb(right - 2, bottom - 2), 0x000000u);
  // Between the lines the box's fill is blended over the blue background: full blue, with some but
  // not all red.
  const uint32_t box = Rgb(x + 2, y + 2 + shortHeight);  // between the lines
  EXPECT_EQ(box & 0xFF, 0xFFu);
  EXPECT_GT(box >> 16, 0x80u) << "white over the blue background";
  EXPECT_LT(box >> 16, 0xFFu);

  const int firstTop = y + 2, secondTop = firstTop + shortHeight + 2;
  const Rect first = BoxOf(0xFF0000, {x, firstTop, right, firstTop + shortHeight});
  const Rect second = BoxOf(0xFF0000, {x, secondTop, right, secondTop + wideHeight});
  EXPECT_LT(first.left, first.right) << "the first line";
  EXPECT_LT(second.left, second.right) << "the second line";
  // The shorter line starts further right, since both lines are centred.
  EXPECT_GT(first.left, second.left) << "the shorter line is centred";
  const Rect all = BoxOf(0xFF0000, {0, 0, 640, 480});
  EXPECT_GE(all.top, firstTop);
  // All the red lies within the two lines' bands.
  EXPECT_LE(all.bottom, secondTop + wideHeight);
}

}  // namespace
}  // namespace corvane
