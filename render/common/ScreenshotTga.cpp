/*
 * Turns a page of IF_X8R8G8B8 or IF_R5G6B5 pixels into a TGA image built wholly in memory, then
 * writes it with a single fwrite. PageRgb brings each stored pixel to 0x00RRGGBB, and
 * WriteScreenshotTga fills the header and lays out the rows from the bottom up.
 */
#include "render/common/ScreenshotTga.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace corvane {
namespace {

// Header bytes that are not set here stay zero, because the vector value-initialises them.
constexpr int kHeaderSize = 18;

void PutWord(uint8_t* at, int value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// 0x00RRGGBB of a stored page value.
uint32_t PageRgb(const ImageData& page, int x, int y) {
  const uint32_t raw = page.GetRawPixel(x, y);
  if (page.GetFormat() == IF_X8R8G8B8) return raw & 0xFFFFFF;
  // Integer widening. For example, red 31 gives 31*255/31 = 255, and red 16 gives 4080/31 = 131.
  const uint32_t red = ((raw >> 11) & 0x1F) * 255 / 31;
  const uint32_t green = ((raw >> 5) & 0x3F) * 255 / 63;
  const uint32_t blue = (raw & 0x1F) * 255 / 31;
  return red << 16 | green << 8 | blue;
}

}  // namespace

bool WriteScreenshotTga(const char* path, const ImageData& page) {
  if (!path || !page.GetData() || (page.GetFormat() != IF_X8R8G8B8 && page.GetFormat() != IF_R5G6B5)) return false;
  const int width = page.GetWidth(), height = page.GetHeight();
  // The size is multiplied in size_t, so width*height*3 is not computed in int.
  std::vector<uint8_t> bytes(kHeaderSize + static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  bytes[2] = 2;                 // uncompressed true colour
  PutWord(&bytes[10], height);  // y origin
  PutWord(&bytes[12], width);
  PutWord(&bytes[14], height);
  bytes[16] = 24;
  uint8_t* out = bytes.data() + kHeaderSize;
  // The page's last row is emitted first.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t rgb = PageRgb(page, x, y);
      *out++ = static_cast<uint8_t>(rgb & 0xFF);
      *out++ = static_cast<uint8_t>((rgb >> 8) & 0xFF);
      *out++ = static_cast<uint8_t>((rgb >> 16) & 0xFF);
    }
  }
  // The file is opened only after conversion, and the deleter closes it on every return path.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "wb"), std::fclose);
  if (!file) return false;
  return std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

}  // namespace corvane
