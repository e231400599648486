/*
 * Sets the asset project name and leaves start-up to the framework. On exit it pops states until
 * the stack is empty. It draws every state over an opaque black fill, and its per-frame update
 * does nothing.
 */
#include "game/StackraidApp.h"

#include "render/common/IRenderer2d.h"

namespace stackraid {

StackraidApp::StackraidApp() { assetProjectName_ = "Stackraid.assetproject"; }

bool StackraidApp::InitInstance() { return CTesselApp2d::InitInstance(); }

void StackraidApp::ExitInstance() {
  while (!IsEmpty()) PopState();
  CTesselApp2d::ExitInstance();
}

void StackraidApp::Render(corvane::IRenderer2d* renderer) {
  renderer->FillRect(0, 0, renderer->GetWidth(), renderer->GetHeight(), 0xFF000000);
  for (corvane::GameState* state : States()) state->Render(renderer);
}

void StackraidApp::Update(float dt) { (void)dt; }

}  // namespace stackraid
