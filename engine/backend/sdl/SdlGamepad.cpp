/*
 * Turns SDL's controller events into pad input queued on an InputState, treating all open
 * controllers as one pad. Handle is the way in: arrivals and removals go to Add and Remove, which
 * keep pads_ in step with what is plugged in, and button events update the held set of the pad
 * they came from. HeldByAny looks across those sets, so the input hears of a button only when the
 * first pad presses it or the last one lets go.
 */
#include "engine/backend/sdl/SdlGamepad.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace engine {

SdlGamepad::SdlGamepad() {
  // Remembered so that the destructor gives back the subsystem only if it was really brought up.
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!ready_) Log::Info(std::string("no gamepad support: ") + SDL_GetError());
}

SdlGamepad::~SdlGamepad() {
  // Controllers are closed while the subsystem is still up; quitting it first would leave these
  // pointers stale.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  pads_.clear();
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

PadButton SdlGamepad::MapButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DPadRight;
    default:
      return PadButton::None;
  }
}

bool SdlGamepad::Handle(const SDL_Event& e, InputState& input) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Add(e.cdevice.which, input);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(e.cdevice.which, input);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(e.cbutton.which);
      PadButton b = MapButton(e.cbutton.button);
      if (it == pads_.end() || b == PadButton::None) return true;
      // The pads act as one: a button is down while any pad holds it.
      if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        // Asked before the insert, or this pad's own entry would hide the press. If pad 1 holds A
        // and pad 2 presses it, nothing is queued.
        if (!HeldByAny(b)) input.QueuePadDown(b);
        it->second.held.insert(b);
      } else if (it->second.held.erase(b) && !HeldByAny(b)) {
        // erase gives 0 for a button this pad was not holding, so a stray release queues nothing.
        input.QueuePadUp(b);
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMAPPED:
    case SDL_CONTROLLERAXISMOTION:
      return true;
    default:
      return false;
  }
}

bool SdlGamepad::HeldByAny(PadButton b) const {
  for (const auto& [id, pad] : pads_)
    if (pad.held.count(b)) return true;
  return false;
}

void SdlGamepad::Add(int deviceIndex, InputState& input) {
  if (!ready_) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    Log::Warn(std::string("cannot open the gamepad: ") + SDL_GetError());
    return;
  }
  // Arrivals carry a device index, which shifts as pads come and go; removals and buttons carry
  // the instance id, so that is the key.
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  // SDL may announce a pad twice (plugged in as the subsystem starts); opening it again only
  // counted a reference.
  if (pads_.count(id)) {
    SDL_GameControllerClose(c);
    return;
  }
  pads_[id].controller = c;
  input.QueuePadAdded();
  const char* name = SDL_GameControllerName(c);
  Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
}

void SdlGamepad::Remove(int instanceId, InputState& input) {
  auto it = pads_.find(instanceId);
  if (it == pads_.end()) return;
  // A copy, because the erase below destroys the set. Erasing first also keeps the departed pad
  // out of HeldByAny.
  const std::set<PadButton> held = it->second.held;
  SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
  // A pad pulled out with a button down leaves nothing held (unless another pad holds it).
  for (PadButton b : held)
    if (!HeldByAny(b)) input.QueuePadUp(b);
  input.QueuePadRemoved();
  Log::Info("gamepad disconnected");
}

}  // namespace engine
