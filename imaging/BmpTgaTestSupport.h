#pragma once
// Helpers for the BMP and TGA tests: the committed fixtures and the pictures
// they were made from (see fixtures/make-fixtures.sh), pixels read as
// 0xRRGGBB whatever the format, and loading that expects one image.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "imaging/Format.h"
#include "imaging/ImageData.h"
#include "imaging/ImagingTestSupport.h"
#include "imaging/Palette.h"

namespace corvane::test {

using Picture = std::vector<std::vector<uint32_t>>;  // rows of 0xRRGGBB, top first

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kYellow = 0xFFFF00;

inline std::string FixturePath(const std::string& name) { return std::string(CORVANE_BMP_TGA_FIXTURES) + "/" + name; }

// The 7 x 5 colour picture most fixtures hold.
inline Picture Bars() {
  const uint32_t R = kRed, G = kGreen, B = kBlue, K = kBlack, W = kWhite, Y = kYellow;
  return {{R, R, R, R, R, R, R},
          {G, G, G, B, B, B, B},
          {K, W, K, W, K, W, K},
          {Y, Y, B, B, W, W, K},
          {B, B, B, B, B, B, G}};
}

// The 7 x 5 black staircase on white of the 1-bit fixture.
inline Picture Mono() {
  const uint32_t K = kBlack, W = kWhite;
  return {{K, W, W, W, W, W, W},
          {K, K, W, W, W, W, W},
          {K, K, K, W, W, W, K},
          {K, K, K, K, W, W, K},
          {K, K, K, K, K, W, K}};
}

// The 7 x 5 grey ramp 48 * y + 8 * x + 3 of the grey fixtures.
inline Picture Grey() {
  Picture picture(5);
  for (uint32_t y = 0; y < 5; ++y) {
    for (uint32_t x = 0; x < 7; ++x) picture[y].push_back((48 * y + 8 * x + 3) * 0x010101);
  }
  return picture;
}

// A 7 x 5 picture of one alpha value per row.
inline Picture AlphaRows(std::vector<uint32_t> rowAlphas) {
  Picture picture;
  for (uint32_t alpha : rowAlphas) picture.emplace_back(7, alpha);
  return picture;
}

// The palette index of pixel (x, y) of a palette image.
inline int IndexAt(const ImageData& image, int x, int y) {
  const uint8_t byte = *image.GetPixelAddress(x, y);
  switch (image.GetFormat()) {
    case IF_P4: return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
    case IF_P1: return byte >> (7 - x % 8) & 1;
    default: return byte;
  }
}

inline uint32_t ColourAt(const ImageData& image, int x, int y) {
  const ImageFormat format = image.GetFormat();
  if (format == IF_P8 || format == IF_P4 || format == IF_P1) {
    const int i = IndexAt(image, x, y);
    const Palette& palette = *image.GetPalette();
    return uint32_t{palette.GetRed(i)} << 16 | uint32_t{palette.GetGreen(i)} << 8 | palette.GetBlue(i);
  }
  return image.GetPixel(x, y) & 0xFFFFFF;
}

inline Picture ColoursOf(const ImageData& image) {
  Picture picture(static_cast<size_t>(image.GetHeight()));
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) picture[static_cast<size_t>(y)].push_back(ColourAt(image, x, y));
  }
  return picture;
}

// The alpha of every pixel, 0 to 255.
inline Picture AlphasOf(const ImageData& image) {
  Picture picture(static_cast<size_t>(image.GetHeight()));
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) picture[static_cast<size_t>(y)].push_back(image.GetPixel(x, y) >> 24);
  }
  return picture;
}

// The rows of an image, natural pitch bytes each.
inline std::vector<Bytes> RowsOf(const ImageData& image) {
  std::vector<Bytes> rows;
  for (int y = 0; y < image.GetHeight(); ++y) {
    rows.emplace_back(image.GetLine(y), image.GetLine(y) + image.GetNaturalPitch());
  }
  return rows;
}

// Loads through the format; a result must hold one sequence of one frame
// without alpha, and its image is returned. Null when the load failed.
inline std::unique_ptr<ImageData> LoadOne(CFormat& format, const std::string& path) {
  std::unique_ptr<LoadResult> result = format.Load(path);
  if (!result) return nullptr;
  EXPECT_EQ(result->sequences.size(), 1u);
  if (result->sequences.size() != 1) return nullptr;
  std::vector<LoadedFrame>& frames = result->sequences.front().frames;
  EXPECT_EQ(frames.size(), 1u);
  if (frames.size() != 1) return nullptr;
  EXPECT_EQ(frames.front().alpha, nullptr);
  return std::move(frames.front().image);
}

// A 7 x 5 image of the format whose bytes and palette follow a fixed
// pattern, for round trips through a writer and its reader.
inline void FillWithPattern(ImageData& image, ImageFormat format) {
  ASSERT_TRUE(image.CreateData(7, 5, format));
  for (int i = 0; i < image.GetDataSize(); ++i) image.GetData()[i] = static_cast<uint8_t>(i * 37 + 11);
  if (Palette* palette = image.GetPalette()) {
    for (uint32_t i = 0; i < palette->GetCount(); ++i)
      palette->SetColor(int(i), uint8_t(i), uint8_t(i * 3), uint8_t(~i));
  }
}

}  // namespace corvane::test
