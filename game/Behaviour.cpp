// Behaviours: the name table, the initialisation and the
// per-frame and per-step dispatch, with the rules of the single movers,
// swings, spins, wraps and effects. The rules that move or turn a whole
// group, the eagle swoops and the enemy fire are in BehaviourFormations.cpp.
#include "game/Behaviour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/Angles.h"
#include "base/Log.h"
#include "game/BehaviourRules.h"
#include "game/GameObject.h"
#include "game/Random.h"

namespace stackraid {

namespace {

// The level-file keywords; 10, 11, 12 (code only) and 20 (definition files
// only) have none.
struct NamedType {
  const char* name;
  BehaviourType type;
};
constexpr NamedType LevelNames[] = {
    {"leftinvader", BehaviourType::LeftInvader},
    {"rightinvader", BehaviourType::RightInvader},
    {"left", BehaviourType::Left},
    {"right", BehaviourType::Right},
    {"leftrotate", BehaviourType::LeftRotate},
    {"rightrotate", BehaviourType::RightRotate},
    {"xswing", BehaviourType::XSwing},
    {"straightdown", BehaviourType::StraightDown},
    {"shoot", BehaviourType::Shoot},
    {"rotate", BehaviourType::Rotate},
    {"reappearontop", BehaviourType::ReappearOnTop},
    {"swing8", BehaviourType::Swing8},
    {"leftdown", BehaviourType::LeftDown},
    {"wrapx", BehaviourType::WrapX},
    {"wrapy", BehaviourType::WrapY},
    {"rightdown", BehaviourType::RightDown},
    {"lefteagleempire", BehaviourType::LeftEagleEmpire},
    {"righteagleempire", BehaviourType::RightEagleEmpire},
    {"eagleswoopleft", BehaviourType::EagleSwoopLeft},
    {"eagleswoopright", BehaviourType::EagleSwoopRight},
    {"tetris", BehaviourType::Tetris},
    {"pong", BehaviourType::Pong},
    {"movestraight", BehaviourType::MoveStraight},
    {"spawnonkill", BehaviourType::SpawnOnKill},
    {"rotateswing", BehaviourType::RotateSwing},
};

// The screen area the wraps keep objects in.
constexpr float WrapLeft = -80, WrapRight = 720, WrapTop = -80, WrapBottom = 560;
constexpr float DefaultSwingAmplitude = 80;
constexpr float SwoopSpeed = 120;
constexpr float AnimationFrameSeconds = 0.5f;
// Pong's rectangle and its direction bits in param3.
constexpr float PongLeft = 40, PongRight = 600, PongTop = 40, PongBottom = 440;
constexpr int PongLeftward = 1, PongUpward = 2;

// The swings' param1 counts hundredths of a degree.
constexpr double RadiansPerHundredthDegree = corvane::RadiansPerDegree / 100;

float Sin(double radians) { return static_cast<float>(std::sin(radians)); }

void XSwing(Behaviour& b, GameObject& o, float s) {
  b.phase += s;
  o.SetX(Sin(b.phase * b.param1 * RadiansPerHundredthDegree) * b.param2 + b.base);
  o.angle = Sin(b.phase * corvane::RadiansPerDegree) * -20;
}

void Swing8(Behaviour& b, GameObject& o, float s) {
  b.phase += s;
  o.MoveTo(Sin(b.phase * b.param1 * RadiansPerHundredthDegree) * b.param2 + b.base,
           Sin(b.phase * b.param1 * (2 * RadiansPerHundredthDegree)) * b.param3 + b.base2);  // y at twice the rate
}

void FadeOut(GameObject& o, float dt) {
  o.alpha -= dt * 255;
  if (o.alpha <= 0) {
    o.alpha = 0;
    o.dead = true;
  }
}

// Leaving one side arms nothing: param2 says whether the object has been
// inside since it was initialised or last jumped.
void Wrap(Behaviour& b, float at, float low, float high, void (GameObject::*set)(float), GameObject& o) {
  if (at < low) {
    if (b.param2 != 0) {
      (o.*set)(high);
      b.param2 = 0;
    }
  } else if (at > high) {
    if (b.param2 != 0) {
      (o.*set)(low);
      b.param2 = 0;
    }
  } else {
    b.param2 = 1;
  }
}

// The next frame of frame: (frame + 1) modulo count, taken `steps` times.
// The sequence is periodic with period count once it is in 0..count-1,
// which it is after count + 1 steps at most, so a huge number of steps
// (an enormous "offset" or frame time) costs at most 2 * count of them.
int AdvanceFrame(int frame, int64_t steps, int count) {
  const int64_t settle = count + 1;
  if (steps > settle) steps = settle + (steps - settle) % count;
  for (int64_t i = 0; i < steps; ++i) frame = static_cast<int>((int64_t{frame} + 1) % count);
  return frame;
}

void Animation(Behaviour& b, GameObject& o, float dt) {
  b.phase += dt;
  if (!std::isfinite(b.phase)) {
    // No number of half seconds can be taken off; start over.
    b.phase = 0;
    return;
  }
  if (b.phase < AnimationFrameSeconds) return;
  // phase -= 0.5 as many times as it holds 0.5, at once: from a phase of
  // 2^24 on (an "offset" of the level file can set one), subtracting 0.5 in
  // float no longer changes it and the loop of the rule would never end.
  // Below 2^23 every subtraction is exact, so the result is the loop's.
  const double steps = std::floor(static_cast<double>(b.phase) / AnimationFrameSeconds);
  b.phase = static_cast<float>(std::fmod(static_cast<double>(b.phase), AnimationFrameSeconds));
  if (o.blocks.empty()) return;
  const size_t count = o.blocks.front().positions.size();
  if (count == 0) {
    // Once per update rather than once per half second taken off.
    corvane::LogError("FATAL - Positions-Vektor ist leer!");
    return;
  }
  const int64_t whole = steps >= 9.0e18 ? INT64_MAX : static_cast<int64_t>(steps);
  o.frame = AdvanceFrame(o.frame, whole, static_cast<int>(std::min<size_t>(count, INT32_MAX)));
}

void Tetris(Behaviour& b, GameObject& o, float dt) {
  if (b.param1 != 1) return;
  b.phase = std::min(b.phase + dt * 90, 90.0f);
  o.angle = b.param2 == 1 ? b.base + b.phase : b.base - b.phase;
  if (b.phase >= 90) b.param1 = 0;
}

void Pong(Behaviour& b, GameObject& o, float s) {
  const float dx = (b.param3 & PongLeftward) ? -s : s;
  const float dy = (b.param3 & PongUpward) ? -s : s;
  o.MoveBy(dx, dy);
  if (o.GetX() > PongRight) {
    b.param3 |= PongLeftward;
    o.SetX(PongRight);
  } else if (o.GetX() < PongLeft) {
    o.SetX(PongLeft);
    b.param3 &= ~PongLeftward;
  }
  if (o.GetY() > PongBottom) {
    o.SetY(PongBottom);
    b.param3 |= PongUpward;
  } else if (o.GetY() < PongTop) {
    o.SetY(PongTop);
    b.param3 &= ~PongUpward;
  }
}

void RotateSwing(Behaviour& b, GameObject& o, float dt) {
  b.phase += dt;
  b.base = b.param2 * std::fabs(Sin(b.phase * corvane::RadiansPerDegree));
  o.angle = b.param2 * Sin(b.base * b.param1 * corvane::RadiansPerDegree);
}

void Tilt(GameObject& o, float target, float dt) { o.angle = TurnToward(o.angle, target, dt * 20); }

void TetrisStart(Behaviour& b, GameObject& o) {
  if (b.param1 != 0 || Random() % 100 >= 3) return;
  b.param2 = Random() % 2;
  b.base = o.angle;
  b.phase = 0;
  b.param1 = 1;
}

}  // namespace

bool BehaviourTypeFromName(const std::string& name, BehaviourType* type) {
  for (const NamedType& entry : LevelNames) {
    if (name == entry.name) {
      if (type) *type = entry.type;
      return true;
    }
  }
  return false;
}

float TurnToward(float current, float target, float step) {
  if (std::fabs(current - target) > 180) current += current < target ? 360.0f : -360.0f;
  if (current < target) return std::min(current + step, target);
  if (current > target) return std::max(current - step, target);
  return current;
}

void InitBehaviour(Behaviour& b, World&, GameObject& o) {
  switch (b.type) {
    case BehaviourType::XSwing:
      b.base = o.GetX();
      if (b.param2 == 0) b.param2 = static_cast<int>(DefaultSwingAmplitude);
      break;
    case BehaviourType::Swing8:
      b.base = o.GetX();
      b.base2 = o.GetY();
      if (b.param2 == 0) b.param2 = static_cast<int>(DefaultSwingAmplitude);
      break;
    case BehaviourType::WrapX:
      b.param2 = (o.GetX() < WrapLeft || o.GetX() > WrapRight) ? 0 : 1;
      break;
    case BehaviourType::WrapY:
      b.param2 = (o.GetY() < WrapTop || o.GetY() > WrapBottom) ? 0 : 1;
      break;
    case BehaviourType::EagleSwoopLeft:
    case BehaviourType::EagleSwoopRight:
      b.speed = SwoopSpeed;
      break;
    default:
      break;
  }
}

void UpdateBehaviourFrame(Behaviour& b, World& world, GameObject& o, float dt) {
  if (!b.initialised) {
    InitBehaviour(b, world, o);
    b.initialised = true;
  }
  if (b.sleeping) return;
  const float s = dt * b.speed;
  switch (b.type) {
    case BehaviourType::LeftInvader:
    case BehaviourType::RightInvader:
      InvaderMarch(b, world, o, s);
      break;
    case BehaviourType::Left: o.MoveBy(-s, 0); break;
    case BehaviourType::Right: o.MoveBy(s, 0); break;
    case BehaviourType::LeftRotate:
      if (!RotateMarchTurns(b, world, o, s)) Tilt(o, -10, dt);
      break;
    case BehaviourType::RightRotate:
      if (!RotateMarchTurns(b, world, o, s)) Tilt(o, 10, dt);
      break;
    case BehaviourType::XSwing: XSwing(b, o, s); break;
    case BehaviourType::StraightDown: o.MoveBy(0, s); break;
    case BehaviourType::FadeOut: FadeOut(o, dt); break;
    case BehaviourType::Rotate: o.angle += dt * b.param1; break;
    case BehaviourType::ReappearOnTop: ReappearOnTop(b, world, o); break;
    case BehaviourType::Swing8: Swing8(b, o, s); break;
    case BehaviourType::LeftDown: o.MoveBy(-s, s); break;
    case BehaviourType::RightDown: o.MoveBy(s, s); break;
    case BehaviourType::WrapX: Wrap(b, o.GetX(), WrapLeft, WrapRight, &GameObject::SetX, o); break;
    case BehaviourType::WrapY: Wrap(b, o.GetY(), WrapTop, WrapBottom, &GameObject::SetY, o); break;
    case BehaviourType::Animation: Animation(b, o, dt); break;
    case BehaviourType::LeftEagleEmpire:
    case BehaviourType::RightEagleEmpire:
      EmpireMarch(b, world, o, s);
      break;
    case BehaviourType::EagleSwoopLeft:
    case BehaviourType::EagleSwoopRight:
      EagleSwoop(b, o, s, dt);
      break;
    case BehaviourType::Tetris: Tetris(b, o, dt); break;
    case BehaviourType::Pong: Pong(b, o, s); break;
    case BehaviourType::MoveStraight: o.MoveBy(dt * b.param1, dt * b.param2); break;
    case BehaviourType::RotateSwing: RotateSwing(b, o, dt); break;
    case BehaviourType::Shoot:
    case BehaviourType::Gravity:
    case BehaviourType::DampX:
    case BehaviourType::SpawnOnKill:
      break;
  }
}

void UpdateBehaviourStep(Behaviour& b, World& world, GameObject& o) {
  if (b.sleeping) return;
  switch (b.type) {
    case BehaviourType::Shoot: Shoot(b, world, o); break;
    case BehaviourType::Gravity: o.acceleration.y += 3.2f; break;
    case BehaviourType::DampX: o.acceleration.x *= 0.98f; break;
    case BehaviourType::LeftEagleEmpire:
    case BehaviourType::RightEagleEmpire:
      SwoopStart(b, o);
      break;
    case BehaviourType::Tetris: TetrisStart(b, o); break;
    default:
      break;
  }
}

}  // namespace stackraid
