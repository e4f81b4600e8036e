/*
 * Loops two endless yoyo tweens while enabled: one slides the finger between rest_ + travel and
 * rest_, the other shrinks it to 0.85 as it arrives. OnDisable ends both and puts the finger back
 * on rest_, so Shift can restart the motion about a new point.
 */
#include "game/bonus/FingerMotion.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void FingerMotion::OnEnable() {
  RectTransform* rt = transform()->AsRect();
  if (!haveRest_) {
    rest_ = rt->anchoredPosition;
    haveRest_ = true;
  }
  rt->anchoredPosition = rest_ + travel;
  transform()->SetLocalScale({1, 1, 1});
  move_ = DOAnchorPos(*rt, rest_, period)->SetEase(Ease::InOutQuad)->SetLoops(-1, LoopType::Yoyo);
  press_ = DOScale(*transform(), Vector3{0.85f, 0.85f, 1}, period)->SetEase(Ease::InQuad)->SetLoops(-1, LoopType::Yoyo);
}

void FingerMotion::OnDisable() {
  if (move_) move_->Kill();
  if (press_) press_->Kill();
  move_.reset();
  press_.reset();
  if (haveRest_) transform()->AsRect()->anchoredPosition = rest_;
}

void FingerMotion::Shift(Vector2 delta) {
  RectTransform* rt = transform()->AsRect();
  // Before the first enable rest_ is unset, so the position itself moves and OnEnable later reads
  // it as the rest point.
  if (!haveRest_) {
    rt->anchoredPosition += delta;
    return;
  }
  const bool running = move_ != nullptr;
  if (running) OnDisable();
  rest_ += delta;
  rt->anchoredPosition = rest_;
  if (running) OnEnable();
}
