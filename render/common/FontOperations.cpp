/*
 * Builds an X2dFont for each of the three sources, registers it with the renderer, which then owns
 * it, and forwards text drawing to the font after shifting x for the alignment.
 */
#include "render/common/FontOperations.h"

#include <memory>

#include "render/common/X2dFont.h"

namespace corvane {

CBasicFont* LoadLetterFont(IRenderer2d* renderer, IImageLoader* imageLoader, const char* path, uint32_t flags,
                           uint32_t colorKey) {
  auto font = std::make_unique<X2dFont>(renderer, imageLoader);
  // On a failed load the unique_ptr frees the font and nothing is registered.
  if (!font->LoadFont(path, flags, colorKey)) return nullptr;
  renderer->AddFont(font.get());
  return font.release();
}

CBasicFont* LoadGridFont(IRenderer2d* renderer, IImageLoader* imageLoader, const char* path, uint32_t flags,
                         uint32_t colorKey) {
  auto* font = new X2dFont(renderer, imageLoader);
  // The result is not checked, so the font is registered even when it has no letters.
  font->LoadFontSquare(path, flags, colorKey);
  renderer->AddFont(font);
  return font;
}

CBasicFont* MakeDefaultFont(IRenderer2d* renderer, IImageLoader* imageLoader) {
  auto* font = new X2dFont(renderer, imageLoader);
  font->CreateDefault();
  renderer->AddFont(font);
  return font;
}

void DrawFontText(CBasicFont* font, int x, int y, const char* text, uint32_t color, TextAlign align) {
  if (font == nullptr) return;
  // The width is halved with integer division: text 7 wide centred on 100 starts at 97.
  if (align == TextAlign::Center) x -= font->TextWidth(text) / 2;
  if (align == TextAlign::Right) x -= font->TextWidth(text);
  font->DrawText(x, y, text, color);
}

void DrawFontTextSpaced(CBasicFont* font, int x, int y, const char* text, float factor) {
  if (font != nullptr) font->DrawTextSpaced(x, y, text, factor);
}

}  // namespace corvane
