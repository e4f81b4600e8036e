/*
 * Assembles the first-run choice in code: camera, light and stage, then two figures with a press
 * collider each, then the canvas with title, hint and name tags. A press travels from a figure's
 * PressRelay to the one CharacterSelection, which also holds the camera and both animators. The
 * selection is made before the figures because their press actions capture it.
 */
#include "game/scenes/ChooseCharacterScene.h"

#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/possessions/CharacterSelection.h"
#include "game/scenes/PressRelay.h"
#include "game/scenes/catalogue/CharacterFigure.h"
#include "game/ui/CharacterChoicePaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

// The same figure as at the desk and in the character shop, a little larger, pressable as a
// whole.
Animator* MakeFigure(const std::string& name, int character, Vector3 position, std::function<void()> onPress) {
  Animator* anim = CharacterFigure::Build(nullptr, character, name);
  Transform* root = anim->transform();
  root->SetPosition(position);
  root->SetLocalEulerAngles({0, 180, 0});  // faces the camera, which looks along +Z
  root->SetLocalScale({1.25f, 1.25f, 1.25f});
  // The box is measured in the root's own units, so the 1.25 scale applies to it as well: 1.8 high
  // becomes 2.25, centred 0.85 * 1.25 = 1.06 above the figure's origin.
  auto* box = anim->gameObject()->AddComponent<BoxCollider>();
  box->center = {0, 0.85f, 0};
  box->size = {0.8f, 1.8f, 0.6f};
  anim->gameObject()->AddComponent<PressRelay>()->onPress = std::move(onPress);
  return anim;
}

}  // namespace

void ChooseCharacterScene::Build() {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 50;
  cam->backgroundColor = UiKit::kBackground;
  // The 5-degree downward tilt lowers the line of sight by about 0.57 over the 6.5 units to the
  // figures, so it meets them near height 1.13, about their middle.
  camGo->transform()->SetPosition({0, 1.7f, -6.5f});
  camGo->transform()->SetLocalEulerAngles({5, 0, 0});

  GameObject* light = GameObject::Create("Directional Light");
  light->AddComponent<Light>()->intensity = 1.0f;
  light->transform()->SetLocalEulerAngles({50, -30, 0});
  RenderSettings::SetAmbientLight(Color(0.35f, 0.35f, 0.4f, 1));

  GameObject* stage =
      CreatePrimitive(PrimitiveType::Cylinder, CharacterChoicePaths::kStage, nullptr, Color::Hex(0x3A4568));
  stage->transform()->SetPosition({0, -0.05f, 0});
  stage->transform()->SetLocalScale({3.8f, 0.05f, 2.0f});

  GameObject* selectorGo = GameObject::Create(CharacterChoicePaths::kSelection);
  auto* selection = selectorGo->AddComponent<CharacterSelection>();
  selection->cam = cam;
  Ref<CharacterSelection> sel = selection;
  // The man sends 1 and the woman -1, not the character indices 0 and 1 given to MakeFigure. Both
  // actions hold a Ref and test it, so a press after the selection is gone does nothing.
  selection->animMan = MakeFigure(CharacterChoicePaths::kMan, 0, {-0.85f, 0, 0}, [sel] {
    if (sel) sel->Click(1);
  });
  selection->animWoman = MakeFigure(CharacterChoicePaths::kWoman, 1, {0.85f, 0, 0}, [sel] {
    if (sel) sel->Click(-1);
  });

  GameObject* canvas = UiKit::MakeCanvas(CharacterChoicePaths::kCanvas, 5);
  Transform* c = canvas->transform();
  UiKit::MakeText(c, ObjectPath::Name(CharacterChoicePaths::kTitle), "选择你的角色", UiKit::kTitle, UiKit::kText,
                  {{0, -220}, {1000, 110}, {0.5f, 1}}, true);
  UiKit::MakeText(c, ObjectPath::Name(CharacterChoicePaths::kHint), "点击一位角色，开始你的财富之路", UiKit::kBody,
                  UiKit::kMuted, {{0, -330}, {1000, 70}, {0.5f, 1}});
  for (auto [path, label, x] : {std::tuple{CharacterChoicePaths::kManLabel, "男士", -270.0f},
                                std::tuple{CharacterChoicePaths::kWomanLabel, "女士", 270.0f}}) {
    const std::string name = ObjectPath::Name(path);
    GameObject* tag = UiKit::MakePanel(c, name, {{x, 330}, {320, 110}, {0.5f, 0}});
    // Lets presses pass through the tag to what lies behind it.
    tag->GetComponent<Image>()->raycastTarget = false;
    UiKit::MakeText(tag->transform(), ObjectPath::Name(CharacterChoicePaths::kManLabelText), label, UiKit::kBody,
                    UiKit::kText, {{0, 0}, {320, 110}}, true);
  }
}
