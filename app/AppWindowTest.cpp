// Create with a real window on the offscreen video driver.
#include <gtest/gtest.h>

#include "app/TestApp.h"
#include "platform/Paint.h"
#include "platform/Window.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/ViewerListener.h"

#include <algorithm>

namespace corvane::test {
namespace {

// Create fails because no renderer can be made, yet it leaves its window open. The rest of the
// test inspects that window.
TEST(AppWindowTest, CreateOpensACentredWindowShowsLoadingAndFailsWithoutRenderer) {
  ViewerListener viewer;
  TestApp app;
  EXPECT_FALSE(app.Create(0x100c0000, 640, 480, 16, "Stackraid", 0, 106, 0));
  EXPECT_TRUE(viewer.WaitForLine("No Render Device: tried", 5));

  platform::Window* window = app.GetWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(platform::GetWindowTitle(window), "Stackraid");
  platform::Rect client = platform::GetClientRect(window);
  EXPECT_EQ(client.Width(), 640);
  EXPECT_EQ(client.Height(), 480);
  int screenWidth = 0, screenHeight = 0;
  platform::GetScreenSize(&screenWidth, &screenHeight);
  platform::Rect frame = platform::GetWindowRect(window);
  // Centred means the left edge is (screen width - frame width) / 2, and the top edge likewise.
  EXPECT_EQ(frame.left, (screenWidth - frame.Width()) / 2);
  EXPECT_EQ(frame.top, (screenHeight - frame.Height()) / 2);

  // "loading..." in white, centred on black.
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  ASSERT_TRUE(platform::ReadWindowPixels(window, &pixels, &width, &height));
  ASSERT_EQ(width, 640);
  ASSERT_EQ(height, 480);
  // The white bounding box starts inverted: left at width and right at -1. If no white pixel is
  // found, right stays -1 and the later ASSERT_GE fails.
  int whiteLeft = width, whiteRight = -1, whiteTop = height, whiteBottom = -1, other = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The top byte is masked off, so only the colour channels are compared.
      uint32_t pixel = pixels[y * width + x] & 0xFFFFFF;
      if (pixel == 0xFFFFFF) {
        whiteLeft = std::min(whiteLeft, x), whiteRight = std::max(whiteRight, x);
        whiteTop = std::min(whiteTop, y), whiteBottom = std::max(whiteBottom, y);
      } else if (pixel != 0) {
        ++other;
      }
    }
  }
  EXPECT_EQ(other, 0);
  ASSERT_GE(whiteRight, 0);
  // The text's box must centre within 3 pixels of x 320 and within 5 of y 240, the middle of the
  // 640 x 480 client area.
  EXPECT_NEAR((whiteLeft + whiteRight) / 2.0, 320, 3);
  EXPECT_NEAR((whiteTop + whiteBottom) / 2.0, 240, 5);
  EXPECT_GT(whiteRight - whiteLeft, 30);  // ten letters wide, not a dot
}

TEST(AppWindowTest, WithoutRendererTheConsoleIsPaintedIntoTheWindow) {
  TestApp app;
  app.Create(0x100c0000, 640, 480, 16, "Stackraid", 0, 106, 0);
  platform::Window* window = app.GetWindow();
  ASSERT_NE(window, nullptr);
  // The console is opened and "ab" typed through the real window, with no renderer attached.
  app.WindowProc(window, platform::msg::KeyDown, platform::key::F11, 0);
  for (char c : std::string("ab")) app.WindowProc(window, platform::msg::Char, static_cast<uint8_t>(c), 0);
  // Paint still returns 1 when, without a renderer, only the console is drawn.
  EXPECT_EQ(app.WindowProc(window, platform::msg::Paint, 0, 0), 1);

  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  ASSERT_TRUE(platform::ReadWindowPixels(window, &pixels, &width, &height));
  // The input line "ab_" sits in the rows from 465 down and the newest
  // output line ("SwitchMusic ..." from Create) right above it, both from x = 4.
  auto whiteIn = [&](int top, int bottom, int left, int right) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) count += (pixels[y * width + x] & 0xFFFFFF) == 0xFFFFFF;
    return count;
  };
  EXPECT_GT(whiteIn(465, 480, 4, 40), 10);
  // Nothing white lies to the right of x 40 on the input row, so the line holds only the short
  // input.
  EXPECT_EQ(whiteIn(465, 480, 40, width), 0);
  EXPECT_GT(whiteIn(450, 464, 4, 200), 10);
  // The four leftmost columns stay dark over the whole height: text starts at x 4.
  EXPECT_EQ(whiteIn(0, height, 0, 4), 0);
}

TEST(AppWindowTest, ConsoleSitsAtTheBottomOfThePageInAWindowOfAnotherSize) {
  TestApp app;
  app.Create(0x100c0000, 640, 480, 16, "Stackraid", 0, 106, 0);
  platform::Window* window = app.GetWindow();
  ASSERT_NE(window, nullptr);
  // Fullscreen changes the client height, while the renderer's page stays 640 x 480.
  ASSERT_TRUE(platform::SetFullscreen(window, true));
  ASSERT_NE(platform::GetClientRect(window).Height(), 480);
  RecordingRenderer renderer;  // its page is 640 x 480
  app.UseRenderer(&renderer);
  app.OpenConsole(true);
  app.GetConsole().Print("hello");
  app.DrawFrame();  // makes the console's font
  app.DrawFrame();
  const std::vector<std::string> drawn = renderer.CallsNamed("DrawText");
  ASSERT_FALSE(drawn.empty());
  // The console is placed at y 450 in page coordinates, measured from the bottom of the 480-high
  // page and not from the window.
  EXPECT_EQ(drawn.front(), "DrawText(font,4,450,\"hello\",0xFFFF00FF)");
  app.UseRenderer(nullptr);
}

TEST(AppWindowTest, ClosingTheWindowShutsDownInOrderAndRunReturnsZero) {
  TestApp app;
  app.Create(0x100c0000, 640, 480, 16, "Stackraid", 0, 106, 0);
  ASSERT_NE(app.GetWindow(), nullptr);
  RecordingRenderer renderer;
  renderer.created = true;
  app.UseRenderer(&renderer);
  app.PushState(new RecordingState("S", &app.log));
  // Close is posted to the window's queue, so it is handled inside Run's loop, which then returns
  // 0.
  platform::PostMessage(app.GetWindow(), platform::msg::Close, 0, 0);

  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.GetWindow(), nullptr);
  EXPECT_EQ(app.GetRenderer(), nullptr);
  EXPECT_FALSE(renderer.created);
  // The state left before the renderer was destroyed; ExitInstance ran once.
  auto count = [&](const std::string& call) { return std::count(app.log.begin(), app.log.end(), call); };
  EXPECT_EQ(count("S.Exit"), 1);
  EXPECT_EQ(count("App.ExitInstance"), 1);
  // Shutting down added nothing to the console after the InitInstance line.
  EXPECT_EQ(app.GetConsole().Lines().back(), "TesselApp Corvane 1.0 InitInstance done");
  // A frame was drawn while the loop ran.
  EXPECT_GE(renderer.Count("Present"), 1u);
}

}  // namespace
}  // namespace corvane::test
