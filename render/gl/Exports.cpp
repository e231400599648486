// The plug-in library: one renderer object, built when the library is
// loaded and destroyed when it is unloaded, handed out by GetInterface.
#include "base/PluginExports.h"
#include "render/gl/GLRenderClass.h"

namespace {
corvane::CGLRenderClass renderer;
}  // namespace

CORVANE_PLUGIN_EXPORTS(static_cast<corvane::IRenderer2d*>(&renderer), corvane::RendererInterfaceType)
