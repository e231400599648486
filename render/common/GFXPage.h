#pragma once
// A drawable page: pixels with an origin and a clip rectangle, and the
// primitives PutPixel and HLine on stored values. Pages kept in device
// surfaces override BeginDraw and EndDraw to lock and unlock their pixels.
#include <cstdint>

namespace corvane {

class Palette;

class GFXPage {
 public:
  // Pixel-format tags of the 16-bit pages.
  static constexpr uint32_t kTag555 = 0x40000000u;
  static constexpr uint32_t kTag565DirectX = 0xA0000000u;
  static constexpr uint32_t kTag555DirectX = 0xC0000000u;

  GFXPage() = default;
  GFXPage(const GFXPage&) = delete;
  GFXPage& operator=(const GFXPage&) = delete;
  virtual ~GFXPage() = default;

  // Make the pixels reachable and release them again; a plain page always
  // has them.
  virtual bool BeginDraw() { return pixels_ != nullptr; }
  virtual void EndDraw() {}
  // Whether the pixels are reachable now.
  bool IsLocked() const { return pixels_ != nullptr; }

  // Uses caller-owned pixels (depth 1, 4, 8, 15, 16, 24 or 32) and resets
  // the clip to the whole page. Pixels whose pitch cannot hold a row are not
  // taken (the page then draws nothing); null pixels are for pages that lock
  // them in BeginDraw.
  void Attach(uint8_t* pixels, int width, int height, int pitch, int depth, const Palette* palette = nullptr);

  // Adds the origin unless raw; nothing outside the clip rectangle.
  void PutPixel(int x, int y, uint32_t value, bool raw);
  // Both ends included, in either order.
  void HLine(int x1, int x2, int y, uint32_t value, bool raw);
  // All four -1: the whole page; otherwise ordered and clamped to the page.
  void SetClip(int left, int top, int right, int bottom);
  void SetOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
  }
  // 0x00RRGGBB to the stored value of the page's depth.
  uint32_t ReduceColour(uint32_t rgb) const;

  uint8_t* GetPixels() const { return pixels_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetPitch() const { return pitch_; }
  int GetDepth() const { return depth_; }
  uint32_t GetFormatTag() const { return formatTag_; }
  int GetOriginX() const { return originX_; }
  int GetOriginY() const { return originY_; }
  int GetClipLeft() const { return clipLeft_; }
  int GetClipTop() const { return clipTop_; }
  int GetClipRight() const { return clipRight_; }
  int GetClipBottom() const { return clipBottom_; }
  const Palette* GetPalette() const { return palette_; }

 protected:
  uint8_t* pixels_ = nullptr;
  int originX_ = 0, originY_ = 0;
  int depth_ = 0;
  uint32_t formatTag_ = 0;
  int width_ = 0, height_ = 0, pitch_ = 0;
  int clipLeft_ = 0, clipTop_ = 0, clipRight_ = -1, clipBottom_ = -1;
  const Palette* palette_ = nullptr;
};

}  // namespace corvane
