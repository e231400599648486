#pragma once
// The behaviour rules that act on a whole group or on several behaviours of
// their object (BehaviourFormations.cpp), for the dispatch in Behaviour.cpp.
#include "game/Behaviour.h"

namespace stackraid {

// leftinvader / rightinvader: march to the limit, then the group steps down
// and turns.
void InvaderMarch(Behaviour& behaviour, World& world, GameObject& object, float s);
// leftrotate / rightrotate: true when the object reached its limit (and the
// group stepped down and turned its plain left/right behaviours); false when
// it only moved, and the caller tilts it.
bool RotateMarchTurns(Behaviour& behaviour, World& world, GameObject& object, float s);
// lefteagleempire / righteagleempire: march to the limit, then the group
// turns.
void EmpireMarch(Behaviour& behaviour, World& world, GameObject& object, float s);
// eagleswoopleft / eagleswoopright: one frame of the dive.
void EagleSwoop(Behaviour& behaviour, GameObject& object, float s, float dt);
// The step rule of the eagle marches: perhaps break formation.
void SwoopStart(Behaviour& behaviour, GameObject& object);
// reappearontop: back above the screen once below y 520.
void ReappearOnTop(const Behaviour& behaviour, World& world, GameObject& object);
// shoot: the step rule of enemy fire.
void Shoot(Behaviour& behaviour, World& world, GameObject& object);

}  // namespace stackraid
