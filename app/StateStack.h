#pragma once
// The stack of game states. The top state is the one being played; the
// states below it stay alive, are updated with no elapsed time and drawn
// underneath. Every change is announced with a posted lifecycle event that
// carries the state's name.
#include <list>
#include <map>
#include <string>

#include "app/ClassFactory.h"

namespace corvane {

class CStateStack;
class IRenderer2d;

class GameState : public FactoryObject {
 public:
  virtual GameState* Clone() = 0;
  virtual void Init() {}
  virtual void Exit() {}
  virtual void Render(IRenderer2d* renderer) = 0;
  virtual void Update(float dt) { (void)dt; }
  virtual void FixedStep() {}
  virtual void Pause() {}
  virtual void Resume() {}
  virtual bool OnStateParam(void* param) { (void)param; return false; }

  CStateStack* owner = nullptr;
  std::map<std::string, std::string> parameters;
};

// A state specification as carried by the state-change events:
// "Name" or "Name(key=value, key=value)".
struct StateSpec {
  std::string name;
  std::map<std::string, std::string> parameters;
};
StateSpec ParseStateSpec(const std::string& text);

class CStateStack {
 public:
  CStateStack();
  virtual ~CStateStack();
  CStateStack(const CStateStack&) = delete;
  CStateStack& operator=(const CStateStack&) = delete;

  virtual bool SendStateParam(void* param);
  virtual void PushState(GameState* state);
  virtual void PopState();
  virtual void ChangeState(GameState* state);
  virtual void PushStateOnStack(GameState* state);
  virtual void RemoveStateFromStack(GameState* state);

  bool IsEmpty() const { return states_.empty(); }
  GameState* Top() const { return states_.empty() ? nullptr : states_.back(); }
  // Bottom first, top last.
  const std::list<GameState*>& States() const { return states_; }

 private:
  int initializedId_, exitedId_, pushedOnStackId_, removedFromStackId_, sendStateParamId_;
  std::list<GameState*> states_;
};

}  // namespace corvane
