// A renderer library for the application's plug-in loading tests: its one
// object is a recording renderer. The build makes it under the names the
// application looks for (TEST_PLUGIN_FILE, e.g. "render_gl.so") and may let
// it answer another plug-in kind (TEST_PLUGIN_KIND) to stand for a library
// of the wrong kind, or another interface version (TEST_PLUGIN_VERSION) to
// stand for a stale library. Its Create fails while the environment variable
// TEST_RENDERER_CREATE_FAILS names this library; the variable is read each
// time the application takes the object.
#include <cstdlib>
#include <cstring>

#include "app/PluginInterfaces.h"
#include "base/PluginExports.h"
#include "tests/support/RecordingRenderer.h"

namespace {

corvane::test::RecordingRenderer renderer;

bool CreateShallFail() {
  const char* failing = std::getenv("TEST_RENDERER_CREATE_FAILS");
  return failing && std::strstr(failing, TEST_PLUGIN_FILE);
}

}  // namespace

#ifndef TEST_PLUGIN_VERSION
#define TEST_PLUGIN_VERSION corvane::PluginInterfaceVersion
#endif

CORVANE_EXPORT void* GetInterface() {
  renderer.createResult = !CreateShallFail();
  return static_cast<corvane::IRenderer2d*>(&renderer);
}

CORVANE_EXPORT int GetInterfaceType() { return TEST_PLUGIN_KIND; }

CORVANE_EXPORT int GetInterfaceVersion() { return TEST_PLUGIN_VERSION; }
