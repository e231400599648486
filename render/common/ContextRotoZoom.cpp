// Rotated and zoomed copies: every destination pixel of the turned box is
// traced back into the source in 16.16 fixed point.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "base/Angles.h"
#include "render/common/ColourMath.h"
#include "render/common/CombineSteps.h"
#include "render/common/ContextDescriptor.h"

namespace corvane {
namespace {

constexpr double kOne = 65536.0;
// Limits that keep the 16.16 walk inside 64 bits: a smaller zoom draws
// nothing visible, a farther centre nothing on any surface.
constexpr float kLeastZoom = 1.0f / 4096;
constexpr float kFarthestCentre = 16777216.0f;

bool Usable(float centreX, float centreY, float angle, float zoomX, float zoomY) {
  return std::isfinite(angle) && std::fabs(centreX) <= kFarthestCentre && std::fabs(centreY) <= kFarthestCentre &&
         zoomX >= kLeastZoom && zoomY >= kLeastZoom && std::isfinite(zoomX) && std::isfinite(zoomY);
}

// The turned box on the target and how the source is walked through it.
struct RotatedWalk {
  int boxLeft, boxTop, boxRight, boxBottom;
  int64_t startU, startV;                  // source position (16.16) at the box's top-left pixel
  int64_t uPerX, uPerY, vPerX, vPerY;      // source steps per target column and row
  int sourceLeft, sourceTop, sourceRight, sourceBottom;  // the source pixels that may be read
};

int64_t FloorDivide(int64_t a, int64_t b) {  // b > 0
  const int64_t quotient = a / b;
  return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}

// Narrows [first, last] to the steps k with low <= start + k * step <= high.
void NarrowSteps(int64_t start, int64_t step, int64_t low, int64_t high, int64_t& first, int64_t& last) {
  if (step == 0) {
    if (start < low || start > high) last = first - 1;
    return;
  }
  if (step < 0) {  // the same question walked the other way
    NarrowSteps(-start, -step, -high, -low, first, last);
    return;
  }
  first = std::max(first, -FloorDivide(start - low, step));
  last = std::min(last, FloorDivide(high - start, step));
}

// Calls run(targetRow, x, count, u, v) for each row's run of box pixels
// whose source position lies inside the source: count target pixels from
// column x on, the first read at source position (u, v). The runs are found
// by exact integer arithmetic, so the pixel loops test nothing.
template <class Run>
void WalkRuns(const RotatedWalk& walk, ContextDescriptor& target, Run run) {
  const int64_t lowU = int64_t{walk.sourceLeft} << 16, highU = (int64_t{walk.sourceRight} << 16) + 0xFFFF;
  const int64_t lowV = int64_t{walk.sourceTop} << 16, highV = (int64_t{walk.sourceBottom} << 16) + 0xFFFF;
  for (int y = walk.boxTop; y <= walk.boxBottom; ++y) {
    const int64_t rowU = walk.startU + (y - walk.boxTop) * walk.uPerY;
    const int64_t rowV = walk.startV + (y - walk.boxTop) * walk.vPerY;
    int64_t first = 0, last = walk.boxRight - walk.boxLeft;
    NarrowSteps(rowU, walk.uPerX, lowU, highU, first, last);
    NarrowSteps(rowV, walk.vPerX, lowV, highV, first, last);
    if (first > last) continue;
    run(target.GetLine(y), walk.boxLeft + static_cast<int>(first), last - first + 1, rowU + first * walk.uPerX,
        rowV + first * walk.vPerX);
  }
}

// Calls plot(targetRow, x, sourceRow, sourceX) for every box pixel whose
// source position lies inside the source.
template <class Plot>
void Walk(const RotatedWalk& walk, const ContextDescriptor& source, ContextDescriptor& target, Plot plot) {
  const uint8_t* sourceData = source.GetData();
  const int64_t sourcePitch = source.GetPitch();
  WalkRuns(walk, target, [&](uint8_t* targetRow, int x, int64_t count, int64_t u, int64_t v) {
    for (; count > 0; --count, ++x, u += walk.uPerX, v += walk.vPerX)
      plot(targetRow, x, sourceData + (v >> 16) * sourcePitch, static_cast<int>(u >> 16));
  });
}

// The unkeyed hot paths: each run's source pixels are gathered first, then
// turned into target pixels in one straight loop over the target row that
// the compiler vectorises. Source and target hold Pixel-sized values.
template <typename Pixel, typename Transform>
void WalkGathered(const RotatedWalk& walk, const ContextDescriptor& source, ContextDescriptor& target,
                  Transform transform) {
  const uint8_t* sourceData = source.GetData();
  const int64_t sourcePitch = source.GetPitch();
  WalkRuns(walk, target, [&](uint8_t* targetRow, int x, int64_t count, int64_t u, int64_t v) {
    Pixel* out = reinterpret_cast<Pixel*>(targetRow) + x;
    constexpr int Chunk = 64;
    Pixel gathered[Chunk];
    while (count > 0) {
      const int n = static_cast<int>(std::min<int64_t>(count, Chunk));
      for (int i = 0; i < n; ++i, u += walk.uPerX, v += walk.vPerX)
        gathered[i] = reinterpret_cast<const Pixel*>(sourceData + (v >> 16) * sourcePitch)[u >> 16];
      for (int i = 0; i < n; ++i) out[i] = transform(gathered[i]);
      out += n;
      count -= n;
    }
  });
}

// A 5-6-5 pixel coloured exactly as the general path does it (each channel
// widened to 8 bits, times the colour's channel / 255, cut back), in 32-bit
// integer steps the compiler can vectorise:
//   widen 5 bits: v * 1053 >> 7 = v * 255 / 31; widen 6 bits: v * 4145 >> 10
//   x * c / 255 / 8 = x * (c * 0x8081) >> 26 (>> 25 for the 6-bit green)
class Colorize565 {
 public:
  explicit Colorize565(uint32_t colour)
      : red_(((colour >> 16) & 0xFF) * 0x8081u), green_(((colour >> 8) & 0xFF) * 0x8081u),
        blue_((colour & 0xFF) * 0x8081u) {}
  uint16_t operator()(uint16_t pixel) const {
    const uint32_t red = ((pixel >> 11) * 1053u >> 7) * red_ >> 26;
    const uint32_t green = (((pixel >> 5) & 0x3Fu) * 4145u >> 10) * green_ >> 25;
    const uint32_t blue = ((pixel & 0x1Fu) * 1053u >> 7) * blue_ >> 26;
    return static_cast<uint16_t>(red << 11 | green << 5 | blue);
  }

 private:
  uint32_t red_, green_, blue_;
};

}  // namespace

void ContextDescriptor::RotoZoom(CopyRect copy, ContextDescriptor* destination, float centreX, float centreY,
                                 float angle, float zoomX, float zoomY, uint32_t key, const ArgbStep* step) {
  if (!Usable(centreX, centreY, angle, zoomX, zoomY) || copy.width <= 0 || copy.height <= 0) return;
  ContextDescriptor* target = MatchTarget(destination, ConvertNotice::Quiet);
  if (!target || (step && !routines_->combineRow)) return;
  // The source pixels that may be read.
  const int sourceLeft = std::max(copy.srcX, clip_.left);
  const int sourceTop = std::max(copy.srcY, clip_.top);
  const int sourceRight = static_cast<int>(std::min<int64_t>(int64_t{copy.srcX} + copy.width - 1, clip_.right));
  const int sourceBottom = static_cast<int>(std::min<int64_t>(int64_t{copy.srcY} + copy.height - 1, clip_.bottom));
  if (sourceLeft > sourceRight || sourceTop > sourceBottom) return;

  // The section turns by the angle negated: with y growing downwards a
  // positive angle takes its right end up. Forward turn for the box, inverse
  // turn for the walk.
  const double radians = -angle * RadiansPerDegree;
  const double c = std::cos(radians), s = std::sin(radians);
  const double landX = copy.dstX + double{centreX}, landY = copy.dstY + double{centreY};
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int corner = 0; corner < 4; ++corner) {
    const double x = ((corner & 1) ? copy.width : 0) * double{zoomX} - centreX * double{zoomX};
    const double y = ((corner & 2) ? copy.height : 0) * double{zoomY} - centreY * double{zoomY};
    const double tx = x * c - y * s, ty = x * s + y * c;
    if (corner == 0 || tx < minX) minX = tx;
    if (corner == 0 || tx > maxX) maxX = tx;
    if (corner == 0 || ty < minY) minY = ty;
    if (corner == 0 || ty > maxY) maxY = ty;
  }
  const ClipRect& clip = target->clip_;
  const double left = std::max<double>(std::floor(landX + minX), clip.left);
  const double top = std::max<double>(std::floor(landY + minY), clip.top);
  const double right =
      std::min<double>(std::max(std::ceil(landX + maxX), std::floor(landX + minX) + 1) - 1, clip.right);
  const double bottom =
      std::min<double>(std::max(std::ceil(landY + maxY), std::floor(landY + minY) + 1) - 1, clip.bottom);
  if (left > right || top > bottom) return;
  const int boxLeft = static_cast<int>(left), boxTop = static_cast<int>(top);
  const int boxRight = static_cast<int>(right), boxBottom = static_cast<int>(bottom);

  // Source steps per destination column (dx) and row (dy).
  const int64_t uPerX = std::llround(c * kOne / zoomX), uPerY = std::llround(s * kOne / zoomX);
  const int64_t vPerX = std::llround(-s * kOne / zoomY), vPerY = std::llround(c * kOne / zoomY);
  const double u0 = boxLeft + 0.5 - landX, v0 = boxTop + 0.5 - landY;
  const int64_t startU = std::llround((copy.srcX + double{centreX}) * kOne + u0 * double(uPerX) + v0 * double(uPerY));
  const int64_t startV = std::llround((copy.srcY + double{centreY}) * kOne + u0 * double(vPerX) + v0 * double(vPerY));

  const RotatedWalk walk{boxLeft, boxTop, boxRight, boxBottom, startU, startV, uPerX, uPerY, vPerX, vPerY,
                         sourceLeft, sourceTop, sourceRight, sourceBottom};
  const bool keyed = key != 0;
  const uint32_t reducedKey = ReducedKey(key);
  const PixelRoutines& r = *routines_;
  const PixelRoutines& t = *target->routines_;
  if (r.depth == 32 && t.depth == 32) {
    // The game's case, 32-bit texture onto a 32-bit page: the pixels are
    // read and written directly and the common steps are inlined.
    const uint32_t sourceAlpha = r.toArgb(0), targetAlpha = t.toArgb(0);  // what the formats add as alpha
    const uint32_t colour = step ? step->colour : 0xFFFFFFFFu;
    const uint32_t keyBits = r.keyBits;
    auto plot32 = [&](auto store) {
      // Separate loops with and without the key test; values by copy, so
      // the loop keeps them in registers.
      auto plot = [=](auto keyTest) {
        return [=](uint8_t* targetRow, int x, const uint8_t* sourceRow, int sx) {
          const uint32_t value = reinterpret_cast<const uint32_t*>(sourceRow)[sx];
          if (keyTest && (value & keyBits) == reducedKey) return;
          uint32_t& pixel = reinterpret_cast<uint32_t*>(targetRow)[x];
          pixel = store(value, pixel);
        };
      };
      if (keyed) Walk(walk, *this, *target, plot(std::true_type{}));
      else Walk(walk, *this, *target, plot(std::false_type{}));
    };
    if (!step) {
      plot32([](uint32_t value, uint32_t) { return value; });
      return;
    }
    if (step->combine == ColorizedStep) {
      auto colourise = [=](uint32_t value) { return ModulateColour(value | sourceAlpha, colour); };
      if (keyed) plot32([=](uint32_t value, uint32_t) { return colourise(value); });
      else WalkGathered<uint32_t>(walk, *this, *target, colourise);
      return;
    }
    if (step->combine == ColorizedBlendStep) {
      plot32([=](uint32_t value, uint32_t pixel) {
        const uint32_t coloured = ModulateColour(value | sourceAlpha, colour);
        return BlendColour(coloured, pixel | targetAlpha, static_cast<int>(coloured >> 24));
      });
      return;
    }
    if (step->combine == AdditiveStep) {
      plot32([=](uint32_t value, uint32_t pixel) {
        return AddColour(ModulateColour(value | sourceAlpha, colour), pixel | targetAlpha);
      });
      return;
    }
  }
  if (!keyed && format == IF_R5G6B5 && target->format == IF_R5G6B5) {
    // The game's own page format.
    if (!step) {
      WalkGathered<uint16_t>(walk, *this, *target, [](uint16_t value) { return value; });
      return;
    }
    if (step->combine == ColorizedStep) {
      WalkGathered<uint16_t>(walk, *this, *target, Colorize565(step->colour));
      return;
    }
  }
  Walk(walk, *this, *target, [&](uint8_t* targetRow, int x, const uint8_t* sourceRow, int sx) {
    const uint32_t value = r.get(sourceRow, sx);
    if (keyed && (value & r.keyBits) == reducedKey) return;
    if (!step) {
      t.put(targetRow, x, value);
    } else {
      const uint32_t combined = step->combine(r.toArgb(value), t.toArgb(t.get(targetRow, x)), *step, sx);
      t.put(targetRow, x, t.fromArgb(combined));
    }
  });
}

void ContextDescriptor::CopyAreaRotoZoom(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                         ContextDescriptor* destination, float centreX, float centreY, float angle,
                                         float zoomX, float zoomY, uint32_t key) {
  RotoZoom({srcX, srcY, w, h, dstX, dstY}, destination, centreX, centreY, angle, zoomX, zoomY, key, nullptr);
}

void ContextDescriptor::CopyAreaRotoZoomColorized(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                                  ContextDescriptor* destination, float centreX, float centreY,
                                                  float angle, float zoomX, float zoomY, uint32_t key,
                                                  uint32_t colour) {
  if ((colour >> 24) == 0) return;  // wholly transparent
  ArgbStep step;
  // Opaque colours overwrite (the fast path); others blend by their alpha.
  step.combine = (colour >> 24) == 0xFF ? ColorizedStep : ColorizedBlendStep;
  step.colour = colour;
  RotoZoom({srcX, srcY, w, h, dstX, dstY}, destination, centreX, centreY, angle, zoomX, zoomY, key,
           colour == 0xFFFFFFFFu ? nullptr : &step);
}

void ContextDescriptor::CopyAreaRotoZoomAdditive(int srcX, int srcY, int w, int h, int dstX, int dstY,
                                                 ContextDescriptor* destination, float centreX, float centreY,
                                                 float angle, float zoomX, float zoomY, uint32_t key, uint32_t colour) {
  ArgbStep step;
  step.combine = AdditiveStep;
  step.colour = colour;
  RotoZoom({srcX, srcY, w, h, dstX, dstY}, destination, centreX, centreY, angle, zoomX, zoomY, key, &step);
}

}  // namespace corvane
