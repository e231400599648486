/*
 * Fills each pointer in Api from SDL's lookup in the current GL context, stopping at the first
 * name not found.
 */
#include "render/gl/GLApi.h"

#include <SDL.h>

namespace corvane::gl {

const char* Api::Load() {
#define CORVANE_GL_LOAD(name)                                                     \
  name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name));    \
  if (!name) return "gl" #name;
  CORVANE_GL_FUNCTIONS(CORVANE_GL_LOAD)
#undef CORVANE_GL_LOAD
  return nullptr;
}

}  // namespace corvane::gl
