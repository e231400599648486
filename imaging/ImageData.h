#pragma once
// A block of raw pixels: width, height, row pitch, pixel format and, for
// palette formats, a palette. Converts its pixels into other formats, with an
// optional colour key (0x00RRGGBB).
//
// Size rules: width and height are at least 1, the pitch is at least the
// natural pitch, and height * pitch fits in 31 bits. CreateData and SetData
// refuse anything else (logged, false) and leave the image empty.
#include <cstdint>

#include "imaging/ImageFormat.h"

namespace corvane {

class Palette;

class ImageData {
 public:
  ImageData() = default;
  // Same width, height and format at natural pitch, each row copied, a copy
  // of the palette, the same colour key.
  ImageData(const ImageData& other);
  ImageData& operator=(const ImageData& other);
  virtual ~ImageData();

  // Replaces the pixels by their conversion to `format`. pitch, w, h of 0 mean
  // natural pitch, full width, full height; the rectangle is clipped as in
  // ConvertInto, and width and height become those of the converted
  // rectangle. Same format: nothing to do unless a key is requested for an
  // alpha format, which re-keys in place. On failure the image is unchanged.
  virtual bool ConvertSelfTo(ImageFormat format, int pitch = 0, bool useColorKey = false, uint32_t colorKey = 0,
                             int x = 0, int y = 0, int w = 0, int h = 0);
  // Attaches caller-owned memory (never freed by the image); pitch 0 means
  // natural pitch. Owned storage is freed first; the palette stays.
  virtual bool SetData(int width, int height, int pitch, ImageFormat format, void* data);
  // Allocates owned, zero-filled storage; pitch 0 means natural pitch. Palette
  // formats get a fresh black palette of 256, 16, 4 or 2 entries.
  virtual bool CreateData(int width, int height, ImageFormat format, int pitch = 0);

  // Converts the w x h rectangle at (x, y) into `target`, from its row 0 and
  // column 0; w, h of 0 mean full width and height. The rectangle is clipped
  // to the source and to the target's width and height, so nothing outside
  // either buffer is ever touched; a negative x or y is refused. IF_P4,
  // IF_P2 and IF_P1 sources ignore x and y (target row r comes from source row r, or
  // from row 0 beyond the source height). Unsupported pairs log and fail
  // without writing.
  bool ConvertInto(ImageData* target, bool useColorKey, uint32_t colorKey, int x = 0, int y = 0, int w = 0,
                   int h = 0) const;

  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  int GetPitch() const { return pitch; }
  ImageFormat GetFormat() const { return format; }
  uint8_t* GetData() const { return data; }
  int GetDataSize() const { return pitch * height; }
  int GetBitsPerPixel() const { return corvane::GetBitsPerPixel(format); }
  int GetBytesPerPixel() const { return corvane::GetBytesPerPixel(format); }
  int GetNaturalPitch() const { return naturalPitch; }
  uint32_t GetColorKey() const { return colorKey; }
  Palette* GetPalette() const { return palette; }
  // Deletes the old palette and keeps a copy of `source` (or none).
  void SetPalette(const Palette* source);

  // Start of row y; row 0 (the start of the data) for y outside the image.
  uint8_t* GetLine(int y) const;
  // The byte holding pixel (x, y); the start of the data outside the image.
  uint8_t* GetPixelAddress(int x, int y) const;

  // The pixel as 0xAARRGGBB (palette formats through the palette).
  uint32_t GetPixel(int x, int y) const;
  // The stored value: byte, 16-bit word, 0x00RRGGBB for 24 bits, 32-bit word.
  uint32_t GetRawPixel(int x, int y) const;

 protected:
  // Frees owned pixels and forgets the data; the palette stays.
  void ReleaseData();
  // Checks sizes against the rules above; logs under `operation` and returns
  // the pitch to use (0 becomes the natural pitch), or 0 when refused.
  static int CheckedPitch(const char* operation, int width, int height, ImageFormat format, int pitch);
  // Frees owned pixels, then allocates zero-filled, owned storage with the
  // checked sizes. On failure logs "<operation> new failed to alloc" (or the
  // size refusal) and leaves the image empty. The palette is not touched.
  bool Allocate(const char* operation, int width, int height, ImageFormat format, int pitch);

  uint8_t* data = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t pitch = 0;
  int32_t naturalPitch = 0;
  uint32_t colorKey = 0;
  ImageFormat format = IF_NONE;
  Palette* palette = nullptr;
  bool ownsData = false;

 private:
  // ConvertInto, also handing out the palette the conversion worked with.
  bool ConvertWithPalette(ImageData* target, bool useColorKey, uint32_t colorKey, int x, int y, int w, int h,
                          Palette* workPalette) const;
};

}  // namespace corvane
