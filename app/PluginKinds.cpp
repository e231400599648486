/*
 * Builds the four Kind tables that PluginSlot uses for the renderer, sound, music and input
 * plug-ins. Each table pairs the interface type a library must report with a service name, one
 * captureless lambda that picks the IService part to register and one that ends the object's work.
 * The flags set the order of withdrawal and registration, and only sound and music name a silent
 * fall-back object.
 */
#include "app/PluginKinds.h"

#include "app/PluginInterfaces.h"
#include "app/RendererLibraries.h"
#include "app/SilentPlugins.h"
#include "app/SoundInterface.h"
#include "render/common/IRenderer2d.h"

namespace corvane {

PluginSlot<IRenderer2d>::Kind RendererPluginKind() {
  return {.type = RendererInterfaceType,
          .service = "Renderer",
          .serviceOf = [](IRenderer2d& renderer) -> IService* { return &renderer; },
          .release = [](IRenderer2d& renderer) { renderer.Destroy(); },
          .libraryFor = RendererLibraryFor,
          .withdrawBeforeRelease = true};
}

// Sound hands out a separate service part through GetService, so the registered pointer may differ
// from the slot's object; music, like the renderer, registers the object itself.
PluginSlot<ISoundPlugin>::Kind SoundPluginKind() {
  return {.type = SoundInterfaceType,
          .service = "Sound",
          .serviceOf = [](ISoundPlugin& sound) { return sound.GetService(); },
          .release = [](ISoundPlugin& sound) { sound.Release(); },
          .fallBack = &SilentSound()};
}

PluginSlot<IMusicPlugin>::Kind MusicPluginKind() {
  return {.type = MusicInterfaceType,
          .service = "Music",
          .serviceOf = [](IMusicPlugin& music) -> IService* { return &music; },
          .release = [](IMusicPlugin& music) { music.Release(); },
          .fallBack = &SilentMusic()};
}

PluginSlot<IInputPlugin>::Kind InputPluginKind() {
  return {.type = InputInterfaceType,
          .service = "Input",
          .serviceOf = [](IInputPlugin& input) { return input.GetService(); },
          .release = [](IInputPlugin& input) { input.Release(); },
          .withdrawBeforeRelease = true,
          .registerWhenStarted = true};
}

}  // namespace corvane
