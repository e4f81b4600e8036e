/*
 * Fills a scene with a camera and a single panel that shows its name, build index and a
 * coming-soon line. The panel is static. The one action is the Back button, which goes through the
 * shared UIManager instance to Gameplay.
 */
#include "game/scenes/PlaceholderScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/Tr.h"
#include "game/core/UIManager.h"
#include "game/scenes/UiKit.h"

using namespace engine;

void PlaceholderScene::Build(int buildIndex, const std::string& name, bool bonusLevel) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->AddComponent<Camera>()->backgroundColor = UiKit::kBackground;

  GameObject* canvas = UiKit::MakeCanvas("SceneUI", 5);
  GameObject* panel = UiKit::MakePanel(canvas->transform(), "Panel", {{0, 0}, {900, 760}});
  Transform* p = panel->transform();
  UiKit::MakeText(p, "Title", name, UiKit::kTitle, UiKit::kText, {{0, -120}, {840, 110}, {0.5f, 1}}, true);
  UiKit::MakeText(p, "Index", tr("场景 {}", buildIndex), UiKit::kCaption, UiKit::kMuted,
                  {{0, -220}, {840, 60}, {0.5f, 1}});
  UiKit::MakeText(p, "Soon", "即将开放", UiKit::kBody, UiKit::kGold, {{0, 10}, {840, 80}}, true);
  // The flag is captured by value, because Build has long returned when the press comes.
  UiKit::MakeButton(p, "Back", "返回", UiKit::ButtonStyle::Primary,
                    {{0, 120}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}}, [bonusLevel] {
                      UIManager* ui = UIManager::instance;
                      if (!ui) return;
                      // The level goes up before the scene switch, so Gameplay is selected with
                      // the new day already counted.
                      if (bonusLevel) ui->IncreaseLevel();
                      ui->SelectScene(UIManager::Scenes::Gameplay);
                    });
}
