/*
 * Fires the bound event on a press and plays a short dip, measured from the height the key had in
 * Awake.
 */
#include "game/bonus/NumPadButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/services/HapticsManager.h"

using namespace engine;

void NumPadButton::Awake() {
  // Calling an empty std::function throws, so an unbound key gets a handler that does nothing.
  if (!myClickEvent) myClickEvent = [] {};
  restY_ = transform()->localPosition().y;
}

void NumPadButton::OnPointerDown() {
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  myClickEvent();
  // From the rest height each time, so quick presses never leave the key sunk.
  if (press_) press_->Kill();
  Transform* t = transform();
  Vector3 p = t->localPosition();
  p.y = restY_;
  t->SetLocalPosition(p);
  // Appended tweens run one after the other, so the dip takes 0.3 s in all.
  press_ = Tweens::Sequence();
  press_->Append(DOLocalMoveY(*t, restY_ - kTravel, kHalfSeconds)->SetEase(Ease::Linear));
  press_->Append(DOLocalMoveY(*t, restY_, kHalfSeconds)->SetEase(Ease::Linear));
}
