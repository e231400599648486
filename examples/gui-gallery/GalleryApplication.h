#pragma once
// The GUI gallery's application: the framework's application with the
// game's asset project (run from the game's data directory, content/) and
// one GUI screen of every control, drawn and updated each frame.
#include "app/TesselApp2d.h"

namespace gallery {

class GalleryScreen;

class GalleryApplication : public corvane::CTesselApp2d {
 public:
  GalleryApplication();

  // Gives the GUI the font of the Font asset "GUI" (a warning says when
  // there is none), then puts the gallery's screen into it with the keyboard
  // focus on its first button.
  bool InitInstance() override;
  // Takes the screen out of the GUI and deletes it.
  void ExitInstance() override;
  // Black, then the GUI.
  void Render(corvane::IRenderer2d* renderer) override;
  // Updates the GUI with the frame time; Esc ends the program.
  void Update(float dt) override;
  // While the console is open the GUI hears no keys: they are the console's.
  bool HandleCommand(const corvane::AppCommand& command) override;

 private:
  GalleryScreen* screen_ = nullptr;
};

}  // namespace gallery
