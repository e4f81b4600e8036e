/*
 * Enabling starts a scale tween from 0.6 and keeps its handle; disabling kills that tween and
 * drops the handle.
 */
#include "game/scenes/bonus/BonusPopIn.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"

using namespace engine;

void BonusPopIn::OnEnable() {
  Transform* t = transform();
  t->SetLocalScale({0.6f, 0.6f, 1});
  tween_ = DOScale(*t, Vector3{1, 1, 1}, duration)->SetEase(Ease::OutBack);
}

void BonusPopIn::OnDisable() {
  if (tween_) tween_->Kill(true);
  tween_.reset();
}
