#include "game/scenes/GameplayScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

using namespace engine;

// Placeholder desk: camera and light only, until the trading desk is built here.
void BuildGameplayScene() {
  auto* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 3, -6});
  cam->transform()->SetLocalEulerAngles({20, 0, 0});
  auto* light = GameObject::Create("Directional Light");
  light->AddComponent<Light>();
  light->transform()->SetLocalEulerAngles({50, -30, 0});
}
