// Windows drawn by the root through the software renderer, read back from
// its page: backgrounds, bevels, frame tiles, clipping, captions, the focus
// rectangle and button pictures.
#include <gtest/gtest.h>

#include <memory>

#include "gui/Button.h"
#include "gui/GuiDrawingTestSupport.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "gui/Label.h"
#include "gui/Screen.h"
#include "render/common/BasicFont.h"

namespace corvane {
namespace {

using test::Blue;
using test::Untouched;

class GuiDrawingTest : public test::GuiDrawingFixture {};

TEST_F(GuiDrawingTest, BevelsUseTheRootsThemeColours) {
  // Face is the Blue set below as the button's Window colour, read by Rgb with its alpha byte
  // masked off.
  constexpr uint32_t White = 0xFFFFFF, Light = 0xD4D0C8, Shadow = 0x808080, Dark = 0x404040, Face = 0x0000FF;
  struct Case {
    uint32_t edge;
    uint32_t outerTop, innerTop, outerBottom, innerBottom;
  };
  // Raised lights top and left, Inset swaps the rings, Flat leaves one dark ring around the face,
  // and 0 draws no edge, so the face reaches the rim.
  for (const Case& c : {Case{gui_edge::Raised, White, Light, Dark, Shadow}, Case{gui_edge::Inset, Shadow, Dark, Light, White},
                        Case{gui_edge::Flat, Dark, Face, Dark, Face}, Case{0, Face, Face, Face, Face}}) {
    // The button covers x 100-159 and y 100-129: the checks read the outer ring, the inner ring
    // one pixel in, the middle, and x 160 just outside.
    auto* button = new Button(100, 100, 60, 30, "", 0, 1);
    button->SetEdge(c.edge, ~0u);
    button->SetUserData(theme_color::Window, Blue);
    root.AddChild(button);
    Draw();
    EXPECT_EQ(Rgb(130, 100), c.outerTop) << c.edge;
    EXPECT_EQ(Rgb(100, 115), c.outerTop) << c.edge;
    EXPECT_EQ(Rgb(130, 101), c.innerTop) << c.edge;
    EXPECT_EQ(Rgb(101, 115), c.innerTop) << c.edge;
    EXPECT_EQ(Rgb(130, 129), c.outerBottom) << c.edge;
    EXPECT_EQ(Rgb(159, 115), c.outerBottom) << c.edge;
    EXPECT_EQ(Rgb(130, 128), c.innerBottom) << c.edge;
    EXPECT_EQ(Rgb(158, 115), c.innerBottom) << c.edge;
    EXPECT_EQ(Rgb(130, 115), Face) << c.edge;
    EXPECT_EQ(Rgb(160, 115), Untouched) << c.edge;
    root.RemoveAllChildren();
  }
}

TEST_F(GuiDrawingTest, AScreenLeavesThePageUnderItAndItsChildrenSitInItsClientArea) {
  auto* screen = new Screen(50, 50, 200, 200, 1);
  auto* label = new Label(10, 10, 30, 20, "", gui_align::Left, 2);
  label->SetUserData(theme_color::Window, Blue);
  screen->AddChild(label);
  root.AddChild(screen);
  Draw();
  EXPECT_EQ(Rgb(50, 50), Untouched);
  EXPECT_EQ(Rgb(150, 150), Untouched);
  EXPECT_EQ(Rgb(60, 60), Untouched);
  // The label covers x 61-90 and y 61-80, so (60, 60) and (91, 81) sit just outside its corners.
  EXPECT_EQ(Rgb(61, 61), 0x0000FFu) << "one pixel of the screen's border, then 10";
  EXPECT_EQ(Rgb(90, 80), 0x0000FFu);
  EXPECT_EQ(Rgb(91, 81), Untouched);
}

TEST_F(GuiDrawingTest, ChildrenAreClippedToTheirParentsClientArea) {
  auto* parent = new Button(100, 100, 60, 30, "", 0, 1);
  parent->SetEdge(gui_edge::Raised, ~0u);
  auto* child = new Label(-20, -20, 300, 300, "", 0, 2);
  child->SetUserData(theme_color::Window, Blue);
  parent->AddChild(child);
  root.AddChild(parent);
  Draw();
  // BoxOf's right and bottom are exclusive: blue fills x 102-157 and y 102-127, leaving the raised
  // bevel's two rings to the parent.
  const Rect box = BoxOf(0x0000FF, {0, 0, 640, 480});
  EXPECT_EQ(box.left, 102);
  EXPECT_EQ(box.top, 102);
  EXPECT_EQ(box.right, 158);
  EXPECT_EQ(box.bottom, 128);
  // The renderer draws where it drew before, anywhere on the page.
  Viewport viewport;
  renderer.GetViewport(&viewport);
  EXPECT_EQ(viewport.width, 640);
  Point origin;
  EXPECT_EQ(renderer.GetOrigin(&origin)->x, 0);
}

TEST_F(GuiDrawingTest, AnUpdateWhileDrawingMayTakeSiblingsOutOfTheTree) {
  auto* remover = new test::SiblingRemover;
  auto* victim = new Label(0, 0, 10, 10, "", 0, 1);
  auto* last = new Label(20, 20, 10, 10, "", 0, 2);
  last->SetUserData(theme_color::Window, Blue);
  remover->victim = victim;
  root.AddChild(remover);
  root.AddChild(victim);
  root.AddChild(last);
  // Drawing the remover takes victim out of the root, moving last up one place; last's blue at
  // (25, 25) shows it was still drawn.
  Draw();
  EXPECT_EQ(root.Children(), (std::vector<Component*>{remover, last}));
  EXPECT_EQ(Rgb(25, 25), 0x0000FFu) << "the one after it is still drawn";
}

TEST_F(GuiDrawingTest, FrameTilesRunAlongTheEdgesUnderTheCorners) {
  auto* window = new Button(100, 100, 100, 40, "", 0, 1);
  window->SetEdge(gui_edge::Flat, ~0u);
  // One colour a tile, so each pixel read names the tile on top: 0 top left, 1 top, 2 top right, 3
  // left, 4 right, 5 bottom left, 6 bottom, 7 bottom right.
  const uint32_t colours[8] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0x808000, 0x008080};
  for (int i = 0; i < 8; ++i) window->SetFrameTile(i, Solid(8, 8, colours[i]), 0);
  root.AddChild(window);
  Draw();
  // 11 top tiles at x = 8, 16, ..., 88; the last runs under the top-right
  // corner drawn afterwards at x = 92.
  EXPECT_EQ(Rgb(100, 100), colours[0]);
  EXPECT_EQ(Rgb(108, 100), colours[1]);
  // x 191 is 91 into the window: in the last top tile, 88-95, but left of the corner drawn over
  // 92-99.
  EXPECT_EQ(Rgb(191, 100), colours[1]);
  EXPECT_EQ(Rgb(192, 100), colours[2]);
  EXPECT_EQ(Rgb(199, 107), colours[2]);
  EXPECT_EQ(Rgb(100, 120), colours[3]);
  EXPECT_EQ(Rgb(199, 120), colours[4]);
  EXPECT_EQ(Rgb(100, 139), colours[5]);
  EXPECT_EQ(Rgb(150, 139), colours[6]);
  EXPECT_EQ(Rgb(199, 139), colours[7]);
  // y 120 lies between the top tiles, ending at 107, and the bottom ones, starting at 132.
  EXPECT_EQ(Rgb(150, 120), 0xFFFFFFu) << "the background inside";
}

TEST_F(GuiDrawingTest, CaptionsArePlacedByTheirAlignment) {
  CBasicFont* font = renderer.CreateDefaultFont();
  const int textWidth = font->TextWidth("Hi"), textHeight = font->TextHeight("Hi");
  const Rect area{100, 100, 300, 160};  // a 200 x 60 label: client 198 x 58 from 101, 101
  const auto boxFor = [&](uint32_t alignment, Point offset) {
    auto* label = new Label(100, 100, 200, 60, "Hi", alignment, 1);
    label->SetFont(font);
    label->SetTextOffset(offset);
    root.AddChild(label);
    Draw();
    root.RemoveAllChildren();
    return BoxOf(0x000000, area);
  };
  const Rect topLeft = boxFor(gui_align::Left | gui_align::Top, {});
  // Without black pixels BoxOf returns its start, left INT_MAX above right INT_MIN, so this stops
  // the test before empty boxes are compared.
  ASSERT_LT(topLeft.left, topLeft.right) << "the caption is drawn";
  struct Case {
    uint32_t alignment;
    Point offset, shift;
  };
  // Shifts within the 198 x 58 client area: for a text 14 x 10, Right moves it 184, CenterH 92,
  // Bottom 48, and an offset of 5, 3 moves it in from the sides it is aligned to.
  const Case cases[] = {
      {gui_align::Right, {}, {198 - textWidth, 0}},
      {gui_align::CenterH, {}, {(198 - textWidth) / 2, 0}},
      {gui_align::Bottom, {}, {0, 58 - textHeight}},
      {gui_align::Center, {}, {(198 - textWidth) / 2, (58 - textHeight) / 2}},
      {gui_align::Left | gui_align::Top, {5, 3}, {5, 3}},
      {gui_align::Right | gui_align::Bottom, {5, 3}, {198 - textWidth - 5, 58 - textHeight - 3}},
  };
  for (const Case& c : cases) {
    const Rect box = boxFor(c.alignment, c.offset);
    // Differences cancel any blank margin around the glyphs, as every case draws the same two
    // letters.
    EXPECT_EQ(box.left - topLeft.left, c.shift.x) << c.alignment;
    EXPECT_EQ(box.top - topLeft.top, c.shift.y) << c.alignment;
  }
}

TEST_F(GuiDrawingTest, AFocusedButtonShowsADottedRectangleInsideItsClientArea) {
  auto* button = new Button(100, 100, 60, 30, "", 0, 1);  // client area from 101, 101
  root.AddChild(button);
  Draw();
  EXPECT_EQ(Rgb(102, 102), 0xFFFFFFu);

  root.SetKeyboardFocus(button);
  Draw();
  // The rectangle runs one pixel inside the client area, x 102-157 and y 102-127, lit on every
  // other pixel from its corner; 157 is the right side's column.
  for (const Point p : {Point{102, 102}, Point{104, 102}, Point{156, 102}, Point{102, 104}, Point{157, 102},
                        Point{102, 127}}) {
    EXPECT_EQ(Rgb(p.x, p.y), 0x808080u) << p.x << "," << p.y;
  }
  for (const Point p : {Point{103, 102}, Point{102, 103}, Point{101, 101}, Point{130, 115}}) {
    EXPECT_EQ(Rgb(p.x, p.y), 0xFFFFFFu) << p.x << "," << p.y;
  }

  button->SetFlags(gui_flags::NoFocusRect, gui_flags::NoFocusRect);
  Draw();
  EXPECT_EQ(Rgb(102, 102), 0xFFFFFFu);
}

TEST_F(GuiDrawingTest, AButtonShowsThePictureOfItsState) {
  auto* button = new Button(100, 100, 60, 30, "", 0, 1);
  button->SetImage(button_image::Normal, Solid(58, 28, 0x00FF00), 0);
  button->SetImage(button_image::MouseOver, Solid(58, 28, 0xFFFF00), 0);
  button->SetImage(button_image::Pressed, Solid(58, 28, 0xFF0000), 0);
  root.AddChild(button);
  const auto face = [&](std::initializer_list<GuiMessage> messages) {
    for (const GuiMessage& message : messages) root.HandleMessage(message);
    Draw();
    return Rgb(130, 115);
  };
  EXPECT_EQ(face({}), 0x00FF00u);
  EXPECT_EQ(face({{.type = gui_message::MouseMoved, .x = 130, .y = 115}}), 0xFFFF00u);
  // param 1 flips the left button bit against the stored 0, so the root also sends a left press
  // there.
  EXPECT_EQ(face({{.type = gui_message::MouseMoved, .param = 1, .x = 130, .y = 115}}), 0xFF0000u);

  // One picture for every state, one pixel down and right while pressed.
  button->SetFlags(gui_flags::NoFocusRect, gui_flags::NoFocusRect);
  button->SetImage(button_image::Whole, Solid(20, 10, 0x0000FF), 0);
  // The left button is still down, so the 20 x 10 picture covers 102-121, 102-111 and the middle
  // is background.
  EXPECT_EQ(face({}), 0xFFFFFFu) << "background beside the picture";
  EXPECT_EQ(Rgb(101, 101), 0xFFFFFFu);
  EXPECT_EQ(Rgb(102, 102), 0x0000FFu);
  // No button down releases the press, so the picture moves back to the corner at 101, 101.
  EXPECT_EQ(face({{.type = gui_message::MouseMoved, .x = 300, .y = 300}}), 0xFFFFFFu);
  EXPECT_EQ(Rgb(101, 101), 0x0000FFu);
}

}  // namespace
}  // namespace corvane
