#pragma once
// The OpenGL entry points the renderer uses, looked up through SDL after each
// new context (the library is never linked directly, so one built without a
// display still loads).
#include <SDL_opengl.h>

namespace corvane::gl {

#define CORVANE_GL_FUNCTIONS(X)                                                                              \
  X(GetString) X(GetIntegerv) X(GetError) X(Viewport) X(Scissor) X(Enable) X(Disable) X(BlendFunc)         \
  X(ClearColor) X(Clear) X(GenTextures) X(DeleteTextures) X(BindTexture) X(TexImage2D) X(TexParameteri)    \
  X(PixelStorei) X(ReadPixels) X(ActiveTexture) X(DrawElements) X(Finish) X(CreateShader) X(ShaderSource)    \
  X(CompileShader) X(GetShaderiv) X(GetShaderInfoLog) X(CreateProgram) X(AttachShader)                    \
  X(BindAttribLocation) X(LinkProgram) X(GetProgramiv) X(GetProgramInfoLog) X(UseProgram)                 \
  X(GetUniformLocation) X(Uniform1i) X(Uniform2f) X(DeleteShader) X(DeleteProgram)           \
  X(EnableVertexAttribArray) X(VertexAttribPointer) X(BindBuffer) X(GenFramebuffers) X(BindFramebuffer)   \
  X(FramebufferTexture2D) X(CheckFramebufferStatus) X(DeleteFramebuffers) X(BlitFramebuffer)

// One pointer per function, typed from the declaration in SDL's copy of
// gl.h and glext.h (GL_GLEXT_PROTOTYPES, set for the library, declares
// them; nothing links to them).
struct Api {
#define CORVANE_GL_POINTER(name) decltype(&::gl##name) name = nullptr;
  CORVANE_GL_FUNCTIONS(CORVANE_GL_POINTER)
#undef CORVANE_GL_POINTER

  // Looks every function up in the current context; the name of the first
  // one missing, or null when all are there.
  const char* Load();
};

}  // namespace corvane::gl
