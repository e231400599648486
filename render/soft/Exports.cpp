// The plug-in library: one renderer object, built when the library is
// loaded and destroyed when it is unloaded, handed out by GetInterface.
#include "render/soft/SoftRenderClass.h"

namespace {
corvane::CSoftRenderClass renderer;
}  // namespace

extern "C" __attribute__((visibility("default"))) void* GetInterface() {
  return static_cast<corvane::IRenderer2d*>(&renderer);
}

extern "C" __attribute__((visibility("default"))) int GetInterfaceType() { return corvane::RendererInterfaceType; }
