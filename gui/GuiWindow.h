#pragma once
// The drawing layer every visible control derives from: a component with the
// root's theme (its colours in user data 0-30: 5 the background, 8 the
// text), a frame of picture tiles or bevel lines, a background, a focus
// rectangle and text in its font. Controls draw their content in
// DrawContent.
//
// Frame tiles: 0-7 frame a window with gui_edge::Flat or Raised (corners 0
// top-left, 2 top-right, 5 bottom-left, 7 bottom-right; edges 1 top, 6
// bottom, 3 left, 4 right), 8-15 one with Inset in the same roles, and 16
// is the background tile.
#include <array>
#include <map>
#include <string>

#include "gui/Component.h"
#include "gui/GuiTheme.h"

namespace corvane {

class GuiWindow : public Component {
 public:
  // Copies the root's frame tiles, theme and font.
  GuiWindow(int x, int y, int width, int height, const std::string& caption, int32_t id);

  void SetFrameTile(int index, const TextureSection& section, uint32_t colorKey);
  const GuiImage& GetFrameTile(int index) const;
  // A picture the control draws by its identifier.
  virtual void SetImage(int imageId, const TextureSection& section, uint32_t colorKey);
  // An image that does not exist when there is none by that identifier.
  GuiImage FindImage(int imageId) const;
  void DrawImage(IRenderer2d* renderer, int x, int y, int imageId) const;
  // Drawn instead of the background colour or tile.
  void SetBackground(const TextureSection& section, uint32_t colorKey);
  // Labels draw their caption this far inside the client area (x from the
  // left and right, y from the top and bottom).
  void SetTextOffset(Point offset) { textOffset_ = offset; }

  // Frame tiles when any of 0-7 exists, else bevel lines in the root's theme
  // colours, for the edge bits in the rectangle.
  virtual void DrawFrame(IRenderer2d* renderer, uint32_t edgeBits, const Rect& rect);
  // The text at (x, y), top-left, in this window's font.
  virtual void DrawTextAt(IRenderer2d* renderer, int x, int y, const char* text, uint32_t color);
  // The text placed in the rectangle by the alignment bits of `flags`; with
  // gui_align::MultiLine broken into lines for the rectangle's width, with
  // gui_align::Shadow over a black copy one pixel right and down.
  virtual void DrawText(IRenderer2d* renderer, const std::string& text, const Rect& rect, uint32_t flags,
                        uint32_t color);
  // Every second pixel of the rectangle's edges in grey, unless the window
  // has gui_flags::NoFocusRect.
  virtual void DrawFocusRect(IRenderer2d* renderer, const Rect& rect);
  void DrawContent(IRenderer2d* renderer) override = 0;
  // The background picture, colour (user value 5) or tile, unless
  // gui_edge::NoBackground; then the frame.
  virtual void DrawBackground(IRenderer2d* renderer);
  void DrawNonClient(IRenderer2d* renderer) override { DrawBackground(renderer); }

 protected:
  GuiWindow(const GuiWindow&) = default;

  // The client area with the origin at its top-left corner, as DrawContent
  // sees it.
  Rect ContentRect() const { return {0, 0, clientRect_.Width(), clientRect_.Height()}; }

  std::array<GuiImage, FrameTileCount> frameTiles_;
  std::map<int, GuiImage> images_;
  GuiImage background_;
  Point textOffset_;

 private:
  // The tiles of one edge, from a start along a step, `count` of them.
  void DrawTileRun(IRenderer2d* renderer, const GuiImage& tile, Point start, Point step, int count) const;
  void DrawTileFrame(IRenderer2d* renderer, uint32_t edgeBits, const Rect& rect) const;
  void DrawTiled(IRenderer2d* renderer, const GuiImage& tile) const;
};

}  // namespace corvane
