// Stackraid's entry point: create the one application object's window, run
// the main loop, and leave. Without a window, when there is no display to
// show it on, the program says why on standard error and fails; so it does
// without a renderer, which Create logs with the libraries it tried.
#include <cstdio>

#include "game/GameApplication.h"
#include "platform/Window.h"

namespace {
stackraid::GameApplication application;
}

int main() {
  if (!application.Create(0x100c0000, 640, 480, 16, "Stackraid", 0, 106, 0)) {
    if (!application.GetWindow()) std::fprintf(stderr, "stackraid: %s\n", platform::LastError().c_str());
    return 1;
  }
  application.Run();
  return 0;
}
