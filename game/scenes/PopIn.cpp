#include "game/scenes/PopIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"

using namespace engine;

void PopIn::OnEnable() {
  Transform* t = transform();
  t->SetLocalScale({kStartScale, kStartScale, 1});
  // Unscaled: a window opened while the game is paused (an ad, the exit panel) still pops.
  tween_ = DOScale(*t, Vector3{1, 1, 1}, duration)->SetEase(Ease::OutBack)->SetUpdate(true);
}

void PopIn::OnDisable() {
  // Completing leaves the object at full size for whoever reads it while hidden.
  if (tween_) tween_->Kill(true);
  tween_.reset();
}

PopIn* PopIn::Attach(GameObject* go) {
  if (!go) return nullptr;
  if (auto* existing = go->GetComponent<PopIn>()) return existing;
  return go->AddComponent<PopIn>();
}
