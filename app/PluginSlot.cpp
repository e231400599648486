/*
 * Runs a switch as a fixed sequence: announce, empty the old object, then either install the
 * fall-back or load, register and start a library's object. Each failure path recurses once into a
 * switch to none, so the fall-back is handled in one place. Empty and Register both act on the
 * kind's service name through the program environment.
 */
#include "app/PluginSlot.h"

#include "app/Environment.h"
#include "app/PluginInterfaces.h"
#include "app/PluginLibrary.h"
#include "app/SoundInterface.h"
#include "render/common/IRenderer2d.h"

namespace corvane {

template <typename T>
T* PluginSlot<T>::Switch(const char* file, const Steps& steps) {
  if (steps.announce) steps.announce(file);
  Empty(kind_.withdrawBeforeRelease);
  if (!file) {
    if (steps.emptied) steps.emptied();
    if (kind_.fallBack) {
      object_ = kind_.fallBack;
      Register();
    }
    return object_;
  }
  const char* library = kind_.libraryFor ? kind_.libraryFor(file) : file;
  std::string failure;
  object_ = static_cast<T*>(LoadPluginObject(library, kind_.type, &library_, &failure));
  // LoadPluginObject leaves library_ null on failure, so the slot holds neither object nor library
  // here.
  if (!object_) {
    if (steps.loadFailed) steps.loadFailed(library, failure);
    // Without a fall-back there is nothing to install: the slot is empty already.
    return kind_.fallBack ? Switch(nullptr, steps) : nullptr;
  }
  if (!kind_.registerWhenStarted) Register();
  if (!steps.start(*object_)) {
    if (steps.startFailed) steps.startFailed(library, *object_);
    // Switching to none releases the failed object through Empty and unloads its library; with
    // registerWhenStarted it was never registered.
    return Switch(nullptr, steps);
  }
  if (kind_.registerWhenStarted) Register();
  return object_;
}

template <typename T>
void PluginSlot<T>::Release() {
  Empty(false);
}

template <typename T>
void PluginSlot<T>::Unload() {
  // A fall-back has no library, so object_ survives only in that case.
  if (library_) object_ = nullptr;
  UnloadPlugin(&library_);
}

template <typename T>
void PluginSlot<T>::Empty(bool withdrawFirst) {
  IEnvironment& environment = ProgramEnvironment();
  if (withdrawFirst) environment.RemoveService(kind_.service);
  if (object_) kind_.release(*object_);
  if (!withdrawFirst) environment.RemoveService(kind_.service);
  object_ = nullptr;
  UnloadPlugin(&library_);
}

template <typename T>
void PluginSlot<T>::Register() {
  ProgramEnvironment().SetService(kind_.service, kind_.serviceOf(*object_));
}

// The application's plug-ins.
template class PluginSlot<IRenderer2d>;
// Switch and the other members are defined only in this file, so these four types are the only
// ones a PluginSlot can link for.
template class PluginSlot<ISoundPlugin>;
template class PluginSlot<IMusicPlugin>;
template class PluginSlot<IInputPlugin>;

}  // namespace corvane
