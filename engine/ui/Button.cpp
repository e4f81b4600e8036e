/*
 * Turns press and release into a click, shrinking the button in between; Press saves the scale
 * that Release or OnDisable puts back.
 */
#include "engine/ui/Button.h"

#include "engine/core/Faults.h"
#include "engine/core/Transform.h"

namespace engine {

// A listener's fault belongs to the listener's component: the button stays the way on.
void Button::Dispatch() {
  onClick.InvokeEach([this](const Object* owner, std::exception_ptr e) {
    Faults::ReportListener(owner, this, "onClick listener", e);
  });
}

void Button::Click() {
  if (interactable_ && isActiveAndEnabled()) Dispatch();
}

void Button::Press() {
  // A second press would save the shrunk scale as the resting one.
  if (!interactable_ || pressed_) return;
  pressed_ = true;
  restScale_ = transform()->localScale();
  transform()->SetLocalScale(restScale_ * pressedScale);
}

void Button::Release(bool over) {
  if (!pressed_) return;
  pressed_ = false;
  // Restored before Dispatch, so listeners see the resting scale; scale changes made during the
  // press are lost.
  transform()->SetLocalScale(restScale_);
  if (over && interactable_ && isActiveAndEnabled()) Dispatch();
}

void Button::OnDisable() {
  hovered_ = false;
  if (pressed_) {
    pressed_ = false;
    transform()->SetLocalScale(restScale_);
  }
}

}  // namespace engine
