#include "engine/ui/Button.h"

#include "engine/core/Faults.h"
#include "engine/core/Transform.h"

namespace engine {

void Button::Click() {
  if (interactable_ && isActiveAndEnabled()) Faults::Guard(this, "onClick listener", [this] { onClick.Invoke(); });
}

void Button::Press() {
  if (!interactable_ || pressed_) return;
  pressed_ = true;
  restScale_ = transform()->localScale();
  transform()->SetLocalScale(restScale_ * pressedScale);
}

void Button::Release(bool over) {
  if (!pressed_) return;
  pressed_ = false;
  transform()->SetLocalScale(restScale_);
  if (over && interactable_ && isActiveAndEnabled())
    Faults::Guard(this, "onClick listener", [this] { onClick.Invoke(); });
}

void Button::OnDisable() {
  hovered_ = false;
  if (pressed_) {
    pressed_ = false;
    transform()->SetLocalScale(restScale_);
  }
}

}  // namespace engine
