#pragma once
// Gamepads through SDL's game controller API. Pads may come and go while the game runs; each is
// read through the mapping database SDL ships (and SDL_GAMECONTROLLERCONFIG, which SDL reads
// itself), so any pad SDL knows reports the standard layout. Their buttons go to the engine's
// input as PadButtons; what they do is the game's business.
#include <map>
#include <set>

#include "engine/input/PadButton.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class InputState;

class SdlGamepad {
 public:
  // Brings up SDL's game controller subsystem; SDL then reports the pads already plugged in as
  // arrivals. Without the subsystem there are simply no pads.
  SdlGamepad();
  ~SdlGamepad();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // Takes a controller's event (arrival, removal, button) to `input`; false for any other event.
  bool Handle(const SDL_Event& e, InputState& input);
  // The engine button for an SDL game controller button; PadButton::None for the rest
  // (paddles, the touchpad, the share button).
  static PadButton MapButton(int sdlButton);
  int connected() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    std::set<PadButton> held;
  };
  void Add(int deviceIndex, InputState& input);
  void Remove(int instanceId, InputState& input);
  bool HeldByAny(PadButton b) const;

  bool ready_ = false;
  std::map<int, Pad> pads_;  // by SDL joystick instance id
};

}  // namespace engine
