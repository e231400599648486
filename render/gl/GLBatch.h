#pragma once
// Everything the GL renderer draws goes through one batch: quads of
// screen-space vertices collected while the drawing state stays the same
// and drawn with one call when it changes, when the frame ends or before
// the pixels are read. Thousands of block sprites of one texture thus cost
// one draw call.
//
// The fragment is the vertex colour, multiplied channel by channel by the
// texel, with the alpha `alphaFrom` says, multiplied by the mask's texel
// alpha, dropped below alpha 8 when tested, then blended.
// Each combination of these is a shader program of its own, compiled on
// first use, so that the common drawings pay for nothing they do not need.
#include <SDL_opengl.h>

#include <cstdint>
#include <map>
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
  float x, y;      // screen pixels, y down
  float u, v;      // texture
  float mu, mv;    // mask texture
  uint32_t color;  // 0xAARRGGBB
};

class Batch {
 public:
  // Compiles the plain program in the current context; false with the
  // reason in Error().
  bool Start(const Api& api);
  // Deletes the programs while their context is current.
  void Stop();
  // The context went away with the programs in it.
  void Forget();
  const std::string& Error() const { return error_; }

  // The screen the vertices are given in.
  void SetScreen(int width, int height);
  // Queues a quad of the corners top-left, top-right, bottom-right,
  // bottom-left drawn with `state`; a triangle is a quad whose last two
  // corners are the same.
  void AddQuad(const DrawState& state, const Vertex corners[4]);
  // Draws what is queued.
  void Flush();
  // Draw calls made since the last ResetCount.
  int DrawCalls() const { return drawCalls_; }
  void ResetCount() { drawCalls_ = 0; }

 private:
  struct Program {
    GLuint name = 0;
    GLint screenAt = -1;
  };
  // The program of the state's combination, compiled when first asked
  // for; 0 when it does not compile.
  GLuint ProgramFor(const DrawState& state);
  void Apply(const DrawState& state);

  const Api* api_ = nullptr;
  std::map<unsigned, Program> programs_;
  int width_ = 1, height_ = 1;
  std::string error_;
  DrawState queued_;
  std::vector<Vertex> vertices_;
  std::vector<GLuint> indices_;  // 0 1 3, 1 2 3 for every quad so far
  bool applied_ = false;         // whether GL's state is that of current_
  DrawState current_;
  GLuint currentProgram_ = 0;
  int drawCalls_ = 0;
};

}  // namespace corvane::gl
