#pragma once
// A software surface: image data with a clip rectangle and the pixel routines
// of its format. Copies rectangles onto other surfaces with clipping and
// format matching: plain, blended, keyed, additive, colourised, mirrored,
// flipped, through a transparency mask, and rotated with zoom.
//
// Every copy takes the receiver as source; a null destination means the
// receiver itself. When the formats differ the source converts itself to the
// destination's format first, and stays converted.
#include <cstdint>

#include "imaging/ImageData.h"
#include "render/common/PixelRoutines.h"
#include "render/common/SurfaceClip.h"

namespace corvane {

class GFXPage;
class Palette;
class TransparencyMask;

class ContextDescriptor : public ImageData {
 public:
  ContextDescriptor() = default;
  // Same width, height, format and pitch; rows and palette copied.
  ContextDescriptor(const ContextDescriptor& other);
  ContextDescriptor& operator=(const ContextDescriptor&) = delete;
  ~ContextDescriptor() override = default;

  bool ConvertSelfTo(ImageFormat format, int pitch = 0, bool useColorKey = false, uint32_t colorKey = 0, int x = 0,
                     int y = 0, int w = 0, int h = 0) override;
  bool SetData(int width, int height, int pitch, ImageFormat format, void* data) override;
  bool CreateData(int width, int height, ImageFormat format, int pitch = 0) override;
  // Draws into the pixels of a (locked) page; for depths up to 8 the page's
  // palette is copied.
  virtual bool AttachPage(const GFXPage& page);
  // A view of the rectangle (x, y, width, height) of `parent`, sharing its
  // pixels, cut to what remains of the parent. The clip is the parent's,
  // moved by the offset. A view starting beyond the parent's clip (or, for
  // the sub-byte formats, not on a byte boundary) is invalid.
  bool AttachView(const ContextDescriptor& parent, int x, int y, int width, int height,
                  const Palette* viewPalette = nullptr);

  // 1, 4, 8, 15, 16, 24 or 32; 0 without a supported format.
  int GetDepth() const { return routines_ ? routines_->depth : 0; }
  bool IsInvalid() const { return invalid_; }
  const ClipRect& GetClip() const { return clip_; }
  // The corners are ordered and clamped into the image.
  void SetClip(int left, int top, int right, int bottom);

  // The stored value (palette index, 16-bit word, 0x00RRGGBB, 32-bit word);
  // nothing outside the image (the clip is not consulted).
  void PutDirectPixel(int x, int y, uint32_t value);
  uint32_t GetDirectPixel(int x, int y) const;

  void CopyArea(int srcX, int srcY, int width, int height, int dstX, int dstY, ContextDescriptor* destination);
  void CopyAreaMirrored(int srcX, int srcY, int width, int height, int dstX, int dstY, ContextDescriptor* destination);
  void CopyAreaFlipped(int srcX, int srcY, int width, int height, int dstX, int dstY, ContextDescriptor* destination);
  // Constant alpha 0..255 over the destination.
  void CopyAreaAlpha(int srcX, int srcY, int width, int height, int dstX, int dstY, ContextDescriptor* destination,
                     int alpha);
  // Keyed; the stored channels blended with a constant alpha.
  void CopyAreaColorKeyedAlpha(int srcX, int srcY, int width, int height, int dstX, int dstY,
                               ContextDescriptor* destination, int alpha, uint32_t colorKey);
  // Channel sums, each capped at 255.
  void CopyAreaAdditive(int srcX, int srcY, int width, int height, int dstX, int dstY, ContextDescriptor* destination);
  void CopyAreaAdditiveColorKeyed(int srcX, int srcY, int width, int height, int dstX, int dstY,
                                  ContextDescriptor* destination, uint32_t colorKey);
  void CopyAreaAdditiveColorKeyedColorized(int srcX, int srcY, int width, int height, int dstX, int dstY,
                                           ContextDescriptor* destination, uint32_t colorKey, uint32_t colour);
  // Writes ModulateColour of the source and the colour.
  void CopyAreaColorized(int srcX, int srcY, int width, int height, int dstX, int dstY, ContextDescriptor* destination,
                         uint32_t colour);
  // Each source pixel, colourised, blended with the alpha the 8-bit `mask`
  // (of the source's size) holds at its position. Nothing without such a
  // mask or with colour 0.
  void CopyAreaAlphaMasked(int srcX, int srcY, int width, int height, int dstX, int dstY,
                           ContextDescriptor* destination, const ImageData* mask, uint32_t colour);

  // Copies through a transparency mask built from this image: opaque runs
  // copied, transparent runs skipped, partial runs blended by the 8-bit
  // `shade` image's value at the same position (copied without one).
  void CopyAreaCompressed(int srcX, int srcY, int width, int height, int dstX, int dstY, const TransparencyMask* mask,
                          const ImageData* shade, ContextDescriptor* destination);
  // As CopyAreaCompressed, every drawn pixel colourised (0xFFFFFFFF: none).
  void CopyAreaCompressedColorized(int srcX, int srcY, int width, int height, int dstX, int dstY,
                                   const TransparencyMask* mask, const ImageData* shade, ContextDescriptor* destination,
                                   uint32_t colour);

  // Rotated copies. (centreX, centreY) is the turning point inside the source
  // rectangle, relative to (srcX, srcY); it lands on (dstX + centreX,
  // dstY + centreY). The source turns by the angle (degrees) negated: with y
  // growing downwards, +90 takes its right end up. Source pixels equal to the
  // key (0 = none) are skipped. Angle 0 and zoom 1 land exactly as CopyArea.
  // The colourised copy blends by the colour's alpha when it is below 255.
  void CopyAreaRotoZoom(int srcX, int srcY, int width, int height, int dstX, int dstY, ContextDescriptor* destination,
                        float centreX, float centreY, float angle, float zoomX, float zoomY, uint32_t colorKey);
  void CopyAreaRotoZoomColorized(int srcX, int srcY, int width, int height, int dstX, int dstY,
                                 ContextDescriptor* destination, float centreX, float centreY, float angle, float zoomX,
                                 float zoomY, uint32_t colorKey, uint32_t colour);
  void CopyAreaRotoZoomAdditive(int srcX, int srcY, int width, int height, int dstX, int dstY,
                                ContextDescriptor* destination, float centreX, float centreY, float angle, float zoomX,
                                float zoomY, uint32_t colorKey, uint32_t colour);

  // How a copy reports the format matching of step one.
  enum class ConvertNotice { Quiet, Plain, Additive, Compressed };

 private:
  // Matches the formats: the surface to draw on, or null when there is
  // nothing to copy from or to.
  ContextDescriptor* MatchTarget(ContextDescriptor* destination, ConvertNotice notice);
  // MatchTarget, then clips `copy`; null when nothing remains.
  ContextDescriptor* PrepareCopy(CopyRect& copy, ContextDescriptor* destination, ConvertNotice notice,
                                 bool mirrorX = false, bool flipY = false);
  // The stored colour key of this surface's format, compared with the colour
  // bits of each pixel.
  uint32_t ReducedKey(uint32_t colorKey) const { return routines_ ? routines_->reduceKey(colorKey) : 0; }

  void ResetSurface();
  // Shared body of the ARGB-combining copies.
  void CombineArea(CopyRect copy, ContextDescriptor* destination, ConvertNotice notice, uint32_t colorKey,
                   const ArgbStep& step);
  // Shared body of the rotated copies; a null step copies the stored value.
  void RotoZoom(CopyRect copy, ContextDescriptor* destination, float centreX, float centreY, float angle, float zoomX,
                float zoomY, uint32_t colorKey, const ArgbStep* step);

  const PixelRoutines* routines_ = nullptr;
  ClipRect clip_;
  bool invalid_ = false;
};

}  // namespace corvane
