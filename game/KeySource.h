#pragma once
// Keys pressed by a player other than the one at the keyboard: asked the
// same questions as the keyboard, key by key.
namespace stackraid {

class KeySource {
 public:
  virtual bool Held(int key) = 0;
  // Went down in this frame.
  virtual bool Pressed(int key) = 0;

 protected:
  ~KeySource() = default;
};

}  // namespace stackraid
