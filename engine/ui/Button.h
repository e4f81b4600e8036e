#pragma once
// Clicks on release over itself. A disabled button takes presses without clicking and draws at
// 40 % alpha; a pressed one scales to 0.95.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {

class Graphic;

class Button : public Behaviour {
 public:
  Signal<> onClick;
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  Ref<Graphic> targetGraphic;
  float pressedScale = 0.95f;
  float disabledAlpha = 0.4f;

  bool pressed() const { return pressed_; }
  // A resting mouse pointer is over it (set by the event system); drawn lighter while it can
  // be pressed.
  bool hovered() const { return hovered_; }
  void SetHovered(bool v) { hovered_ = v; }
  float hoverLighten = 0.14f;  // how far the face goes toward white
  // Runs the click as a press and release would.
  void Click();

  // Event system hooks.
  void Press();
  void Release(bool over);
  void OnDisable() override;

 private:
  void Dispatch();
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  Vector3 restScale_{1, 1, 1};
};

}  // namespace engine
