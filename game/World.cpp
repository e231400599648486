/*
 * Holds raw pointers to the live objects and deletes them on removal or when the world is cleared
 * or destroyed. StepPhysics applies forces, removes dead and far-away objects and runs the
 * behaviours' step rules. UpdateFrame moves objects by their velocity and runs the frame rules.
 * DrawWorld draws every block, spiralling sleeping objects in while the intro timer is above 2.
 * RemoveDeadObject spawns what SpawnOnKill behaviours hold as hex and tells the host before each
 * delete.
 */
#include "game/World.h"

#include <algorithm>
#include <cmath>

#include "base/Angles.h"
#include "base/Log.h"
#include "game/BlockDrawing.h"
#include "game/ObjectTypes.h"

namespace stackraid {

namespace {

// Off-screen limits of the fixed step.
constexpr float LeftLimit = -100, RightLimit = 740, TopLimit = -100, BottomLimit = 580;
// How far from the screen anything may go before it is removed.
constexpr float FarLimit = 100000;

// The text a hex string encodes: two digits per byte, either case; an odd
// length encodes nothing; decoding stops at the first other character.
std::string DecodeHex(const std::string& hex) {
  // An odd length returns an empty string before any digit is read.
  if (hex.size() % 2 != 0) return {};
  auto digit = [](char c) {
    // Returns -1 for anything but 0-9, a-f and A-F; the pair loop treats that as the end of the
    // text.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string text;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) break;
    // High digit times 16 plus low: the pair "4a" gives 4 * 16 + 10 = 74.
    text.push_back(static_cast<char>(high * 16 + low));
  }
  return text;
}
}  // namespace

World::World(const ObjectTypeRegistry& types, WorldHost* host) : types_(types), host_(host) {}

World::~World() { ClearWorld(); }

void World::PlaySound(const std::string& name, int priority) const {
  if (host_) host_->PlaySound(name, priority);
}

void World::AddObject(GameObject* object) {
  if (object) objects_.push_back(object);
}

void World::RemoveObject(GameObject* object) {
  objects_.erase(std::remove(objects_.begin(), objects_.end(), object), objects_.end());
}

void World::ClearWorld() {
  // Taken out first: deleting an object unlinks it from the others. Last
  // first, as each then leaves the end of its group's list.
  std::vector<GameObject*> objects;
  objects.swap(objects_);
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) delete *object;
}

bool World::WaveCleared() const {
  return std::none_of(objects_.begin(), objects_.end(), [](const GameObject* object) {
    return object->kind == ObjectKind::Enemy || object->kind == ObjectKind::EnemyShot ||
           object->kind == ObjectKind::Extra;
  });
}

void World::StepPhysics() {
  // The bound is read on every pass, so objects appended during the step are visited in this same
  // step; the index moves on only when the object stays.
  for (size_t index = 0; index < objects_.size();) {
    GameObject* object = objects_[index];
    if (object->inertia) {
      // Acceleration decays first and the decayed value is added: 200 becomes 190, adds 190 *
      // 0.015 = 2.85, and the velocity damping then makes that 2.7075.
      object->acceleration.x *= 0.95f;
      object->acceleration.y *= 0.95f;
    }
    object->velocity.x += object->acceleration.x * 0.015f;
    object->velocity.y += object->acceleration.y * 0.015f;
    if (object->inertia) {
      object->velocity.x *= 0.95f;
      object->velocity.y *= 0.95f;
    }
    const Vec2 at = object->position;
    // The comparisons are strict, so an object exactly on a limit, such as x = 740, stays.
    if (object->removedWhenOffScreen && (at.x < LeftLimit || at.x > RightLimit || at.y < TopLimit || at.y > BottomLimit))
      object->dead = true;
    // Whatever flies this far from the screen (or to no number at all) never
    // comes back into sight, and its numbers would soon overflow.
    if (!(at.x > -FarLimit && at.x < 640 + FarLimit && at.y > -FarLimit && at.y < 480 + FarLimit)) object->dead = true;
    if (object->dead) {
      // The pointer is cleared before the object is deleted so the world keeps no pointer to freed
      // memory; the explosion plays at priority 3.
      if (object == player) {
        corvane::LogInfo("World: the player's ship is destroyed");
        player = nullptr;
        PlaySound("Explosion.Player", 3);
      }
      RemoveDeadObject(object);
      continue;  // the next object now sits at this index
    }
    if (object->kind == ObjectKind::Player) {
      const float vx = object->velocity.x;
      // Tilt is 0.375 degrees per unit of horizontal velocity, reaching 30 exactly at 80, and held
      // at plus or minus 30 beyond that.
      object->angle = vx < -80 ? -30.0f : vx > 80 ? 30.0f : vx * 0.375f;
    }
    if (!object->sleeping) {
      // By index: a rule may fire, which appends to this object's world
      // but never to its behaviours.
      for (size_t b = 0; b < object->behaviours.size(); ++b) UpdateBehaviourStep(object->behaviours[b], *this, *object);
    }
    ++index;
  }
}

void World::RemoveDeadObject(GameObject* object) {
  // Runs while the linked objects still exist; the tests show it marks attached objects dead,
  // clears their parent link and drops this object from its group's lists.
  object->Detach();
  for (const Behaviour& behaviour : object->behaviours) {
    if (behaviour.type != BehaviourType::SpawnOnKill) continue;
    // Every SpawnOnKill behaviour counts, sleeping or not; an empty decode or an unknown type
    // gives null and spawns nothing. The new object is woken and placed at the dead object's
    // position, whatever the line gave it.
    if (GameObject* spawned = ParseObjectLine(DecodeHex(behaviour.spawnparam))) {
      spawned->sleeping = false;
      spawned->MoveTo(object->position);
    }
  }
  // Out of the list, then the host is told, then the delete, so the host sees the pointer while it
  // still names a live object.
  RemoveObject(object);
  if (host_) host_->ObjectDeleted(object);
  delete object;
}

void World::Drift(float dt) {
  for (GameObject* object : objects_) object->MoveBy(dt * object->velocity.x, dt * object->velocity.y);
}

void World::UpdateFrame(float dt) {
  for (size_t index = 0; index < objects_.size(); ++index) {
    GameObject* object = objects_[index];
    // Sleeping objects still move; only their rules, spin and wobble wait.
    object->MoveBy(dt * object->velocity.x, dt * object->velocity.y);
    if (object->sleeping) continue;
    for (size_t b = 0; b < object->behaviours.size(); ++b)
      UpdateBehaviourFrame(object->behaviours[b], *this, *object, dt);
    for (PixelBlock& block : object->blocks) {
      if (block.spin != 0) block.rotation += dt * block.spin;
      // Wobble counts down to 0 and no further: 0.25 after 0.1 s is 0.15, and after another 0.2 s
      // it is 0.
      if (block.wobble > 0) block.wobble = std::max(0.0f, block.wobble - dt);
    }
  }
}

void World::DrawWorld(corvane::IRenderer2d& renderer, const SectionSource& sections) const {
  for (const GameObject* object : objects_) {
    // A timer of exactly 2 already draws in place, so the fly-in ends as the banner timer reaches
    // 2.
    const bool flyingIn = introTimer > 2 && object->sleeping;
    for (const PixelBlock& block : object->blocks) {
      const float drawAngle = object->BlockDrawAngle(block);
      if (!flyingIn) {
        DrawBlock(renderer, sections, block, object->BlockScreenPosition(block), drawAngle, object->BlockColour(block));
        continue;
      }
      // The blocks spiral in from afar while the banner counts down.
      const float b = introTimer - 2;
      const Vec2 offset = object->RotatedOffset(block);
      // d is in degrees and grows with b and with the block's distance from the centre, so outer
      // blocks swing further: at b = 1.5, a block 13 pixels out gets 1.5 * 13 + 1.5 * 70 = 124.5.
      const double d = b * std::sqrt(offset.x * offset.x + offset.y * offset.y) + b * 70;
      const Vec2 base = object->FramePosition(block);
      const double turn = (d + object->angle) * corvane::RadiansPerDegree;
      const double spiral = (d + drawAngle) * corvane::RadiansPerDegree;
      // The block's frame offset is turned by the object's angle plus d, then pushed 160 * b
      // pixels along the spiral angle; as b falls to 0 both extras vanish.
      const Vec2 at{static_cast<float>(object->position.x + base.x * std::cos(turn) - base.y * std::sin(turn) +
                                       160 * b * std::cos(spiral)),
                    static_cast<float>(object->position.y + base.y * std::cos(turn) + base.x * std::sin(turn) +
                                       160 * b * std::sin(spiral))};
      DrawBlock(renderer, sections, block, at, static_cast<float>(d + drawAngle), object->BlockColour(block));
    }
  }
}

bool World::Fire(GameObject& shooter, const std::string& name, float speed, float direction, int hitPoints) {
  if (!types_.HasObjectType(name)) {
    corvane::LogError("No group %s found!", name.c_str());
    return false;
  }
  if (shooter.cannons.empty()) return false;
  const float course = direction + shooter.fireDirectionOffset;
  // Course 0 gives t = 90 degrees and a velocity of (0, speed); 180 gives (0, -speed); an offset
  // of 90 with course 0 gives (-speed, 0).
  const double t = (90 + course) * corvane::RadiansPerDegree;
  for (const PixelBlock* cannon : shooter.cannons) {
    // Once the world is full, the remaining cannons stay silent, and the call still returns true.
    if (!HasRoom()) break;
    // Spawned with the fallback colour and size 0; position, velocity, angle, flags and hit points
    // are then set per cannon.
    GameObject* shot = types_.SpawnObject(name, 0xFFFFFF00, 0);
    shot->MoveTo(shooter.BlockScreenPosition(*cannon));
    shot->velocity = {static_cast<float>(speed * std::cos(t)), static_cast<float>(speed * std::sin(t))};
    shot->angle = course;
    shot->inertia = false;
    shot->removedWhenOffScreen = true;
    for (PixelBlock& block : shot->blocks) block.hitPoints = hitPoints;
    AddObject(shot);
  }
  return true;
}

}  // namespace stackraid
