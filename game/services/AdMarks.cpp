/*
 * Switches the ad icons on or off to match AdsSwitch, from one persistent object that compares the
 * two after each frame's updates.
 */
#include "game/services/AdMarks.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/services/AdsSwitch.h"

using namespace engine;

AdMarks* AdMarks::instance = nullptr;

AdMarks* AdMarks::Build() {
  if (instance) return instance;
  GameObject* go = GameObject::Create("AdMarks");
  DontDestroyOnLoad(go);
  return go->AddComponent<AdMarks>();
}

void AdMarks::Awake() { instance = this; }

void AdMarks::OnDestroy() {
  if (instance == this) instance = nullptr;
}

int AdMarks::Apply() {
  const bool on = AdsSwitch::On();
  int found = 0;
  for (GameObject* go : Engine::Current().world().AllObjects())
    for (Image* img : go->GetComponents<Image>())
      if (img->sprite.kind == SpriteKind::Icon && img->sprite.variant == kIconAd) {
        img->SetEnabled(on);
        ++found;
      }
  shownFor_ = on;
  return found;
}

void AdMarks::LateUpdate() {
  const int scene = Engine::Current().world().activeScene;
  const bool on = AdsSwitch::On();
  // With ads on nothing is hidden: only a change back needs a walk.
  if (on == shownFor_ && (on || (scene == scene_ && ++frames_ < kRecheckFrames))) return;
  scene_ = scene;
  frames_ = 0;
  Apply();
}
