#pragma once
// Behaviours: small records with a type code and a few numbers that move,
// turn, animate and fire the objects they belong to. The world runs each
// awake object's behaviours once per frame and once per fixed step.
#include <cstdint>
#include <string>

namespace stackraid {

class GameObject;
class World;

enum class BehaviourType : int32_t {
  LeftInvader = 1,
  RightInvader = 2,
  Left = 3,
  Right = 4,
  LeftRotate = 5,
  RightRotate = 6,
  XSwing = 7,
  StraightDown = 8,
  Shoot = 9,
  Gravity = 10,  // attached by code only
  DampX = 11,    // attached by code only
  FadeOut = 12,  // attached by code only
  Rotate = 13,
  ReappearOnTop = 14,
  Swing8 = 15,
  LeftDown = 16,
  WrapX = 17,
  WrapY = 18,
  RightDown = 19,
  Animation = 20,  // from object definitions only
  LeftEagleEmpire = 21,
  RightEagleEmpire = 22,
  EagleSwoopLeft = 23,
  EagleSwoopRight = 24,
  Tetris = 25,
  Pong = 26,
  MoveStraight = 27,
  SpawnOnKill = 28,
  RotateSwing = 29,
};

struct Behaviour {
  Behaviour(BehaviourType type, int param1 = 0, int param2 = 0, int param3 = 0)
      : type(type), param1(param1), param2(param2), param3(param3) {}
  bool operator==(const Behaviour&) const = default;

  BehaviourType type;
  float speed = 40;  // pixels per second for the movers
  float phase = 0;   // accumulator; the level key "offset" sets it
  int param1, param2, param3;
  float base = 0;   // swing centre x, tetris base angle, rotateswing envelope
  float base2 = 0;  // swing8 centre y
  bool initialised = false;
  int counter = 0;  // steps of periodic shooting
  bool sleeping = false;
  std::string newx;        // expression for reappearontop's new x, evaluated when used
  std::string spawnparam;  // hex-encoded level line spawned when the object is removed
};

// The type of a level-file behaviour name ("leftinvader" ... "rotateswing");
// false for any other name, including the types attached only by code.
bool BehaviourTypeFromName(const std::string& name, BehaviourType* type);

// Moves `current` toward `target` by `step` degrees without passing it,
// going the short way round.
float TurnToward(float current, float target, float step);

void InitBehaviour(Behaviour& behaviour, World& world, GameObject& object);
// The per-frame rule; initialises the behaviour first when it was not yet.
void UpdateBehaviourFrame(Behaviour& behaviour, World& world, GameObject& object, float dt);
// The per-fixed-step rule (steps of 0.02 s).
void UpdateBehaviourStep(Behaviour& behaviour, World& world, GameObject& object);

}  // namespace stackraid
