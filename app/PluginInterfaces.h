#pragma once
// What the framework calls on the input, sound and music plug-ins. Each
// plug-in library exports GetInterface, GetInterfaceType and
// GetInterfaceVersion (base/PluginExports.h); the program and the plug-ins
// are built from these same declarations, so the order of the operations is
// the contract: new operations go at the end, and PluginInterfaceVersion
// goes up.
#include <cstdint>

#include "base/Service.h"

namespace platform {
class Window;
}

namespace corvane {

class IEnvironment;
struct Point;

// Plug-in kinds answered by the export GetInterfaceType().
constexpr int InputInterfaceType = 1;
constexpr int SoundInterfaceType = 2;
constexpr int MusicInterfaceType = 4;

// ---- input -----------------------------------------------------------------

namespace input_event {
constexpr int32_t MouseState = 1;  // a = y, b = x, c = buttons (bit 0 left, bit 1 right)
constexpr int32_t Character = 2;   // low 16 bits of c = ISO-8859-1 character
constexpr int32_t WheelUp = 3;     // a = y, b = x, c = buttons
constexpr int32_t WheelDown = 4;
constexpr int32_t KeyDown = 7;     // a = key code, c = modifiers (bit 0 Ctrl, bit 1 Shift)
constexpr int32_t KeyUp = 8;
}  // namespace input_event

struct InputEvent {
  int32_t type = 0;
  int16_t a = 0;
  int16_t b = 0;
  uint32_t c = 0;
};

class IInputListener {
 public:
  virtual ~IInputListener() = default;
  // True when the event was taken care of.
  virtual bool OnInput(const InputEvent* event) = 0;
};

// Called once per frame by the main loop, before screenshots and state updates.
class IFrameUpdate {
 public:
  virtual ~IFrameUpdate() = default;
  virtual void Update(float dt) = 0;
};

class IInputPlugin;

// What the input object registers as the service "Input": it leads back to
// the input object, so whoever finds the service by name needs no cast
// across the library boundary.
class IInputService : public IService {
 public:
  virtual IInputPlugin* GetInputPlugin() = 0;

 protected:
  ~IInputService() = default;
};

class IInputPlugin {
 public:
  virtual ~IInputPlugin() = default;
  // False makes the framework unload the library again.
  virtual bool Init(IEnvironment* environment, platform::Window* window) = 0;
  virtual void Release() = 0;
  virtual bool IsKeyDown(int key) = 0;
  // True once per press.
  virtual bool WasKeyPressed(int key) = 0;
  // Non-zero: a Tab moves the focus backwards.
  virtual bool IsTabBackwards() = 0;
  // Client-area position of the pointer.
  virtual Point* GetMousePosition(Point* out) = 0;
  // Listeners are called in order; additions and removals during a delivery
  // take effect when it ends, and a removed listener hears nothing more.
  virtual void AddInputListener(IInputListener* listener) = 0;
  virtual void RemoveInputListener(IInputListener* listener) = 0;
  virtual IFrameUpdate* GetFrameUpdate() = 0;
  // The part registered as the service "Input": an IInputService.
  virtual IService* GetService() = 0;
};

// ---- music -----------------------------------------------------------------

// The music object is itself the service "Music".
class IMusicPlugin : public IService {
 public:
  virtual ~IMusicPlugin() = default;
  // False: the silent music object is installed instead.
  virtual bool Init(IEnvironment* environment, platform::Window* window) = 0;
  virtual bool Release() = 0;
  // Plays the current music from its start.
  virtual bool Play() = 0;
  virtual bool SetVolume(int percent) = 0;
  // Make a music file (relative to the program directory) or the file of a
  // Sound asset the current music and play it; false when it cannot be played.
  virtual bool PlayFile(const char* file) = 0;
  virtual bool PlayAsset(const char* name) = 0;
  // Whether the music starts over when it ends (the default).
  virtual bool SetLooping(bool loop) = 0;
  virtual void Stop() = 0;
  virtual bool Pause() = 0;
  virtual bool Resume() = 0;
  virtual bool Rewind() = 0;
  // As ISoundPlugin::GetNoDeviceReason: why Init found no audio device, or null.
  virtual const char* GetNoDeviceReason() = 0;
};

}  // namespace corvane
