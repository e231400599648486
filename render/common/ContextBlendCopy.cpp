// The copies that combine source and destination pixels as 0xAARRGGBB:
// constant alpha, additive, colourised and alpha-masked; and the keyed copy
// with constant alpha, which blends the stored channels.
#include "render/common/ColourMath.h"
#include "render/common/CombineSteps.h"
#include "render/common/ContextDescriptor.h"
#include "render/common/CopyRows.h"

namespace corvane {

// A colour blended with itself comes back unchanged, since (w*x + (255-w)*x)/255 = x, so equal
// pixels skip the arithmetic.
uint32_t AlphaStep(uint32_t a, uint32_t b, const ArgbStep& step, int) {
  return a == b ? b : BlendColour(a, b, step.alpha);
}
uint32_t AdditiveStep(uint32_t a, uint32_t b, const ArgbStep& step, int) {
  return AddColour(ModulateColour(a, step.colour), b);
}
uint32_t ColorizedStep(uint32_t a, uint32_t, const ArgbStep& step, int) { return ModulateColour(a, step.colour); }
// The alpha is the colourised source's own alpha byte: a source alpha of 0xFF with a colour alpha
// of 0x80 blends at 128.
uint32_t ColorizedBlendStep(uint32_t a, uint32_t b, const ArgbStep& step, int) {
  const uint32_t coloured = ModulateColour(a, step.colour);
  return BlendColour(coloured, b, static_cast<int>(coloured >> 24));
}
// The mask byte is picked by the source column, so clipping that shifts the destination does not
// shift the mask.
uint32_t MaskedStep(uint32_t a, uint32_t b, const ArgbStep& step, int sourceX) {
  return BlendColour(ModulateColour(a, step.colour), b, step.alphaRow[sourceX]);
}

// Key 0 means unkeyed; any other key is reduced to its stored form once, before the rows. A format
// without a combining routine draws nothing and logs nothing.
void ContextDescriptor::CombineArea(CopyRect copy, ContextDescriptor* destination, ConvertNotice notice, uint32_t key,
                                    const ArgbStep& step) {
  ContextDescriptor* target = PrepareCopy(copy, destination, notice);
  if (!target || !routines_->combineRow) return;
  const bool keyed = key != 0;
  const uint32_t reducedKey = ReducedKey(key);
  ForEachCopyRow(*this, *target, copy, false, false,
                 [&](const RowSpan& span, int) { routines_->combineRow(span, keyed, reducedKey, step); });
}

void ContextDescriptor::CopyAreaAlpha(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                      ContextDescriptor* destination, int alpha) {
  // Alpha at or below 0 draws nothing. Alpha 255 and above is a plain CopyArea, which logs a
  // failed format match under the Plain notice instead of staying quiet.
  if (alpha <= 0) return;
  if (alpha >= 255) {
    CopyArea(srcX, srcY, w, h, dstX, dstY, destination);
    return;
  }
  ArgbStep step;
  step.combine = AlphaStep;
  step.alpha = alpha;
  CombineArea({srcX, srcY, w, h, dstX, dstY}, destination, ConvertNotice::Quiet, 0, step);
}

void ContextDescriptor::CopyAreaColorKeyedAlpha(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                                ContextDescriptor* destination, int alpha, uint32_t key) {
  if (alpha <= 0) return;
  CopyRect copy{srcX, srcY, w, h, dstX, dstY};
  ContextDescriptor* target = PrepareCopy(copy, destination, ConvertNotice::Quiet);
  if (!target) return;
  const uint32_t reducedKey = ReducedKey(key);
  // At full alpha the keyed row copy writes stored values unblended. Below it, a format without a
  // keyed-alpha routine draws nothing. The blend works on the stored channels, so R5G6B5 blends
  // its 5- and 6-bit fields.
  if (alpha >= 255) {
    ForEachCopyRow(*this, *target, copy, false, false,
                   [&](const RowSpan& span, int) { routines_->copyRowKeyed(span, reducedKey); });
  } else if (routines_->copyRowKeyedAlpha) {
    ForEachCopyRow(*this, *target, copy, false, false,
                   [&](const RowSpan& span, int) { routines_->copyRowKeyedAlpha(span, reducedKey, alpha); });
  }
}

void ContextDescriptor::CopyAreaAdditive(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                         ContextDescriptor* destination) {
  // With key 0 and a white colour, ModulateColour leaves the source as it is, so this is a plain
  // saturated sum.
  CopyAreaAdditiveColorKeyedColorized(srcX, srcY, w, h, dstX, dstY, destination, 0, 0xFFFFFFFFu);
}

void ContextDescriptor::CopyAreaAdditiveColorKeyed(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                                   ContextDescriptor* destination, uint32_t key) {
  CopyAreaAdditiveColorKeyedColorized(srcX, srcY, w, h, dstX, dstY, destination, key, 0xFFFFFFFFu);
}

void ContextDescriptor::CopyAreaAdditiveColorKeyedColorized(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                                            ContextDescriptor* destination, uint32_t key,
                                                            uint32_t colour) {
  ArgbStep step;
  step.combine = AdditiveStep;
  step.colour = colour;
  // The Additive notice logs the format mismatch even when the conversion succeeds.
  CombineArea({srcX, srcY, w, h, dstX, dstY}, destination, ConvertNotice::Additive, key, step);
}

void ContextDescriptor::CopyAreaColorized(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                          ContextDescriptor* destination, uint32_t colour) {
  // White colourises to the source itself, so the plain copy gives the same result.
  if (colour == 0xFFFFFFFFu) {
    CopyArea(srcX, srcY, w, h, dstX, dstY, destination);
    return;
  }
  ArgbStep step;
  step.combine = ColorizedStep;
  step.colour = colour;
  CombineArea({srcX, srcY, w, h, dstX, dstY}, destination, ConvertNotice::Quiet, 0, step);
}

void ContextDescriptor::CopyAreaAlphaMasked(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                            ContextDescriptor* destination, const ImageData* mask, uint32_t colour) {
  // The mask must match the whole source surface, not the copied rectangle, because it is read at
  // source coordinates.
  if (!mask || !mask->GetData() || mask->GetBitsPerPixel() != 8 || mask->GetWidth() != width ||
      mask->GetHeight() != height || colour == 0) {
    return;
  }
  CopyRect copy{srcX, srcY, w, h, dstX, dstY};
  ContextDescriptor* target = PrepareCopy(copy, destination, ConvertNotice::Quiet);
  if (!target || !routines_->combineRow) return;
  ArgbStep step;
  step.combine = MaskedStep;
  step.colour = colour;
  // One step serves every row; its alphaRow is pointed at the mask line of the source row before
  // each call.
  ForEachCopyRow(*this, *target, copy, false, false, [&](const RowSpan& span, int sourceY) {
    step.alphaRow = mask->GetLine(sourceY);
    routines_->combineRow(span, false, 0, step);
  });
}

}  // namespace corvane
