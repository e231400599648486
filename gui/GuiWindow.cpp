/*
 * Draws what every visible control shares, with the content left to DrawContent. The constructor
 * copies the root's frame tiles, its 31 theme colours into user data 0-30, and its font, so the
 * root must exist first; later changes to the root do not reach windows already built.
 * DrawBackground fills the window and then draws the frame on top. DrawText places each line
 * inside a rectangle by the alignment bits, breaking it into lines when MultiLine is set.
 */
#include "gui/GuiWindow.h"

#include "gui/GuiManager.h"
#include "gui/TextLayout.h"
#include "render/common/BasicFont.h"

namespace corvane {
namespace {

constexpr uint32_t FocusRectColor = 0xFF808080;
constexpr uint32_t ShadowColor = 0xFF000000;
constexpr int BackgroundTile = 16;

}  // namespace

GuiWindow::GuiWindow(int x, int y, int width, int height, const std::string& caption, int32_t id)
    : Component(x, y, width, height, caption, id) {
  const GuiManager& root = GuiManager::Instance();
  frameTiles_ = root.FrameTiles();
  for (int i = 0; i < ThemeColorCount; ++i) SetUserData(i, root.GetThemeColor(i));
  SetFont(root.GetFont());
}

void GuiWindow::SetFrameTile(int index, const TextureSection& section, uint32_t colorKey) {
  // An index outside 0-16 is ignored.
  if (index < 0 || index >= FrameTileCount) return;
  frameTiles_[static_cast<size_t>(index)] = GuiImage{section, colorKey};
}

const GuiImage& GuiWindow::GetFrameTile(int index) const {
  // A shared empty image lets out-of-range indexes still return a reference.
  static const GuiImage none;
  if (index < 0 || index >= FrameTileCount) return none;
  return frameTiles_[static_cast<size_t>(index)];
}

void GuiWindow::SetImage(int imageId, const TextureSection& section, uint32_t colorKey) {
  images_[imageId] = GuiImage{section, colorKey};
}

GuiImage GuiWindow::FindImage(int imageId) const {
  const auto found = images_.find(imageId);
  return found == images_.end() ? GuiImage{} : found->second;
}

void GuiWindow::DrawImage(IRenderer2d* renderer, int x, int y, int imageId) const {
  FindImage(imageId).Draw(renderer, x, y);
}

void GuiWindow::SetBackground(const TextureSection& section, uint32_t colorKey) {
  background_ = GuiImage{section, colorKey};
}

void GuiWindow::DrawBackground(IRenderer2d* renderer) {
  // Precedence: the window's own background picture, then the theme colour when tile 16 is
  // missing, then tile 16 repeated when TileBackground is set, and otherwise tile 16 drawn once at
  // the origin.
  if ((edge_ & gui_edge::NoBackground) == 0) {
    const GuiImage& tile = frameTiles_[BackgroundTile];
    if (background_.Exists()) {
      background_.Draw(renderer, 0, 0);
    } else if (!tile.Exists()) {
      renderer->FillRect(0, 0, width_, height_, GetUserData(theme_color::Window));
    } else if (edge_ & gui_edge::TileBackground) {
      DrawTiled(renderer, tile);
    } else {
      tile.Draw(renderer, 0, 0);
    }
  }
  // The frame is drawn even with NoBackground, over whatever was drawn before.
  DrawFrame(renderer, edge_, {0, 0, width_, height_});
}

void GuiWindow::DrawTiled(IRenderer2d* renderer, const GuiImage& tile) const {
  const int stepX = tile.section.width, stepY = tile.section.height;
  // A zero step would never advance the loops.
  if (stepX <= 0 || stepY <= 0) return;
  // Tiles start at 0 and may overrun the edge: a width of 50 with 16-pixel tiles draws at 0, 16,
  // 32 and 48.
  for (int y = 0; y < height_; y += stepY) {
    for (int x = 0; x < width_; x += stepX) tile.Draw(renderer, x, y);
  }
}

void GuiWindow::DrawTextAt(IRenderer2d* renderer, int x, int y, const char* text, uint32_t color) {
  if (font_) renderer->DrawText(font_, x, y, text, color);
}

void GuiWindow::DrawText(IRenderer2d* renderer, const std::string& text, const Rect& rect, uint32_t flags,
                         uint32_t color) {
  if (!font_) return;
  // The line height is measured once on the whole text and used for every line.
  const int lineHeight = font_->TextHeight(text.c_str());
  const auto drawLine = [&](const std::string& line, int y) {
    const int x = PlaceHorizontally(rect, font_->TextWidth(line.c_str()), flags);
    // The shadow goes first so the text covers it.
    if (flags & gui_align::Shadow) renderer->DrawText(font_, x + 1, y + 1, line.c_str(), ShadowColor);
    renderer->DrawText(font_, x, y, line.c_str(), color);
  };
  if ((flags & gui_align::MultiLine) == 0) {
    drawLine(text, PlaceVertically(rect, lineHeight, flags));
    return;
  }
  // The whole block is placed vertically, then each line horizontally on its own: 3 lines of
  // height 10 are placed as 30 pixels.
  const std::vector<std::string> lines = BreakIntoLines(font_, text, rect.Width());
  int y = PlaceVertically(rect, static_cast<int>(lines.size()) * lineHeight, flags);
  for (const std::string& line : lines) {
    drawLine(line, y);
    y += lineHeight;
  }
}

void GuiWindow::DrawFocusRect(IRenderer2d* renderer, const Rect& rect) {
  if (flags_ & gui_flags::NoFocusRect) return;
  // With left 0 and right 5, dots go at x 0, 2 and 4 on the top row and on row bottom - 1.
  for (int x = rect.left; x < rect.right; x += 2) {
    renderer->FillRect(x, rect.top, 1, 1, FocusRectColor);
    renderer->FillRect(x, rect.bottom - 1, 1, 1, FocusRectColor);
  }
  for (int y = rect.top; y < rect.bottom; y += 2) {
    renderer->FillRect(rect.left, y, 1, 1, FocusRectColor);
    renderer->FillRect(rect.right - 1, y, 1, 1, FocusRectColor);
  }
}

}  // namespace corvane
