// A window's frame: picture tiles along the edges with corners over them,
// or bevel lines in the root's theme colours.
#include "gui/GuiManager.h"
#include "gui/GuiWindow.h"

namespace corvane {
namespace {

// The roles of the tiles in one set; the inset set is the same 8 further on.
namespace tile {
constexpr int TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Right = 4, BottomLeft = 5, Bottom = 6, BottomRight = 7;
constexpr int InsetSet = 8;
}  // namespace tile

// How many tiles of `length` fill the stretch between two corners: the last
// may run under the far corner.
int TileCount(int start, int end, int nearCorner, int farCorner, int length) {
  if (length <= 0) return 0;
  const int count = (end - 1 - start - nearCorner - farCorner) / length + 1;
  return count < 1 ? 0 : count;
}

void Line(IRenderer2d* renderer, int x1, int y1, int x2, int y2, uint32_t color) {
  const Point from{x1, y1}, to{x2, y2};
  renderer->DrawLine(&from, &to, color);
}

// Two-pixel bevel: outer and inner lines along the top and left, then
// outer and inner lines along the bottom and right.
void Bevel(IRenderer2d* renderer, const Rect& r, uint32_t outerTopLeft, uint32_t innerTopLeft,
           uint32_t outerBottomRight, uint32_t innerBottomRight) {
  const int l = r.left, t = r.top, right = r.right - 1, bottom = r.bottom - 1;
  Line(renderer, l, t, right, t, outerTopLeft);
  Line(renderer, l, t, l, bottom, outerTopLeft);
  Line(renderer, l + 1, t + 1, right - 1, t + 1, innerTopLeft);
  Line(renderer, l + 1, t + 1, l + 1, bottom - 1, innerTopLeft);
  Line(renderer, l, bottom, right, bottom, outerBottomRight);
  Line(renderer, right, t, right, bottom, outerBottomRight);
  Line(renderer, l + 1, bottom - 1, right - 1, bottom - 1, innerBottomRight);
  Line(renderer, right - 1, t + 1, right - 1, bottom - 1, innerBottomRight);
}

}  // namespace

// Tiles take precedence: if any of the first set's eight tiles exists, the whole frame is drawn
// from pictures, with edgeBits picking the set, even when the inset set itself has no tiles.
void GuiWindow::DrawFrame(IRenderer2d* renderer, uint32_t edgeBits, const Rect& rect) {
  for (int i = tile::TopLeft; i <= tile::BottomRight; ++i) {
    if (frameTiles_[static_cast<size_t>(i)].Exists()) {
      DrawTileFrame(renderer, edgeBits, rect);
      return;
    }
  }
  // The line frames below draw nothing for an empty rectangle, while the tile path above runs
  // without this check.
  if (rect.IsEmpty()) return;
  const GuiManager& root = GuiManager::Instance();
  const uint32_t shadow = root.GetThemeColor(theme_color::ButtonShadow);
  const uint32_t highlight = root.GetThemeColor(theme_color::ButtonHighlight);
  const uint32_t darkShadow = root.GetThemeColor(theme_color::DarkShadow);
  const uint32_t light = root.GetThemeColor(theme_color::Light);
  // When several bits are set, Flat wins over Raised and Raised over Inset; with none of them set
  // no frame is drawn.
  if (edgeBits & gui_edge::Flat) {
    const int right = rect.right - 1, bottom = rect.bottom - 1;
    Line(renderer, rect.left, rect.top, right, rect.top, darkShadow);
    Line(renderer, rect.left, bottom, right, bottom, darkShadow);
    Line(renderer, rect.left, rect.top, rect.left, bottom, darkShadow);
    Line(renderer, right, rect.top, right, bottom, darkShadow);
  } else if (edgeBits & gui_edge::Raised) {
    // Raised puts the light colours on the top and left and the dark ones on the bottom and right;
    // the Inset call below swaps them, so the same helper draws both looks.
    Bevel(renderer, rect, highlight, light, darkShadow, shadow);
  } else if (edgeBits & gui_edge::Inset) {
    Bevel(renderer, rect, shadow, darkShadow, light, highlight);
  }
}

void GuiWindow::DrawTileFrame(IRenderer2d* renderer, uint32_t edgeBits, const Rect& rect) const {
  int set = 0;
  // Flat and Raised share set 0; only an Inset frame with neither of them uses the second set, and
  // no style bit draws nothing.
  if ((edgeBits & (gui_edge::Flat | gui_edge::Raised)) == 0) {
    if ((edgeBits & gui_edge::Inset) == 0) return;
    set = tile::InsetSet;
  }
  const auto at = [&](int role) -> const GuiImage& { return frameTiles_[static_cast<size_t>(set + role)]; };
  const GuiImage &topLeft = at(tile::TopLeft), &topRight = at(tile::TopRight);
  const GuiImage &bottomLeft = at(tile::BottomLeft), &bottomRight = at(tile::BottomRight);
  const GuiImage &top = at(tile::Top), &bottom = at(tile::Bottom), &left = at(tile::Left), &right = at(tile::Right);
  const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;

  // The edges are drawn first and the corners last, so each corner covers the part of an edge run
  // that overshoots under it.
  DrawTileRun(renderer, top, {l + topLeft.section.width, t}, {top.section.width, 0},
              TileCount(l, r, topLeft.section.width, topRight.section.width, top.section.width));
  // The bottom run is aligned to the rectangle's bottom by the tile's own height, and it starts
  // after the bottom-left corner rather than the top-left one.
  DrawTileRun(renderer, bottom, {l + bottomLeft.section.width, b - bottom.section.height},
              {bottom.section.width, 0},
              TileCount(l, r, bottomLeft.section.width, bottomRight.section.width, bottom.section.width));
  DrawTileRun(renderer, left, {l, t + topLeft.section.height}, {0, left.section.height},
              TileCount(t, b, topLeft.section.height, bottomLeft.section.height, left.section.height));
  DrawTileRun(renderer, right, {r - right.section.width, t + topRight.section.height}, {0, right.section.height},
              TileCount(t, b, topRight.section.height, bottomRight.section.height, right.section.height));

  topLeft.Draw(renderer, l, t);
  // The right and bottom corners are placed by their own sizes from r and b, so corners of
  // different sizes still meet the rectangle's edges.
  topRight.Draw(renderer, r - topRight.section.width, t);
  bottomLeft.Draw(renderer, l, b - bottomLeft.section.height);
  bottomRight.Draw(renderer, r - bottomRight.section.width, b - bottomRight.section.height);
}

void GuiWindow::DrawTileRun(IRenderer2d* renderer, const GuiImage& tile, Point start, Point step, int count) const {
  // A missing tile leaves only its own edge empty; the other edges and the corners are still
  // drawn.
  if (!tile.Exists()) return;
  // Each step moves along one axis only: {width, 0} for the top and bottom runs, {0, height} for
  // the sides.
  for (int i = 0; i < count; ++i) tile.Draw(renderer, start.x + i * step.x, start.y + i * step.y);
}

}  // namespace corvane
