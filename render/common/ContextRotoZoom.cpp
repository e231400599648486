// Rotated and zoomed copies: every destination pixel of the turned box is
// traced back into the source in 16.16 fixed point.
#include <algorithm>
#include <cmath>

#include "render/common/CombineSteps.h"
#include "render/common/ContextDescriptor.h"

namespace corvane {
namespace {

constexpr double kRadiansPerDegree = 0.017453292;
constexpr double kOne = 65536.0;
// Limits that keep the 16.16 walk inside 64 bits: a smaller zoom draws
// nothing visible, a farther centre nothing on any surface.
constexpr float kLeastZoom = 1.0f / 4096;
constexpr float kFarthestCentre = 16777216.0f;

bool Usable(float centreX, float centreY, float angle, float zoomX, float zoomY) {
  return std::isfinite(angle) && std::fabs(centreX) <= kFarthestCentre && std::fabs(centreY) <= kFarthestCentre &&
         zoomX >= kLeastZoom && zoomY >= kLeastZoom && std::isfinite(zoomX) && std::isfinite(zoomY);
}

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

  // Forward turn for the box, inverse turn (angle negated) for the walk.
  const double radians = angle * kRadiansPerDegree;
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

  const bool keyed = key != 0;
  const uint32_t reducedKey = ReducedKey(key);
  const PixelRoutines& r = *routines_;
  for (int y = boxTop; y <= boxBottom; ++y) {
    uint8_t* targetRow = target->GetLine(y);
    int64_t u = startU + (y - boxTop) * uPerY;
    int64_t v = startV + (y - boxTop) * vPerY;
    for (int x = boxLeft; x <= boxRight; ++x, u += uPerX, v += vPerX) {
      const int64_t sx = u >> 16, sy = v >> 16;
      if (sx < sourceLeft || sx > sourceRight || sy < sourceTop || sy > sourceBottom) continue;
      const uint32_t value = r.get(GetLine(static_cast<int>(sy)), static_cast<int>(sx));
      if (keyed && (value & r.keyBits) == reducedKey) continue;
      if (!step) {
        r.put(targetRow, x, value);
      } else {
        const uint32_t combined =
            step->combine(r.toArgb(value), r.toArgb(r.get(targetRow, x)), *step, static_cast<int>(sx));
        r.put(targetRow, x, r.fromArgb(combined));
      }
    }
  }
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
  ArgbStep step;
  step.combine = ColorizedStep;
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
