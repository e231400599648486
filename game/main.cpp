// Stackraid's entry point: create the one application object's window, run
// the main loop, and leave. A failed Create leaves no renderer, so Run
// returns at once.
#include "game/GameApplication.h"

namespace {
stackraid::GameApplication application;
}

int main() {
  application.Create(0x100c0000, 640, 480, 16, "Stackraid", 0, 106, 0);
  application.Run();
  return 0;
}
