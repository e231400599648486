#pragma once
// The play state's container of live objects: it owns them, knows the
// player, draws them, and advances them by fixed physics steps and by
// frames. Level files, firing, explosions and collisions all work on it.
#include <cstdint>
#include <string>
#include <vector>

#include "game/GameObject.h"

namespace corvane {
class IRenderer2d;
}

namespace stackraid {

class ObjectTypeRegistry;
class SectionSource;

// What the world asks of the state that runs it.
class WorldHost {
 public:
  virtual ~WorldHost() = default;
  // Plays a sound on the state's prioritised channels.
  virtual void PlaySound(const std::string& name, int priority) = 0;
  // Plays a sound straight through the sound plug-in (enemy fire).
  virtual void PlaySoundDirect(const std::string& name) = 0;
  // The world is about to delete one of its objects (dead, or off the
  // screen): the host forgets any pointer it keeps to it.
  virtual void ObjectDeleted(const GameObject* object) { (void)object; }
};

class World {
 public:
  static constexpr float StepSeconds = 0.02f;

  // The host may be null: then nothing is heard.
  explicit World(const ObjectTypeRegistry& types, WorldHost* host = nullptr);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const std::vector<GameObject*>& Objects() const { return objects_; }
  // Objects a world holds at most: spawning, firing, explosions and sparks
  // make none beyond it, so no frame's work can grow without bound.
  static constexpr size_t MaxObjects = 5000;
  bool HasRoom() const { return objects_.size() < MaxObjects; }
  const ObjectTypeRegistry& Types() const { return types_; }
  WorldHost* Host() const { return host_; }
  void PlaySound(const std::string& name, int priority) const;

  // Takes ownership and appends.
  void AddObject(GameObject* object);
  // Takes every entry of the object out of the list without deleting it.
  void RemoveObject(GameObject* object);
  // Deletes every object in the list (the player pointer stays as it is).
  void ClearWorld();
  // No Enemy, EnemyShot or Extra left.
  bool WaveCleared() const;

  // One fixed step: forces, off-screen and dead removal, the player's tilt,
  // the behaviours' step rules.
  void StepPhysics();
  // One frame: velocities, the behaviours' frame rules, spin and wobble.
  void UpdateFrame(float dt);
  // Every object moves by its velocity and nothing else happens: the
  // worlds of the menu and the ship previews have no physics, and their
  // shots fly on.
  void Drift(float dt);
  // Detaches, spawns what spawnonkill behaviours name, deletes the object
  // and takes it out of the list.
  void RemoveDeadObject(GameObject* object);
  // Every object, block by block; sleeping objects fly in while the intro
  // timer is above 2.
  void DrawWorld(corvane::IRenderer2d& renderer, const SectionSource& sections) const;

  // Level files (LevelLoader.cpp).
  bool LoadLevel(int number);
  // Every object with a group id, earlier waves' included, joins the one
  // group of its id, members in list order (done after each level file).
  void LinkGroups();
  GameObject* ParseObjectLine(const std::string& line);
  std::string EvalRandom(const std::string& text) const;
  void ApplySpawnSettings(GameObject& object, uint32_t colour, int size) const;
  GameObject* SpawnAt(const std::string& name, uint32_t colour, int size);
  GameObject* FindByName(const std::string& name) const;

  // Shots from every cannon of the shooter; false for an unknown type or a
  // shooter without cannons.
  bool Fire(GameObject& shooter, const std::string& name, float speed, float direction, int hitPoints);
  // Effects (Effects.cpp): debris for every block of the object (left
  // unchanged), one spark, the four sparks of a hit block.
  void Explode(const GameObject& object);
  void Spark(Vec2 position, Vec2 velocity, uint32_t colour, BlockSize size, float angle);
  void BlockSparks(Vec2 position, const PixelBlock& block, float extraAngle);

  GameObject* player = nullptr;
  float introTimer = 5;  // the play state's banner timer
  int difficulty = 10;

 private:
  const ObjectTypeRegistry& types_;
  WorldHost* host_;
  std::vector<GameObject*> objects_;
};

}  // namespace stackraid
