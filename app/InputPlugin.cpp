// Loading and switching the input plug-in. There is no built-in input
// object: without a library the game receives no keys.
#include "app/Environment.h"
#include "app/PluginLibrary.h"
#include "app/TesselApp2d.h"

namespace corvane {

IInputPlugin* CTesselApp2d::SwitchInput(const char* file) {
  console_.Print("SwitchInput %s", file ? file : "(null)");
  IEnvironment& environment = ProgramEnvironment();
  environment.RemoveService("Input");
  if (input_) input_->Release();
  input_ = nullptr;
  UnloadPlugin(&inputModule_);

  input_ = static_cast<IInputPlugin*>(LoadPluginObject(file, InputInterfaceType, &inputModule_));
  if (input_ && !input_->Init(&environment, window_)) return SwitchInput(nullptr);
  if (input_) {
    environment.SetService("Input", input_->GetService());
    dispatcher_.Dispatch(AppCommand{command_type::InputSwitched, 0, 0, ""});
  }
  return input_;
}

void CTesselApp2d::ReleaseInput() {
  if (input_) input_->Release();
  ProgramEnvironment().RemoveService("Input");
  input_ = nullptr;
  UnloadPlugin(&inputModule_);
}

}  // namespace corvane
