#pragma once
// Bitmap fonts: every letter is a section of a font texture, drawn through
// the owning renderer's colour-keyed section operations. CBasicFont holds
// the letters, measures and draws; X2dFont adds the loaders.
#include <cstdint>
#include <map>
#include <string>

#include "render/common/IRenderer2d.h"

namespace corvane {

class IImageLoader;

// Font load flags.
namespace font_flags {
constexpr uint32_t PreferA1R5G5B5 = 0x02;  // grid fonts: A1R5G5B5 texture when the image's format is refused
constexpr uint32_t Alpha = 0x04;           // drawn blended
constexpr uint32_t NoReload = 0x10;        // never reload from the name
constexpr uint32_t SixteenRows = 0x20;     // grid of codes 0-255 instead of 32-159
}  // namespace font_flags

struct FontLetter {
  TextureSection section;
  int32_t advance = 0;  // pixels
  int32_t xOffset = 0;  // where the glyph starts inside its grid cell
};

// The section (x, y, width, height) of a texture with its texture
// coordinates; all coordinates are 0 without a texture.
TextureSection MakeSection(RenderTexture* texture, int x, int y, int width, int height);

class CBasicFont {
 public:
  // Loaders find their images through `imageLoader`, the "ImageLoader"
  // service; without one they load nothing.
  CBasicFont(IRenderer2d* renderer, IImageLoader* imageLoader);
  CBasicFont(const CBasicFont&) = delete;
  CBasicFont& operator=(const CBasicFont&) = delete;

  // Sum of (advance + spacing) over the bytes that have a letter, less one
  // spacing at the end; 0 when no byte has a letter.
  virtual int TextWidth(const char* text);
  // Height in pixels of the tallest letter among the text's bytes.
  virtual int TextHeight(const char* text);
  virtual int LetterSpacing() { return 2; }
  virtual ~CBasicFont() = default;
  // Loads the letters again from the font's file. A font made without a
  // file, or with font_flags::NoReload, keeps its letters and answers false.
  virtual bool Reload() { return false; }

  // Letters from x, y at the top; each advances by its width + spacing. A
  // font without letters reloads itself first; when it still has none it
  // logs and draws nothing. Colour 0xFFFFFFFF draws the letters uncoloured.
  void DrawText(int x, int y, const char* text, uint32_t color);
  // Each letter at its glyph's place in its cell, advancing by (section
  // width + spacing) x factor.
  void DrawTextSpaced(int x, int y, const char* text, float factor);

  // Moves the letters to textures of `format` with the same pixels, for a
  // renderer that draws only in its page format. A texture loaded from a
  // file is loaded again from it (the file's own pixels, before any keying),
  // one made in memory is read back from the renderer. The old textures are
  // destroyed; letters whose pixels cannot be had keep their texture.
  void ConvertTextures(ImageFormat format);

  const std::map<uint8_t, FontLetter>& Letters() const { return letters_; }
  const std::string& Name() const { return name_; }
  uint32_t Flags() const { return flags_; }
  uint32_t ColorKey() const { return colorKey_; }
  int CellWidth() const { return cellWidth_; }
  int CellHeight() const { return cellHeight_; }
  IRenderer2d* Renderer() const { return renderer_; }

 protected:
  // False (logged) when the font has and gets no letters.
  bool EnsureLetters();
  // Draws one letter colour-keyed and returns its section width.
  int DrawLetter(int x, int y, const FontLetter& letter, uint32_t color);

  IRenderer2d* renderer_;
  IImageLoader* imageLoader_;
  std::map<uint8_t, FontLetter> letters_;
  std::string name_;
  int32_t cellWidth_ = 0, cellHeight_ = 0;
  uint32_t flags_ = 0;
  uint32_t colorKey_ = 0;
};

}  // namespace corvane
