/*
 * Builds a bitmap font from a picture laid out as a 16-column grid of character cells, either
 * loaded from a file or drawn from the platform's built-in glyphs into a 256 x 256 page. Both
 * loaders set cellWidth_, cellHeight_, colorKey_ and flags_ and get one texture from the renderer.
 * Only then do they call DetectLetters, which reads those fields to measure the inked columns of
 * every cell. ReplaceLetters then installs the new letter map and destroys the textures only the
 * old map used.
 */
#include "render/common/X2dFont.h"

#include <cstring>
#include <set>

#include "base/Log.h"
#include "imaging/ImageLoader.h"
#include "platform/BuiltinFont.h"

namespace corvane {

namespace {

constexpr int GridColumns = 16;
constexpr uint8_t Space = 32;
// These are the character codes of the space and of capital I.
constexpr uint8_t CapitalI = 73;

// The texture format of a grid font: the image's own when the renderer takes
// it, else A1R5G5B5 when preferred; alpha fonts take the first alpha format
// the renderer has.
ImageFormat GridTextureFormat(IRenderer2d& renderer, ImageFormat imageFormat, uint32_t flags) {
  // The alpha search runs last and overrides both earlier choices. When the image's format is not
  // supported, A1R5G5B5 is not preferred or not supported, and no alpha format applies, the result
  // stays IF_NONE.
  ImageFormat format = IF_NONE;
  if (renderer.IsTextureFormatSupported(imageFormat)) {
    format = imageFormat;
  } else if ((flags & font_flags::PreferA1R5G5B5) != 0 && renderer.IsTextureFormatSupported(IF_A1R5G5B5)) {
    format = IF_A1R5G5B5;
  }
  if ((flags & font_flags::Alpha) != 0) {
    for (ImageFormat alpha : {IF_A8, IF_A8R8G8B8, IF_A4R4G4B4}) {
      if (renderer.IsTextureFormatSupported(alpha)) return alpha;
    }
  }
  return format;
}

bool ColumnInked(const ImageData& image, int x, int top, int height, uint32_t colorKey) {
  for (int y = top; y < top + height; ++y) {
    if ((image.GetPixel(x, y) & 0xFFFFFF) != colorKey) return true;
  }
  return false;
}

}  // namespace

// A texture is destroyed only if no new letter uses it, and only once however many old letters
// shared it. letters_ is replaced before any texture is destroyed.
void X2dFont::ReplaceLetters(std::map<uint8_t, FontLetter> letters) {
  std::set<RenderTexture*> kept;
  for (const auto& [code, letter] : letters) kept.insert(letter.section.texture);
  std::set<RenderTexture*> dropped;
  for (const auto& [code, letter] : letters_) {
    if (kept.count(letter.section.texture) == 0) dropped.insert(letter.section.texture);
  }
  letters_ = std::move(letters);
  for (RenderTexture* texture : dropped) {
    if (texture != nullptr) renderer_->DestroyTexture(texture);
  }
}

std::map<uint8_t, FontLetter> X2dFont::DetectLetters(const ImageData& image, RenderTexture* texture,
                                                     uint32_t flags) const {
  // Sixteen rows cover codes 0..255. Eight rows start at the space and cover 32..159.
  const bool allCodes = (flags & font_flags::SixteenRows) != 0;
  const int rows = allCodes ? 16 : 8;
  const int firstCode = allCodes ? 0 : Space;
  std::map<uint8_t, FontLetter> letters;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < GridColumns; ++column) {
      const int cellX = column * cellWidth_;
      const int cellY = row * cellHeight_;
      int left = -1, right = -1;
      // left and right are the first and last inked columns of the cell, so blank columns between
      // strokes stay inside the advance.
      for (int x = 0; x < cellWidth_; ++x) {
        if (!ColumnInked(image, cellX + x, cellY, cellHeight_, colorKey_)) continue;
        if (left < 0) left = x;
        right = x;
      }
      // For example, a 16-pixel cell gives right = 7 and an advance of 8.
      if (left < 0) {  // an empty cell is half a cell wide
        left = 0;
        right = (cellWidth_ - 1) / 2;
      }
      FontLetter letter;
      letter.xOffset = left;
      letter.advance = right + 1 - left;
      letter.section = MakeSection(texture, cellX + left, cellY, letter.advance, cellHeight_);
      letters[static_cast<uint8_t>(firstCode + row * GridColumns + column)] = letter;
    }
  }
  // The space keeps its own cell position but takes capital I's advance and width.
  FontLetter& space = letters[Space];
  const FontLetter& capitalI = letters[CapitalI];
  space.advance = capitalI.advance;
  space.section = MakeSection(texture, space.section.x, space.section.y, capitalI.section.width, cellHeight_);
  return letters;
}

bool X2dFont::LoadFontSquare(const char* path, uint32_t flags, uint32_t colorKey) {
  const std::unique_ptr<ImageData> image = path != nullptr ? LoadThrough(imageLoader_, path) : nullptr;
  if (image == nullptr) {
    LogError("X2dFont::LoadFontSquare File %s not found", path != nullptr ? path : "(null)");
    return false;
  }
  name_ = path;
  colorKey_ = colorKey;
  flags_ = flags | font_flags::NoReload;
  // Both sizes divide by 16, even for an eight-row font. A 100 x 64 image gives 6 x 4 cells, and
  // its last 4 columns go unused.
  cellWidth_ = image->GetWidth() / GridColumns;
  cellHeight_ = image->GetHeight() / GridColumns;
  if (cellWidth_ < 1 || cellHeight_ < 1) {
    LogError("X2dFont::LoadFontSquare %s is smaller than 16 x 16 pixels", path);
    return false;
  }
  uint32_t usedFlags = flags;
  // Alpha formats add the Alpha flag for the texture choice and for detection, while flags_ keeps
  // the caller's flags plus NoReload.
  if (image->GetFormat() == IF_A1R5G5B5 || image->GetFormat() == IF_A8R8G8B8) usedFlags |= font_flags::Alpha;
  RenderTexture* texture =
      renderer_->LoadTexture(path, GridTextureFormat(*renderer_, image->GetFormat(), usedFlags), colorKey);
  if (texture == nullptr) {
    LogError("X2dFont::LoadFontSquare no texture for %s", path);
    return false;
  }
  ReplaceLetters(DetectLetters(*image, texture, usedFlags));
  return true;
}

bool X2dFont::CreateDefault() {
  constexpr int PageSize = 256;
  constexpr int CellSize = PageSize / GridColumns;
  constexpr uint16_t White = 0xFFFF;  // A1R5G5B5, opaque
  ImageData page;
  if (!page.CreateData(PageSize, PageSize, IF_A1R5G5B5)) return false;
  for (int code = 0; code < 256; ++code) {
    const auto& glyph = platform::builtin_font::GlyphFor(static_cast<uint8_t>(code));
    // For example, code 65 goes to column 1, row 4, which is cell (16, 64).
    const int cellX = CellSize * (code % GridColumns);
    const int cellY = CellSize * (code / GridColumns);
    for (int row = 0; row < platform::builtin_font::CellHeight; ++row) {
      for (int bit = 0; bit < platform::builtin_font::MaxGlyphWidth; ++bit) {
        // Bit 0x80 of a glyph row is the leftmost pixel of the cell.
        if ((glyph.rows[row] & (0x80 >> bit)) == 0) continue;
        std::memcpy(page.GetPixelAddress(cellX + bit, cellY + row), &White, sizeof White);
      }
    }
  }
  name_.clear();
  colorKey_ = 0;  // black
  // SixteenRows makes detection cover all 256 cells drawn above.
  flags_ = font_flags::PreferA1R5G5B5 | font_flags::SixteenRows;
  cellWidth_ = CellSize;
  cellHeight_ = CellSize;
  RenderTexture* texture = renderer_->CreateTextureFromImage(&page);
  if (texture == nullptr) {
    LogError("X2dFont::CreateDefault no texture");
    return false;
  }
  ReplaceLetters(DetectLetters(page, texture, flags_));
  return true;
}

}  // namespace corvane
