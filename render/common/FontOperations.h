#pragma once
// The renderers' font operations, shared by both renderers: making fonts
// (registered with the renderer that will own them) and drawing text. The
// image loader is the "ImageLoader" service; null means the process's own.
#include <cstdint>

#include "render/common/BasicFont.h"

namespace corvane {

class IImageLoader;

// A letter-file font, registered; null (nothing registered) when it fails.
CBasicFont* LoadLetterFont(IRenderer2d* renderer, IImageLoader* imageLoader, const char* path, uint32_t flags,
                           uint32_t colorKey);
// A grid font, registered even when loading failed (it then has no letters).
CBasicFont* LoadGridFont(IRenderer2d* renderer, IImageLoader* imageLoader, const char* path, uint32_t flags,
                         uint32_t colorKey);
// The font of the built-in bitmap font, registered.
CBasicFont* MakeDefaultFont(IRenderer2d* renderer, IImageLoader* imageLoader);

enum class TextAlign { Left, Center, Right };

// Text with its top at y, starting at x, centred on x, or ending at x. A
// null font draws nothing.
void DrawFontText(CBasicFont* font, int x, int y, const char* text, uint32_t color,
                  TextAlign align = TextAlign::Left);
// Text whose letter advances are multiplied by `factor`.
void DrawFontTextSpaced(CBasicFont* font, int x, int y, const char* text, float factor);

}  // namespace corvane
