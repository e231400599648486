/*
 * Draws bitmap text one byte at a time from a map of letters, where each letter has a texture
 * section, an advance and an x offset. MakeSection turns a pixel rectangle into texture
 * coordinates relative to the texture's allocated size. EnsureLetters lets Reload fill the map on
 * first use unless the NoReload flag is set. TextWidth and TextHeight measure text from the same
 * map that DrawText and DrawTextSpaced draw from.
 */
#include "render/common/BasicFont.h"

#include <algorithm>

#include "base/Log.h"

namespace corvane {

namespace {
// Choosing this color selects the plain color-keyed draw without colorizing.
constexpr uint32_t Uncoloured = 0xFFFFFFFF;
}

TextureSection MakeSection(RenderTexture* texture, int x, int y, int width, int height) {
  TextureSection section;
  section.texture = texture;
  section.x = x;
  section.y = y;
  section.width = width;
  section.height = height;
  // Without a texture, or with a zero allocated size, the coordinates keep their defaults and no
  // division by zero happens.
  if (texture != nullptr && texture->allocatedWidth > 0 && texture->allocatedHeight > 0) {
    const float w = static_cast<float>(texture->allocatedWidth);
    const float h = static_cast<float>(texture->allocatedHeight);
    // The far edges in 64 bits: an asset project may name any numbers.
    section.uLeft = static_cast<float>(x) / w;
    section.uRight = static_cast<float>(int64_t{x} + width) / w;
    section.vTop = static_cast<float>(y) / h;
    section.vBottom = static_cast<float>(int64_t{y} + height) / h;
  }
  return section;
}

CBasicFont::CBasicFont(IRenderer2d* renderer, IImageLoader* imageLoader)
    : renderer_(renderer), imageLoader_(imageLoader) {}

int CBasicFont::TextWidth(const char* text) {
  int width = 0;
  for (const char* at = text; at != nullptr && *at != '\0'; ++at) {
    const auto letter = letters_.find(static_cast<uint8_t>(*at));
    if (letter != letters_.end()) width += letter->second.advance + LetterSpacing();
  }
  // Spacing is added after every known letter and the last one is then removed. Two letters with
  // advance 8 and spacing 1 measure 8 + 1 + 8 + 1 − 1 = 17.
  return width == 0 ? 0 : width - LetterSpacing();
}

int CBasicFont::TextHeight(const char* text) {
  int height = 0;
  for (const char* at = text; at != nullptr && *at != '\0'; ++at) {
    const auto letter = letters_.find(static_cast<uint8_t>(*at));
    if (letter != letters_.end()) height = std::max(height, letter->second.section.height);
  }
  return height;
}

bool CBasicFont::EnsureLetters() {
  if (letters_.empty() && (flags_ & font_flags::NoReload) == 0) Reload();
  if (!letters_.empty()) return true;
  LogError("CBasicFont::DrawText no letters");
  return false;
}

int CBasicFont::DrawLetter(int x, int y, const FontLetter& letter, uint32_t color) {
  // Returns the section width, not the advance; DrawTextSpaced steps by this value.
  if (color == Uncoloured) {
    renderer_->RenderTextureSectionColorKeyed(x, y, &letter.section, colorKey_, 1);
  } else {
    renderer_->RenderTextureSectionColorKeyedColorized(x, y, &letter.section, colorKey_, color, 1);
  }
  return letter.section.width;
}

void CBasicFont::DrawText(int x, int y, const char* text, uint32_t color) {
  if (text == nullptr || !EnsureLetters()) return;
  for (const char* at = text; *at != '\0'; ++at) {
    const uint8_t code = static_cast<uint8_t>(*at);
    const auto letter = letters_.find(code);
    if (letter == letters_.end()) {
      LogWarning("DrawLetter Unused Letter 0x%x", code);
      // An unknown byte still moves the pen by the spacing, after logging a warning.
      x += LetterSpacing();
      continue;
    }
    DrawLetter(x, y, letter->second, color);
    x += letter->second.advance + LetterSpacing();
  }
}

void CBasicFont::DrawTextSpaced(int x, int y, const char* text, float factor) {
  if (text == nullptr || !EnsureLetters()) return;
  // The position is kept as a float so that fractional factors add up instead of being rounded at
  // every letter. A width of 8, spacing of 1 and factor of 1.5 step 13.5 each time.
  float at = static_cast<float>(x);
  for (const char* byte = text; *byte != '\0'; ++byte) {
    const auto letter = letters_.find(static_cast<uint8_t>(*byte));
    if (letter == letters_.end()) {
      at += static_cast<float>(LetterSpacing()) * factor;
      continue;
    }
    const int width = DrawLetter(static_cast<int>(at) - letter->second.xOffset, y, letter->second, Uncoloured);
    at += static_cast<float>(width + LetterSpacing()) * factor;
  }
}

}  // namespace corvane
