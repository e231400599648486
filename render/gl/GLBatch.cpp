/*
 * Turns drawing states into shader programs and GL state, and draws queued quads as indexed
 * triangles. Start binds the API and compiles a first program; AddQuad queues four vertices per
 * quad until the state changes. Flush hands the queued state to Apply, which takes the program
 * from ProgramFor's cache and sets textures and blending, then draws every queued quad from client
 * memory in one call. SetScreen flushes and passes the screen size to every program. Stop deletes
 * the programs while their context lives; Forget only drops them once the context is gone.
 */
#include "render/gl/GLBatch.h"

#include <cstddef>

#include "render/gl/GLApi.h"

namespace corvane::gl {
namespace {

// Attribute indices bound to the shader names by BindAttribLocation before linking, so that the
// pointers set in Flush reach the same inputs in every program.
enum Attribute : GLuint { Position, TexCoord, MaskCoord, Color };

// Maps screen pixels, y down, to clip space: on a 640 x 480 screen, position (320, 120) becomes
// (0.0, 0.5), and (0, 0) becomes the top-left corner (-1, 1).
const char* const VertexSource = R"(
attribute vec2 position;
attribute vec2 texCoord;
attribute vec2 maskCoord;
attribute vec4 color;
uniform vec2 screen;
varying vec2 uv;
varying vec2 maskUv;
varying vec4 tint;
void main() {
  gl_Position = vec4(position.x * 2.0 / screen.x - 1.0, 1.0 - position.y * 2.0 / screen.y, 0.0, 1.0);
  uv = texCoord;
  maskUv = maskCoord;
  tint = color;
}
)";

// The product of texel and colour is GL's own: rounded where the software
// surfaces truncate (at most 1 apart), exact when either side is 0 or 255.
// Kept this plain, llvmpipe draws it on its fast path, twice as fast as with
// the truncation written out.
const char* const FragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D mask;
varying vec2 uv;
varying vec2 maskUv;
varying vec4 tint;
void main() {
  vec4 color = tint;
#ifdef TEXTURED
  vec4 texel = texture2D(picture, uv);
  color = texel * tint;
#ifdef ALPHA_FROM_TINT
  color.a = tint.a;
#endif
#ifdef ALPHA_FROM_TEXTURE
  color.a = texel.a;
#endif
#endif
#ifdef MASKED
  color.a *= texture2D(mask, maskUv).a;
#endif
#ifdef ALPHA_TEST
  if (color.a < 7.5 / 255.0) discard;
#endif
  gl_FragColor = color;
}
)";

// One bit per preprocessor define; their sum is the program's key in programs_. Textured, alpha
// from texture and alpha test give 1 + 8 + 16 = 25. The alpha test drops fragments with alpha
// below 7.5/255, so alpha byte 7 is dropped and 8 is kept.
enum Feature : unsigned {
  Textured = 1,
  Masked = 2,
  AlphaFromTint = 4,
  AlphaFromTexture = 8,
  AlphaTest = 16,
};

// Returns the shader's name, or 0 with the info log (at most 511 characters) in *error; a shader
// that fails to compile is deleted.
GLuint Compile(const Api& api, GLenum type, const std::string& source, std::string* error) {
  const GLuint shader = api.CreateShader(type);
  const char* text = source.c_str();
  api.ShaderSource(shader, 1, &text, nullptr);
  api.CompileShader(shader);
  GLint compiled = GL_FALSE;
  api.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  char log[512] = {};
  api.GetShaderInfoLog(shader, sizeof log, nullptr, log);
  *error = log;
  api.DeleteShader(shader);
  return 0;
}

}  // namespace

// applied_ is cleared so that the first Apply sets blending whatever GL holds. DrawState{1} has a
// nonzero texture, so the program compiled here is the textured one, key 1; the 1 is never bound
// as a texture.
bool Batch::Start(const Api& api) {
  api_ = &api;
  applied_ = false;
  // Vertices come from memory at every draw: no buffers.
  api.BindBuffer(GL_ARRAY_BUFFER, 0);
  api.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  // Enabled once for all four attributes: every program binds the same four indices, and Flush
  // points all four at the vertices.
  for (GLuint attribute : {Position, TexCoord, MaskCoord, Color}) api.EnableVertexAttribArray(attribute);
  return ProgramFor(DrawState{1}) != 0;
}

// Entries that failed keep name 0, which glDeleteProgram ignores.
void Batch::Stop() {
  if (api_) {
    for (const auto& [features, program] : programs_) api_->DeleteProgram(program.name);
  }
  Forget();
}

// Makes no GL calls. indices_ and the draw count are kept: neither depends on the context.
void Batch::Forget() {
  api_ = nullptr;
  programs_.clear();
  vertices_.clear();
  currentProgram_ = 0;
  applied_ = false;
}

// A cached entry is returned even when its name is 0, so a combination that failed is not compiled
// again.
GLuint Batch::ProgramFor(const DrawState& state) {
  unsigned features = 0;
  if (state.texture) features |= Textured;
  if (state.mask) features |= Masked;
  if (state.alphaFrom == AlphaFrom::Tint) features |= AlphaFromTint;
  if (state.alphaFrom == AlphaFrom::Texture) features |= AlphaFromTexture;
  if (state.alphaTest) features |= AlphaTest;
  const auto found = programs_.find(features);
  if (found != programs_.end()) return found->second.name;
  const Api& api = *api_;
  // The version line must come first, so the defines follow it; both shaders receive the same
  // defines.
  std::string defines = "#version 120\n";
  const std::pair<Feature, const char*> names[] = {{Textured, "TEXTURED"},
                                                   {Masked, "MASKED"},
                                                   {AlphaFromTint, "ALPHA_FROM_TINT"},
                                                   {AlphaFromTexture, "ALPHA_FROM_TEXTURE"},
                                                   {AlphaTest, "ALPHA_TEST"}};
  for (const auto& [feature, name] : names) {
    if (features & feature) defines += std::string("#define ") + name + "\n";
  }
  Program& program = programs_[features];  // 0 when it fails: not tried again
  const GLuint vertex = Compile(api, GL_VERTEX_SHADER, defines + VertexSource, &error_);
  // The fragment shader is compiled only when the vertex shader compiled; error_ holds the log of
  // whichever failed.
  const GLuint fragment = vertex ? Compile(api, GL_FRAGMENT_SHADER, defines + FragmentSource, &error_) : 0;
  if (!fragment) {
    if (vertex) api.DeleteShader(vertex);
    return 0;
  }
  const GLuint name = api.CreateProgram();
  api.AttachShader(name, vertex);
  api.AttachShader(name, fragment);
  // Locations bound before LinkProgram, since bindings take effect at link time.
  api.BindAttribLocation(name, Position, "position");
  api.BindAttribLocation(name, TexCoord, "texCoord");
  api.BindAttribLocation(name, MaskCoord, "maskCoord");
  api.BindAttribLocation(name, Color, "color");
  api.LinkProgram(name);
  // Attached shaders stay with the program until it is deleted, so they can be released right
  // after linking.
  api.DeleteShader(vertex);
  api.DeleteShader(fragment);
  GLint linked = GL_FALSE;
  api.GetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    char log[512] = {};
    api.GetProgramInfoLog(name, sizeof log, nullptr, log);
    error_ = log;
    api.DeleteProgram(name);
    return 0;
  }
  // Uniform calls set the uniforms of the program in use, hence UseProgram first; currentProgram_
  // follows it. The picture sampler reads unit 0 and the mask sampler unit 1, the units Apply
  // binds.
  api.UseProgram(name);
  api.Uniform1i(api.GetUniformLocation(name, "picture"), 0);
  api.Uniform1i(api.GetUniformLocation(name, "mask"), 1);
  program.screenAt = api.GetUniformLocation(name, "screen");
  // The size last given to SetScreen, so a program compiled after that call still gets the screen.
  api.Uniform2f(program.screenAt, static_cast<float>(width_), static_cast<float>(height_));
  currentProgram_ = name;
  program.name = name;
  return name;
}

void Batch::SetScreen(int width, int height) {
  // Queued vertices are in the old screen's pixels, so they are drawn before the size changes.
  Flush();
  width_ = width;
  height_ = height;
  // Before Start only the size is stored; programs compiled later pick it up from width_ and
  // height_.
  if (!api_) return;
  for (const auto& [features, program] : programs_) {
    if (!program.name) continue;
    api_->UseProgram(program.name);
    api_->Uniform2f(program.screenAt, static_cast<float>(width), static_cast<float>(height));
    // Left at the last program visited, so the next Apply selects the program it needs again.
    currentProgram_ = program.name;
  }
}

void Batch::AddQuad(const DrawState& state, const Vertex corners[4]) {
  if (!api_) return;
  // A new state flushes the quads of the old one; quads with the same state are appended, so runs
  // of one state cost one draw.
  if (!vertices_.empty() && !(state == queued_)) Flush();
  queued_ = state;
  vertices_.insert(vertices_.end(), corners, corners + 4);
}

void Batch::Apply(const DrawState& state) {
  const Api& api = *api_;
  const GLuint program = ProgramFor(state);
  if (program != currentProgram_) {
    api.UseProgram(program);
    currentProgram_ = program;
  }
  // Textures are bound at every draw: making one binds it in between.
  if (state.mask || (applied_ && current_.mask)) {
    api.ActiveTexture(GL_TEXTURE1);
    api.BindTexture(GL_TEXTURE_2D, state.mask);
    api.ActiveTexture(GL_TEXTURE0);
  }
  api.BindTexture(GL_TEXTURE_2D, state.texture);
  if (!applied_ || state.blending != current_.blending) {
    if (state.blending == Blending::Off) {
      api.Disable(GL_BLEND);
    } else {
      api.Enable(GL_BLEND);
      // Alpha blending gives source times alpha plus destination times one minus alpha; additive
      // gives source times alpha plus destination, so a texel's alpha still scales what it adds.
      api.BlendFunc(GL_SRC_ALPHA, state.blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  current_ = state;
  applied_ = true;
}

void Batch::Flush() {
  if (vertices_.empty() || !api_) return;
  const Api& api = *api_;
  Apply(queued_);
  // With no program (a failed compile) the queue is dropped without drawing.
  if (currentProgram_) {
    const size_t quads = vertices_.size() / 4;
    // Indices only grow and are kept across flushes. With 3 quads queued and indices for 1, quads
    // 1 and 2 add 4 5 7 5 6 7 and 8 9 11 9 10 11.
    for (size_t quad = indices_.size() / 6; quad < quads; ++quad) {
      const auto first = static_cast<GLuint>(quad * 4);
      indices_.insert(indices_.end(), {first, first + 1, first + 3, first + 1, first + 2, first + 3});
    }
    const auto* base = reinterpret_cast<const char*>(vertices_.data());
    constexpr GLsizei stride = sizeof(Vertex);
    api.VertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, x));
    api.VertexAttribPointer(TexCoord, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, u));
    api.VertexAttribPointer(MaskCoord, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, mu));
    // 0xAARRGGBB words are B, G, R, A in memory: read as BGRA.
    api.VertexAttribPointer(Color, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, color));
    // The index pointer is client memory, as Start leaves no element buffer bound.
    api.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, indices_.data());
    ++drawCalls_;
  }
  vertices_.clear();
}

}  // namespace corvane::gl
