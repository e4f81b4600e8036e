#include "game/ui/PopIn.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Afterimage.h"

using namespace engine;

void PopIn::OnEnable() {
  // Shown again while still leaving: the leaving picture goes at once, this one pops.
  Afterimage::Cancel(gameObject());
  shownFrame_ = context().time().frameCount;
  if (!scales) return;
  Transform* t = transform();
  t->SetLocalScale({kStartScale, kStartScale, 1});
  // Unscaled: a window opened while the game is paused (an ad, the exit panel) still pops.
  tween_ = DOScale(*t, Vector3{1, 1, 1}, duration)->SetEase(Ease::OutBack)->SetUpdate(true);
}

void PopIn::OnDisable() {
  // Hidden mid pop-in: it leaves from the size it had reached (its scale is then set to 1).
  float from = scales ? transform()->localScale().x : 1.0f;
  // Completing leaves the object at full size for whoever reads it while hidden.
  if (tween_) tween_->Kill(true);
  tween_.reset();
  // Shown and hidden in one frame (a button the game hides as its window opens) was never seen.
  bool seen = context().time().frameCount != shownFrame_;
  if (leaveDuration > 0 && seen && !gameObject()->isDestroying())
    Afterimage::Begin(gameObject(), leaveDuration, from, scales ? kStartScale : 1.0f);
}

PopIn* PopIn::Attach(GameObject* go) {
  if (!go) return nullptr;
  if (auto* existing = go->GetComponent<PopIn>()) return existing;
  return go->AddComponent<PopIn>();
}

PopIn* PopIn::AttachFade(GameObject* go) {
  PopIn* p = Attach(go);
  if (p) p->scales = false;
  return p;
}
