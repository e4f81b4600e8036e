/*
 * Pulses an object's scale with one endless tween, measured from the scale it had in Awake.
 * DOPause keeps the current size, while DORewind and DOKill return to rest.
 */
#include "game/trading/AttentionAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenShortcuts.h"

using namespace engine;

void AttentionAnimation::Awake() { restScale_ = transform()->localScale(); }

void AttentionAnimation::OnDestroy() { DOKill(); }

void AttentionAnimation::DOPlay() {
  // An active tween is resumed, so new scale or duration values wait until DOKill has dropped it.
  if (tween_ && tween_->IsActive()) {
    tween_->Play();
    return;
  }
  transform()->SetLocalScale(restScale_);
  tween_ = DOScale(*transform(), restScale_ * scale, duration)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
}

void AttentionAnimation::DOPause() {
  if (tween_) tween_->Pause();
}

void AttentionAnimation::DORewind() {
  if (tween_) tween_->Rewind();
  transform()->SetLocalScale(restScale_);
}

void AttentionAnimation::DOKill() {
  if (tween_) tween_->Kill();
  tween_.reset();
  // The transform is left alone once its object is being destroyed.
  if (gameObject() && !gameObject()->isDestroying()) transform()->SetLocalScale(restScale_);
}
