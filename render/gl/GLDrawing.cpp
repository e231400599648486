// The GL renderer's drawing: sections, lines, rectangles and triangles as
// triangles of the batch, in screen pixels with the origin added; the
// viewport clips through the scissor test.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "render/common/LineWalk.h"
#include "render/gl/GLRenderClass.h"
#include "render/gl/GLTexture.h"

namespace corvane {
namespace {

using Geometry = SectionDraw::Geometry;
using Blend = SectionDraw::Blend;
using gl::Blending;
using gl::DrawState;
using gl::Vertex;
using Variant = gl::GLTexture::Variant;

// A corner's screen position and its texture coordinate.
struct Corner {
  float x, y, u, v;
};

// The corners top-left, top-right, bottom-right, bottom-left.
void AddCorners(gl::Batch& batch, const DrawState& state, const std::array<Corner, 4>& corners, uint32_t color,
                const std::array<Corner, 4>* mask = nullptr) {
  Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Corner& corner = corners[i];
    const Corner* masking = mask ? &(*mask)[i] : nullptr;
    // Without a mask the mask coordinates are 0, and the state has no mask texture to read them.
    vertices[i] = {corner.x, corner.y, corner.u, corner.v, masking ? masking->u : 0, masking ? masking->v : 0, color};
  }
  batch.AddQuad(state, vertices);
}

// The texture coordinates of a section's corners (top-left, top-right,
// bottom-right, bottom-left), mirrored and flipped by its flags and by
// `geometry`, then turned by its quarter-turn code (clockwise).
std::array<std::pair<float, float>, 4> SectionCoordinates(const TextureSection& section, Geometry geometry) {
  float left = section.uLeft, right = section.uRight, top = section.vTop, bottom = section.vBottom;
  const bool mirrored = (section.flags & section_flags::Mirror) != 0,
             flipped = (section.flags & section_flags::Flip) != 0;
  // Swapped when exactly one of the flag and the geometry asks for it: a mirrored section drawn
  // Mirrored comes out unmirrored.
  if (mirrored != (geometry == Geometry::Mirrored)) std::swap(left, right);
  if (flipped != (geometry == Geometry::Flipped)) std::swap(top, bottom);
  const std::array<std::pair<float, float>, 4> straight{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
  const unsigned turns = section.flags & section_flags::RotationMask;
  std::array<std::pair<float, float>, 4> turned;
  // With one turn, turned[0] is straight[3]: the top-left corner shows the texture's bottom-left
  // and the top-right shows its top-left, which turns the picture a quarter clockwise.
  for (unsigned corner = 0; corner < 4; ++corner) turned[corner] = straight[(corner + 4 - turns) % 4];
  return turned;
}

// The size a section is drawn at: quarter turns 1 and 3 swap it.
std::pair<int, int> DrawnSize(const TextureSection& section) {
  // A 32 x 16 section with one quarter turn is drawn 16 wide and 32 high.
  const bool swapped = (section.flags & 1) != 0;
  return swapped ? std::pair{section.height, section.width} : std::pair{section.width, section.height};
}

}  // namespace

// Null before Create, without a context, for a missing section or texture, or when the texture is
// not a GL texture.
gl::GLTexture* CGLRenderClass::DrawableTexture(const TextureSection* section) const {
  if (!created_ || !context_ || !section || !section->texture) return nullptr;
  return dynamic_cast<gl::GLTexture*>(section->texture);
}

// Anchors move the drawn rectangle. With width 32 and x 100, CenterX gives left 84; AnchorRight
// gives left 69, so the last column is 100. Adding the origin in 64 bits keeps the sum within
// range before it becomes a float.
std::optional<CGLRenderClass::Placed> CGLRenderClass::Place(int x, int y, const TextureSection* section) const {
  gl::GLTexture* texture = DrawableTexture(section);
  if (!texture) return std::nullopt;
  const auto [width, height] = DrawnSize(*section);
  if (section->flags & section_flags::CenterX) x -= width / 2;
  if (section->flags & section_flags::AnchorRight) x += 1 - width;
  if (section->flags & section_flags::CenterY) y -= height / 2;
  if (section->flags & section_flags::AnchorBottom) y += 1 - height;
  const float left = static_cast<float>(int64_t{x} + origin_.x), top = static_cast<float>(int64_t{y} + origin_.y);
  return Placed{texture, left, top, left + static_cast<float>(width), top + static_cast<float>(height)};
}

void CGLRenderClass::DrawSection(const SectionDraw& draw) {
  const auto placed = Place(draw.x, draw.y, draw.section);
  if (!placed) return;
  if (draw.blend == Blend::Masked) return DrawMasked(*placed, draw);
  if (draw.blend == Blend::Silhouette) return DrawSilhouette(*placed, draw);
  gl::GLTexture& texture = *placed->texture;
  // 0 stands for no key when none is given; the cases below test draw.colorKey to tell the two
  // apart.
  const uint32_t key = draw.colorKey.value_or(0);
  uint32_t color = draw.color;
  DrawState state;
  Variant variant = Variant::Plain;
  switch (draw.blend) {
    case Blend::Copy:
      // A nonzero key selects the keyed variant of the texture for that key, drawn with the alpha
      // test.
      if (draw.colorKey && key != 0) {
        variant = Variant::Keyed;
        state.alphaTest = true;
      } else if (draw.colorKey) {
        // Key 0: the texture's own alpha leaves out and blends.
        state.alphaTest = true;
        state.blending = FormatHasAlpha(texture.format) ? Blending::Alpha : Blending::Off;
      }
      // A rotated drawing with a translucent colour: alpha 0 draws nothing, otherwise it blends.
      // Without a key the alpha is the colour's alone, so 0x80FFFFFF draws at alpha 128 whatever
      // the texture's alpha.
      if (draw.geometry == Geometry::RotatedZoomed && (color >> 24) < 255) {
        if ((color >> 24) == 0) return;
        state.blending = Blending::Alpha;
        if (!draw.colorKey) state.alphaFrom = gl::AlphaFrom::Tint;
      }
      break;
    case Blend::Alpha:
      if (draw.alpha <= 0) return;
      // The given colour is replaced by white at the given alpha: 128 gives 0x80FFFFFF, and 300 is
      // clamped to 0xFFFFFFFF.
      color = static_cast<uint32_t>(std::min(draw.alpha, 255)) << 24 | 0xFFFFFF;
      state.blending = Blending::Alpha;
      if (draw.colorKey) {
        variant = Variant::Keyed;  // key 0 is black here
      } else {
        state.alphaFrom = gl::AlphaFrom::Tint;
      }
      break;
    case Blend::Additive:
      state.blending = Blending::Additive;
      // Key 0 adds the whole texture; any other key adds the keyed variant with the alpha test.
      if (key != 0) {
        variant = Variant::Keyed;
        state.alphaTest = true;
      }
      break;
    case Blend::TextureAlpha:
      // Colour 0 draws nothing. The alpha is the texel's alone, so a colour such as 0xC0FF8080
      // tints red, green and blue while its C0 alpha is not used.
      if (color == 0) return;
      state.alphaFrom = gl::AlphaFrom::Texture;
      state.blending = Blending::Alpha;
      state.alphaTest = true;
      break;
    case Blend::Masked:
    case Blend::Silhouette: return;
  }
  // The device texture for this variant, key and page format; 0 leaves the drawing out.
  state.texture = texture.DeviceTexture(api_, variant, key, PageFormat());
  if (!state.texture) return;
  const auto coordinates = SectionCoordinates(*draw.section, draw.geometry);
  std::array<Corner, 4> corners;
  if (draw.geometry == Geometry::RotatedZoomed) {
    // The section's middle pixel lands on (x, y); the corners turn about it
    // by the angle, y growing downwards (+90 takes the right end up).
    const float width = placed->right - placed->left, height = placed->bottom - placed->top;
    // For width 32 and left 100 the centre is 100, the edge between columns 99 and 100; for width
    // 31 it is 100.5, the middle of column 100.
    const float centreX = placed->left - std::floor(width / 2) + width / 2;
    const float centreY = placed->top - std::floor(height / 2) + height / 2;
    const float halfWidth = width * draw.zoomX / 2, halfHeight = height * draw.zoomY / 2;
    const double radians = -static_cast<double>(draw.angle) * 0.017453292519444445;
    const float cosine = static_cast<float>(std::cos(radians)), sine = static_cast<float>(std::sin(radians));
    constexpr float Signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int corner = 0; corner < 4; ++corner) {
      const float dx = Signs[corner][0] * halfWidth, dy = Signs[corner][1] * halfHeight;
      // Each corner's offset is turned about the centre. At angle 90 the sine is -1 and the cosine
      // 0, so the top-right offset (16, -16) of a 32 x 32 section becomes (-16, -16), the top-left
      // place.
      corners[corner] = {centreX + dx * cosine - dy * sine, centreY + dx * sine + dy * cosine,
                         coordinates[corner].first, coordinates[corner].second};
    }
  } else {
    // Unturned, the corners are exactly the placed rectangle.
    const float xs[4] = {placed->left, placed->right, placed->right, placed->left};
    const float ys[4] = {placed->top, placed->top, placed->bottom, placed->bottom};
    for (int corner = 0; corner < 4; ++corner) {
      corners[corner] = {xs[corner], ys[corner], coordinates[corner].first, coordinates[corner].second};
    }
  }
  AddCorners(batch_, state, corners, color);
}

// Draws only where the section and the mask overlap. The section's texel gives red, green, blue
// and alpha, the colour tints them, and the mask's texel alpha multiplies the alpha.
void CGLRenderClass::DrawMasked(const Placed& placed, const SectionDraw& draw) {
  const auto masking = Place(draw.maskX, draw.maskY, draw.mask);
  if (!masking) return;
  const float left = std::max(placed.left, masking->left), top = std::max(placed.top, masking->top);
  const float right = std::min(placed.right, masking->right), bottom = std::min(placed.bottom, masking->bottom);
  // An empty overlap draws nothing. With a 32 x 32 section at (4, 4) and a 32 x 32 mask at (20,
  // 10), the overlap is from (20, 10) to (36, 36).
  if (left >= right || top >= bottom) return;
  DrawState state;
  state.texture = placed.texture->DeviceTexture(api_, Variant::Plain, 0, PageFormat());
  state.mask = masking->texture->DeviceTexture(api_, Variant::Plain, 0, PageFormat());
  if (!state.texture || !state.mask) return;
  state.alphaFrom = gl::AlphaFrom::Texture;
  state.blending = Blending::Alpha;
  state.alphaTest = true;
  // Both sections narrowed to the overlap: their texels move with it.
  const auto coordinates = [&](const TextureSection& section, const Placed& where) {
    // Texel sizes come from the allocated texture size. A section at x 0 on a 64-wide texture
    // whose overlap starts 16 pixels in gets u0 = 16/64 = 0.25.
    const float texelU = 1.0f / static_cast<float>(where.texture->allocatedWidth);
    const float texelV = 1.0f / static_cast<float>(where.texture->allocatedHeight);
    const float u0 = static_cast<float>(section.x) * texelU + (left - where.left) * texelU;
    const float v0 = static_cast<float>(section.y) * texelV + (top - where.top) * texelV;
    const float u1 = u0 + (right - left) * texelU, v1 = v0 + (bottom - top) * texelV;
    return std::array<Corner, 4>{
        {{left, top, u0, v0}, {right, top, u1, v0}, {right, bottom, u1, v1}, {left, bottom, u0, v1}}};
  };
  const std::array<Corner, 4> maskCorners = coordinates(*draw.mask, *masking);
  AddCorners(batch_, state, coordinates(*draw.section, placed), draw.color, &maskCorners);
}

// Draws the section's silhouette variant for the key, clipped to the area, blended with the alpha
// test; the area is given in the same coordinates as the section and gets the origin too.
void CGLRenderClass::DrawSilhouette(const Placed& placed, const SectionDraw& draw) {
  const SectionDraw::Area& area = draw.silhouette;
  const float areaLeft = static_cast<float>(int64_t{area.x} + origin_.x);
  const float areaTop = static_cast<float>(int64_t{area.y} + origin_.y);
  const float left = std::max(placed.left, areaLeft), top = std::max(placed.top, areaTop);
  const float right = std::min(placed.right, areaLeft + static_cast<float>(area.width));
  const float bottom = std::min(placed.bottom, areaTop + static_cast<float>(area.height));
  if (left >= right || top >= bottom) return;
  DrawState state;
  state.texture = placed.texture->DeviceTexture(api_, Variant::Silhouette, draw.colorKey.value_or(0), PageFormat());
  if (!state.texture) return;
  state.blending = Blending::Alpha;
  state.alphaTest = true;
  const TextureSection& section = *draw.section;
  const float texelU = 1.0f / static_cast<float>(placed.texture->allocatedWidth);
  const float texelV = 1.0f / static_cast<float>(placed.texture->allocatedHeight);
  // The overlap's texture coordinates, found as in DrawMasked: the section's texel position plus
  // the overlap's offset from its placed corner.
  const float u0 = (static_cast<float>(section.x) + left - placed.left) * texelU;
  const float v0 = (static_cast<float>(section.y) + top - placed.top) * texelV;
  const float u1 = u0 + (right - left) * texelU, v1 = v0 + (bottom - top) * texelV;
  AddCorners(batch_, state,
             {{{left, top, u0, v0}, {right, top, u1, v0}, {right, bottom, u1, v1}, {left, bottom, u0, v1}}},
             draw.color);
}

// An untextured quad: the texture coordinates are 0 and unused, as the state binds no texture.
void CGLRenderClass::AddQuad(const DrawState& state, float left, float top, float right, float bottom, uint32_t color) {
  AddCorners(batch_, state, {{{left, top, 0, 0}, {right, top, 0, 0}, {right, bottom, 0, 0}, {left, bottom, 0, 0}}},
             color);
}

void CGLRenderClass::FillRect(int x, int y, int width, int height, uint32_t color) {
  if (!created_ || !context_ || width <= 0 || height <= 0) return;
  // Large opaque areas (the clear of every frame above all) are cleared:
  // no fragment runs the program.
  if ((color >> 24) == 255 && int64_t{width} * height >= LargeArea) {
    return ClearRect(int64_t{x} + origin_.x, int64_t{y} + origin_.y, width, height, color);
  }
  DrawState state;
  if ((color >> 24) < 255) state.blending = Blending::Alpha;
  const float left = static_cast<float>(int64_t{x} + origin_.x), top = static_cast<float>(int64_t{y} + origin_.y);
  AddQuad(state, left, top, left + static_cast<float>(width), top + static_cast<float>(height), color);
}

void CGLRenderClass::ClearRect(int64_t x, int64_t y, int64_t width, int64_t height, uint32_t color) {
  // Queued drawings are drawn first, so the clear lands after them, in the order they were called.
  batch_.Flush();
  // Inside the viewport (clamped to the screen); GL's rows count from the
  // bottom.
  const int64_t left = std::max({x, int64_t{viewport_.x}, int64_t{0}});
  const int64_t top = std::max({y, int64_t{viewport_.y}, int64_t{0}});
  const int64_t right = std::min({x + width, int64_t{viewport_.x} + viewport_.width, int64_t{width_}});
  const int64_t bottom = std::min({y + height, int64_t{viewport_.y} + viewport_.height, int64_t{height_}});
  if (left >= right || top >= bottom) return;
  api_.Scissor(static_cast<GLint>(left), static_cast<GLint>(height_ - bottom), static_cast<GLsizei>(right - left),
               static_cast<GLsizei>(bottom - top));
  const auto channel = [&](int shift) { return static_cast<float>((color >> shift) & 0xFF) / 255.0f; };
  // Only opaque colours reach here, so the alpha is written as 1.
  api_.ClearColor(channel(16), channel(8), channel(0), 1.0f);
  api_.Clear(GL_COLOR_BUFFER_BIT);
  // Puts the scissor back to the viewport after the clear changed it.
  ApplyViewport();
}

void CGLRenderClass::DrawLine(const Point* from, const Point* to, uint32_t color) {
  if (!created_ || !context_ || !from || !to) return;
  // The pixels of the software renderer's walk, one square each, so that
  // lines match there and here; the colour's alpha is not used.
  const DrawState state;
  const uint32_t opaque = color | 0xFF000000u;
  // WalkLine clips to an inclusive rectangle, hence the last column and row are the width and
  // height minus 1.
  const int64_t left = viewport_.x, top = viewport_.y;
  WalkLine(int64_t{from->x} + origin_.x, int64_t{from->y} + origin_.y, int64_t{to->x} + origin_.x,
           int64_t{to->y} + origin_.y, left, top, left + viewport_.width - 1, top + viewport_.height - 1,
           [&](int x, int y) {
             const float px = static_cast<float>(x), py = static_cast<float>(y);
             // One 1 x 1 quad per pixel, all in the same state, so a whole line queues as one run.
             AddQuad(state, px, py, px + 1, py + 1, opaque);
           });
}

void CGLRenderClass::RenderTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t color) {
  if (!created_ || !context_) return;
  DrawState state;
  if ((color >> 24) < 255) state.blending = Blending::Alpha;
  const auto at = [&](int x, int y) {
    return Vertex{
        static_cast<float>(int64_t{x} + origin_.x), static_cast<float>(int64_t{y} + origin_.y), 0, 0, 0, 0, color};
  };
  // The third corner is given twice: the indices 0 1 3 draw the triangle, and 1 2 3, with 2 and 3
  // the same, draws nothing.
  const Vertex corners[4] = {at(x1, y1), at(x2, y2), at(x3, y3), at(x3, y3)};
  batch_.AddQuad(state, corners);
}

}  // namespace corvane
