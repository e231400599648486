#pragma once
// The font loaders: a 16 x 16 grid image, a packed letter file, and the
// built-in bitmap font. Every loader replaces the font's letters only when it
// succeeds and then destroys the textures the old letters used.
#include <cstdint>
#include <map>

#include "render/common/BasicFont.h"

namespace corvane {

class ImageData;

class X2dFont : public CBasicFont {
 public:
  using CBasicFont::CBasicFont;

  // Reloads a letter-file font from its name.
  bool Reload() override;

  // A grid image of 16 columns and 8 rows (codes 32-159), or 16 rows (codes
  // 0-255) with font_flags::SixteenRows; each letter is the inked part of
  // its cell. The font is kept with font_flags::NoReload.
  bool LoadFontSquare(const char* path, uint32_t flags, uint32_t colorKey);
  // A letter file, packed into one 256 x 256 texture.
  bool LoadFont(const char* path, uint32_t flags, uint32_t colorKey);
  // The platform's built-in bitmap font as a grid of codes 0-255.
  bool CreateDefault();

 private:
  // The letters of a grid image whose cells measure cellWidth_ x
  // cellHeight_, placed on `texture`.
  std::map<uint8_t, FontLetter> DetectLetters(const ImageData& image, RenderTexture* texture,
                                              uint32_t flags) const;
  // Installs new letters and destroys the textures only the old ones used.
  void ReplaceLetters(std::map<uint8_t, FontLetter> letters);
};

}  // namespace corvane
