#include "game/core/UIManager.h"
#include "game/scenes/PlaceholderScene.h"
#include "game/scenes/SceneBuilders.h"

// Not built yet: the placeholder panel with the scene's name and a way back.
void BuildUntangleGraphScene() {
  PlaceholderScene::Build(static_cast<int>(UIManager::Scenes::UntangleGraph), "UntangleGraph", true);
}
