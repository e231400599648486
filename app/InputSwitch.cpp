// Switching the input plug-in. There is no built-in input object: without a
// library the game receives no keys, and no switch is announced.
#include "app/Environment.h"
#include "app/TesselApp2d.h"

namespace corvane {

IInputPlugin* CTesselApp2d::SwitchInput(const char* file) {
  IEnvironment& environment = ProgramEnvironment();
  IInputPlugin* input = input_.Switch(
      file, {.announce = [this](const char* name) { console_.Print("SwitchInput %s", name ? name : "(null)"); },
             .start = [&](IInputPlugin& plugin) { return plugin.Init(&environment, window_); }});
  if (input) dispatcher_.Dispatch(AppCommand{command_type::InputSwitched, 0, 0, ""});
  return input;
}

}  // namespace corvane
