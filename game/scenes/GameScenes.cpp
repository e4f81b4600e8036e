// PLACEHOLDER until the game's scene list lands: registers a single scene 0 with a title label so
// the program has something to boot, draw and quit from. The game's own GameScenes.cpp replaces
// this file.
#include "game/scenes/GameScenes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The back key leaves the game, as it would from the first screen.
class PlaceholderQuit : public engine::Behaviour {
 public:
  void Update() override {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
  }
};

void BuildPlaceholder() {
  using namespace engine;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  cam->AddComponent<PlaceholderQuit>();

  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* title = GameObject::CreateUI("Title", canvas->transform());
  auto* rect = static_cast<RectTransform*>(title->transform());
  rect->sizeDelta = {960, 200};
  Text* text = title->AddComponent<Text>();
  text->text = "财富交易台";
  text->fontSize = 72;
  text->bold = true;
}

}  // namespace

void RegisterGameScenes() { engine::SceneManager::RegisterScene(0, "Placeholder", BuildPlaceholder); }
