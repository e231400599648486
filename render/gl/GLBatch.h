#pragma once
// Everything the GL renderer draws goes through one batch: triangles of
// screen-space vertices collected while the drawing state stays the same
// and drawn with one call when it changes, when the frame ends or before
// the pixels are read. Thousands of block sprites of one texture thus cost
// one draw call.
//
// One shader program does all of it. The fragment is the vertex colour,
// multiplied channel by channel by the texel, with the alpha `alphaFrom`
// says, multiplied by the mask's texel alpha, dropped below the alpha-test
// reference, then blended. Products are x * y / 255 truncated, as the software surfaces
// compute them, so unblended drawings give the same pixels there and here.
#include <SDL_opengl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::gl {

struct Api;

enum class Blending : uint8_t { Off, Alpha, Additive };
// Where a textured fragment's alpha comes from: the product of the vertex
// colour's and the texel's, or one of them alone.
enum class AlphaFrom : uint8_t { Both, Tint, Texture };

struct DrawState {
  GLuint texture = 0;  // 0: the vertex colour alone
  GLuint mask = 0;     // 0: no mask
  AlphaFrom alphaFrom = AlphaFrom::Both;
  bool alphaTest = false;  // keeps alpha >= 8
  Blending blending = Blending::Off;
  bool operator==(const DrawState&) const = default;
};

struct Vertex {
  float x, y;    // screen pixels, y down
  float u, v;    // texture
  float mu, mv;  // mask texture
  uint32_t color;  // 0xAARRGGBB
};

class Batch {
 public:
  // Compiles the program in the current context; false with the reason in
  // Error().
  bool Start(const Api& api);
  // Deletes the program while its context is current.
  void Stop();
  // The context went away with the program in it.
  void Forget() { api_ = nullptr, program_ = 0, vertices_.clear(); }
  const std::string& Error() const { return error_; }

  // The back buffer drawn into: the screen the vertices are given in, and
  // 16 (R5G6B5) or 32 bits.
  void SetTarget(int width, int height, int depth);
  // Queues triangles (three vertices each) drawn with `state`.
  void Add(const DrawState& state, const Vertex* vertices, size_t count);
  // Draws what is queued.
  void Flush();
  // Draw calls made since the last ResetCount.
  int DrawCalls() const { return drawCalls_; }
  void ResetCount() { drawCalls_ = 0; }

 private:
  void Apply(const DrawState& state);

  const Api* api_ = nullptr;
  GLuint program_ = 0;
  GLint screenAt_ = -1, texturedAt_ = -1, maskedAt_ = -1, alphaFromAt_ = -1, alphaReferenceAt_ = -1, levelsAt_ = -1;
  std::string error_;
  DrawState queued_;
  std::vector<Vertex> vertices_;
  bool applied_ = false;  // whether the GL state is that of `current_`
  DrawState current_;
  int drawCalls_ = 0;
};

}  // namespace corvane::gl
