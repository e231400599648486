/*
 * Keeps game states in a std::list whose back is the top of the stack. The constructor registers
 * five event names on the shared event queue, and the destructor unregisters them. PushState and
 * PopState pause or resume the state underneath, call Init or Exit, and post a lifecycle event
 * with the state's name. PushStateOnStack and RemoveStateFromStack only link or unlink a state.
 * ParseStateSpec splits "Name(key=value,...)" text.
 */
#include "app/StateStack.h"

#include "app/EventQueue.h"
#include "text/Strings.h"

namespace corvane {

// For example, "Menu(level=2,mode=hard)" gives the name "Menu" and the parameters level="2" and
// mode="hard".
StateSpec ParseStateSpec(const std::string& text) {
  StateSpec spec;
  size_t open = text.find('(');
  if (open == std::string::npos) {
    spec.name = text;
    return spec;
  }
  spec.name = text.substr(0, open);
  size_t close = text.find(')', open);
  // Without a ')', only the name is kept and any parameters are dropped.
  if (close == std::string::npos) return spec;
  std::string inner = text.substr(open + 1, close - open - 1);
  size_t start = 0;
  // The <= test visits the segment after the last comma, which may be empty. Parts without '=' are
  // skipped, and a repeated key keeps its last value.
  while (start <= inner.size()) {
    size_t comma = inner.find(',', start);
    if (comma == std::string::npos) comma = inner.size();
    std::string part = Trim(' ', inner.substr(start, comma - start));
    size_t equals = part.find('=');
    // The split is at the first '=', so a value may itself contain '='.
    if (equals != std::string::npos) spec.parameters[part.substr(0, equals)] = part.substr(equals + 1);
    start = comma + 1;
  }
  return spec;
}

CStateStack::CStateStack() {
  CEventQueue& queue = CEventQueue::Instance();
  initializedId_ = queue.RegisterEvent("App.StateInitialized");
  exitedId_ = queue.RegisterEvent("App.StateExited");
  pushedOnStackId_ = queue.RegisterEvent("App.StatePushedOnStack");
  removedFromStackId_ = queue.RegisterEvent("App.StateRemovedFromStack");
  sendStateParamId_ = queue.RegisterEvent("App.SendStateParam");
}

CStateStack::~CStateStack() {
  while (!states_.empty()) PopState();
  CEventQueue& queue = CEventQueue::Instance();
  for (int id : {initializedId_, exitedId_, pushedOnStackId_, removedFromStackId_, sendStateParamId_})
    queue.UnregisterEvent(id);
}

bool CStateStack::SendStateParam(void* param) {
  if (!states_.empty()) states_.back()->OnStateParam(param);
  return true;
}

void CStateStack::PushState(GameState* state) {
  if (!state) return;
  // The old top is paused before the new state becomes top. Init runs only after owner is set.
  if (!states_.empty()) states_.back()->Pause();
  states_.push_back(state);
  state->owner = this;
  state->Init();
  CEventQueue::Instance().PostEvent("App.StateInitialized", state->name);
}

void CStateStack::PopState() {
  if (states_.empty()) return;
  GameState* state = states_.back();
  states_.pop_back();
  state->Exit();
  // The event reads state->name, so it must be posted before the delete that follows.
  CEventQueue::Instance().PostEvent("App.StateExited", state->name);
  // The stack owns states added by PushState and deletes them on pop.
  delete state;
  if (!states_.empty()) states_.back()->Resume();
}

// On an empty stack this only pushes. With a null state it pops and pushes nothing.
void CStateStack::ChangeState(GameState* state) {
  PopState();
  PushState(state);
}

void CStateStack::PushStateOnStack(GameState* state) {
  if (!state) return;
  state->owner = this;
  states_.push_back(state);
  CEventQueue::Instance().PostEvent("App.StatePushedOnStack", state->name);
}

void CStateStack::RemoveStateFromStack(GameState* state) {
  if (!state) return;
  // list::remove drops every occurrence of the state. The state is neither exited nor deleted, and
  // the new top is not resumed.
  states_.remove(state);
  state->owner = nullptr;
  CEventQueue::Instance().PostEvent("App.StateRemovedFromStack", state->name);
}

}  // namespace corvane
