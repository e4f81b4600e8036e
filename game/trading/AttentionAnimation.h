#pragma once
// A looping pulse that draws the eye to a control (the exchange button): plays a yoyo scale
// while asked to, and rewinds to the rest scale when paused or removed.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class AttentionAnimation : public engine::Behaviour {
 public:
  float scale = 1.15f;
  float duration = 0.4f;

  void Awake() override;
  void OnDestroy() override;
  void DOPlay();
  void DOPause();
  void DORewind();
  void DOKill();
  bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }

 private:
  engine::TweenPtr tween_;
  engine::Vector3 restScale_{1, 1, 1};
};
