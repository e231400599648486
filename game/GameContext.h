#pragma once
// What the game's states need of the running program: the object types,
// the block sections, the keys and the sounds. The application provides
// it; tests may put their own in its place.
#include <string>

#include "base/KeyCodes.h"
#include "game/BlockDrawing.h"

namespace corvane {
class CBasicFont;
class IInputPlugin;
class ISoundPlugin;
class SoundHandle;
}  // namespace corvane

namespace stackraid {

class KeySource;
class ObjectTypeRegistry;

class GameContext : public SectionSource {
 public:
  virtual const ObjectTypeRegistry& Types() const = 0;
  // The keyboard the states read; null while the program has no input, or
  // while the console takes every key.
  virtual corvane::IInputPlugin* Input() const = 0;
  // A player pressing keys along with the keyboard, such as the autopilot;
  // null when there is none.
  virtual KeySource* Player() const = 0;
  virtual corvane::ISoundPlugin* Sound() const = 0;
  // The sound asset of that name, or null.
  virtual corvane::SoundHandle* FindSound(const std::string& name) const = 0;
  // The Font asset of that name, or null.
  virtual corvane::CBasicFont* Font(const std::string& name) const = 0;
};

// The context states run in; set by the application (or a test).
GameContext& Game();
void SetGame(GameContext* context);

namespace key = corvane::key;

// Key queries: down or pressed on the keyboard or by the other player.
// The keyboard counts only while there is an input plug-in.
bool KeyHeld(int key);
bool KeyPressed(int key);

}  // namespace stackraid
