#pragma once
// A small authoring aid for animation frames: one object type drawn as
// defined and as a frame being edited block by block; the frame's rows go
// to the log, ready for the definition file.
#include <string>
#include <vector>

#include "app/StateStack.h"
#include "game/GameObject.h"

namespace stackraid {

class GSEdit : public corvane::GameState {
 public:
  struct Offset {
    int dx = 0, dy = 0;
  };

  corvane::GameState* Clone() override;
  void Init() override;
  void Render(corvane::IRenderer2d* renderer) override;
  void Update(float dt) override;

  const std::string& TypeName() const { return typeName_; }
  const std::vector<Offset>& Offsets() const { return offsets_; }
  int Selected() const { return selected_; }

 private:
  void LoadType();
  void NextType();
  void PreviousType();
  void ShowType(const std::string& name);
  // The type's name, the selected block's number and offset, and the keys.
  void DrawHelp(corvane::IRenderer2d& renderer) const;
  void WriteFrameRows() const;

  std::string typeName_;
  GameObject object_;
  std::vector<Offset> offsets_;
  int selected_ = 0;
};

}  // namespace stackraid
