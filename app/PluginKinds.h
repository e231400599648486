#pragma once
// The kinds of plug-in the application holds, one slot each: what a library
// must say it is, the service its object is registered as, how the object
// is released, and what stands in when no library can be used.
#include "app/PluginSlot.h"

namespace corvane {

class IRenderer2d;
class ISoundPlugin;
class IMusicPlugin;
class IInputPlugin;

// Registered as "Renderer" before its Create; withdrawn before it is
// destroyed. Renderer names go through RendererLibraryFor. No fall-back.
PluginSlot<IRenderer2d>::Kind RendererPluginKind();
// Registered (its service part) as "Sound" before its Init; the silent
// sound object stands in.
PluginSlot<ISoundPlugin>::Kind SoundPluginKind();
// Registered itself as "Music" before its Init; the silent music object
// stands in.
PluginSlot<IMusicPlugin>::Kind MusicPluginKind();
// Registered (its service part) as "Input" once its Init succeeded;
// withdrawn before it is released. No fall-back: without a library the
// game receives no keys.
PluginSlot<IInputPlugin>::Kind InputPluginKind();

}  // namespace corvane
