#pragma once
// Stackraid's application class: the framework's application with the game's
// asset project, start-up and drawing.
#include "app/TesselApp2d.h"

namespace stackraid {

class StackraidApp : public corvane::CTesselApp2d {
 public:
  StackraidApp();

  bool InitInstance() override;
  void ExitInstance() override;
  void Render(corvane::IRenderer2d* renderer) override;
  void Update(float dt) override;
};

}  // namespace stackraid
