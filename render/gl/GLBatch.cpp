#include "render/gl/GLBatch.h"

#include <cstddef>

#include "render/gl/GLApi.h"

namespace corvane::gl {
namespace {

enum Attribute : GLuint { Position, TexCoord, MaskCoord, Color };

const char* const VertexSource = R"(#version 120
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

// Channels go to 0..255 integers, are multiplied and divided by 255 with the
// fraction dropped (the small bias keeps exact quotients from falling just
// below), and come back.
const char* const FragmentSource = R"(#version 120
uniform sampler2D picture;
uniform sampler2D mask;
uniform bool textured;
uniform bool masked;
uniform int alphaFrom;  // 0 both, 1 the tint, 2 the texture
uniform float alphaReference;
uniform vec3 levels;  // the largest value of each colour channel in the back buffer
varying vec2 uv;
varying vec2 maskUv;
varying vec4 tint;
vec4 Modulate(vec4 a, vec4 b) {
  return floor(floor(a * 255.0 + 0.5) * floor(b * 255.0 + 0.5) / 255.0 + 0.001) / 255.0;
}
void main() {
  vec4 color = tint;
  if (textured) {
    vec4 texel = texture2D(picture, uv);
    color = Modulate(texel, tint);
    if (alphaFrom == 1) color.a = tint.a;
    if (alphaFrom == 2) color.a = texel.a;
  }
  if (masked) color.a = Modulate(vec4(texture2D(mask, maskUv).a), vec4(color.a)).a;
  if (color.a < alphaReference) discard;
  // Channels narrower than 8 bits keep the high bits of the 8-bit value, as
  // the software renderer's 16-bit page does (GL would round).
  vec3 wide = floor(color.rgb * 255.0 + 0.5);
  color.rgb = floor(wide / (256.0 / (levels + 1.0)) + 0.001) / levels;
  gl_FragColor = color;
}
)";

// The reference that keeps alpha 8 of 255 and drops 7.
constexpr float AlphaTestReference = 7.5f / 255.0f;

GLuint Compile(const Api& api, GLenum type, const char* source, std::string* error) {
  const GLuint shader = api.CreateShader(type);
  api.ShaderSource(shader, 1, &source, nullptr);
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

bool Batch::Start(const Api& api) {
  api_ = &api;
  const GLuint vertex = Compile(api, GL_VERTEX_SHADER, VertexSource, &error_);
  const GLuint fragment = vertex ? Compile(api, GL_FRAGMENT_SHADER, FragmentSource, &error_) : 0;
  if (!fragment) {
    if (vertex) api.DeleteShader(vertex);
    return false;
  }
  program_ = api.CreateProgram();
  api.AttachShader(program_, vertex);
  api.AttachShader(program_, fragment);
  api.BindAttribLocation(program_, Position, "position");
  api.BindAttribLocation(program_, TexCoord, "texCoord");
  api.BindAttribLocation(program_, MaskCoord, "maskCoord");
  api.BindAttribLocation(program_, Color, "color");
  api.LinkProgram(program_);
  api.DeleteShader(vertex);
  api.DeleteShader(fragment);
  GLint linked = GL_FALSE;
  api.GetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    char log[512] = {};
    api.GetProgramInfoLog(program_, sizeof log, nullptr, log);
    error_ = log;
    Stop();
    return false;
  }
  api.UseProgram(program_);
  api.Uniform1i(api.GetUniformLocation(program_, "picture"), 0);
  api.Uniform1i(api.GetUniformLocation(program_, "mask"), 1);
  screenAt_ = api.GetUniformLocation(program_, "screen");
  texturedAt_ = api.GetUniformLocation(program_, "textured");
  maskedAt_ = api.GetUniformLocation(program_, "masked");
  alphaFromAt_ = api.GetUniformLocation(program_, "alphaFrom");
  alphaReferenceAt_ = api.GetUniformLocation(program_, "alphaReference");
  levelsAt_ = api.GetUniformLocation(program_, "levels");
  // Vertices come from memory at every draw: no buffers.
  api.BindBuffer(GL_ARRAY_BUFFER, 0);
  for (GLuint attribute : {Position, TexCoord, MaskCoord, Color}) api.EnableVertexAttribArray(attribute);
  applied_ = false;
  return true;
}

void Batch::Stop() {
  if (api_ && program_) api_->DeleteProgram(program_);
  Forget();
}

void Batch::SetTarget(int width, int height, int depth) {
  Flush();
  if (!api_ || !program_) return;
  api_->Uniform2f(screenAt_, static_cast<float>(width), static_cast<float>(height));
  const bool narrow = depth == 16;
  api_->Uniform3f(levelsAt_, narrow ? 31.0f : 255.0f, narrow ? 63.0f : 255.0f, narrow ? 31.0f : 255.0f);
}

void Batch::Add(const DrawState& state, const Vertex* vertices, size_t count) {
  if (!program_) return;
  if (!vertices_.empty() && !(state == queued_)) Flush();
  queued_ = state;
  vertices_.insert(vertices_.end(), vertices, vertices + count);
}

void Batch::Apply(const DrawState& state) {
  const Api& api = *api_;
  const bool first = !applied_;
  // Textures are bound at every draw: making one binds it in between.
  if (first || (state.texture != 0) != (current_.texture != 0)) api.Uniform1i(texturedAt_, state.texture != 0);
  if (first || (state.mask != 0) != (current_.mask != 0)) api.Uniform1i(maskedAt_, state.mask != 0);
  if (state.mask || current_.mask) {
    api.ActiveTexture(GL_TEXTURE1);
    api.BindTexture(GL_TEXTURE_2D, state.mask);
    api.ActiveTexture(GL_TEXTURE0);
  }
  api.BindTexture(GL_TEXTURE_2D, state.texture);
  if (first || state.alphaFrom != current_.alphaFrom) api.Uniform1i(alphaFromAt_, static_cast<GLint>(state.alphaFrom));
  if (first || state.alphaTest != current_.alphaTest) {
    api.Uniform1f(alphaReferenceAt_, state.alphaTest ? AlphaTestReference : -1.0f);
  }
  if (first || state.blending != current_.blending) {
    if (state.blending == Blending::Off) {
      api.Disable(GL_BLEND);
    } else {
      api.Enable(GL_BLEND);
      api.BlendFunc(GL_SRC_ALPHA, state.blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  current_ = state;
  applied_ = true;
}

void Batch::Flush() {
  if (vertices_.empty() || !program_) return;
  const Api& api = *api_;
  Apply(queued_);
  const auto* base = reinterpret_cast<const char*>(vertices_.data());
  constexpr GLsizei stride = sizeof(Vertex);
  api.VertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, x));
  api.VertexAttribPointer(TexCoord, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, u));
  api.VertexAttribPointer(MaskCoord, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, mu));
  // 0xAARRGGBB words are B, G, R, A in memory: read as BGRA.
  api.VertexAttribPointer(Color, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, color));
  api.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++drawCalls_;
  vertices_.clear();
}

}  // namespace corvane::gl
