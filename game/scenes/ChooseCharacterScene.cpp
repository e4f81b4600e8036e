#include "game/scenes/ChooseCharacterScene.h"

#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/possessions/CharacterSelection.h"
#include "game/scenes/PressRelay.h"
#include "game/scenes/UiKit.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;

// A simple figure: capsule body, sphere head; "Idle" breathes, "Excited" jumps twice and spins.
Animator* MakeFigure(Transform* parent, const std::string& name, Vector3 position, Color body, Color head,
                     std::function<void()> onPress) {
  GameObject* root = GameObject::Create(name, parent);
  root->transform()->SetPosition(position);
  GameObject* torso = CreatePrimitive(PrimitiveType::Capsule, "Body", root->transform(), body, true);
  torso->transform()->SetLocalPosition({0, 0.75f, 0});
  torso->transform()->SetLocalScale({0.72f, 0.7f, 0.72f});
  GameObject* skull = CreatePrimitive(PrimitiveType::Sphere, "Head", root->transform(), head, true);
  skull->transform()->SetLocalPosition({0, 1.82f, 0});
  skull->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
  root->AddComponent<PressRelay>()->onPress = std::move(onPress);

  auto* anim = root->AddComponent<Animator>();
  anim->AddState(
      "Idle",
      [](Transform& t, float time, const Animator&) {
        t.SetLocalPosition(t.localPosition() + Vector3{0, 0.04f * std::sin(time * 2 * kPi), 0});
      },
      true, 1.6f);
  anim->AddState(
      "Excited",
      [](Transform& t, float time, const Animator&) {
        // Two hops in the first 1.2 s with a full turn, then a happy bounce.
        float phase = std::fmod(time, 0.6f) / 0.6f;
        float hop = time < 1.2f ? 0.7f * std::sin(phase * kPi) : 0.1f * std::fabs(std::sin(time * 4 * kPi / 2));
        t.SetLocalPosition(t.localPosition() + Vector3{0, hop, 0});
        float turn = std::min(time / 1.2f, 1.0f) * 360.0f;
        t.SetLocalEulerAngles(t.localEulerAngles() + Vector3{0, turn, 0});
      },
      true, 2.4f);
  anim->rule = [](Animator& a) {
    if (a.TakeTrigger("Excited")) a.Play("Excited");
  };
  return anim;
}

}  // namespace

void ChooseCharacterScene::Build() {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 50;
  cam->backgroundColor = UiKit::kBackground;
  camGo->transform()->SetPosition({0, 1.7f, -6.5f});
  camGo->transform()->SetLocalEulerAngles({5, 0, 0});

  GameObject* light = GameObject::Create("Directional Light");
  light->AddComponent<Light>()->intensity = 1.0f;
  light->transform()->SetLocalEulerAngles({50, -30, 0});
  RenderSettings::SetAmbientLight(Color(0.35f, 0.35f, 0.4f, 1));

  GameObject* stage = CreatePrimitive(PrimitiveType::Cylinder, "Stage", nullptr, Color::Hex(0x3A4568));
  stage->transform()->SetPosition({0, -0.05f, 0});
  stage->transform()->SetLocalScale({3.8f, 0.05f, 2.0f});

  GameObject* selectorGo = GameObject::Create("CharacterSelection");
  auto* selection = selectorGo->AddComponent<CharacterSelection>();
  selection->cam = cam;
  Ref<CharacterSelection> sel = selection;
  selection->animMan = MakeFigure(nullptr, "Man", {-0.85f, 0, 0}, Color::Hex(0x2F5DA8), Color::Hex(0xF2C9A0), [sel] {
    if (sel) sel->Click(1);
  });
  selection->animWoman = MakeFigure(nullptr, "Woman", {0.85f, 0, 0}, Color::Hex(0xE0528A), Color::Hex(0xC98E62), [sel] {
    if (sel) sel->Click(-1);
  });

  GameObject* canvas = UiKit::MakeCanvas("ChooseCharacterUI", 5);
  Transform* c = canvas->transform();
  UiKit::MakeText(c, "Title", "选择你的角色", UiKit::kTitle, UiKit::kText, {{0, -220}, {1000, 110}, {0.5f, 1}}, true);
  UiKit::MakeText(c, "Hint", "点击一位角色，开始你的财富之路", UiKit::kBody, UiKit::kMuted,
                  {{0, -330}, {1000, 70}, {0.5f, 1}});
  for (auto [name, label, x] : {std::tuple{"ManLabel", "男士", -270.0f}, std::tuple{"WomanLabel", "女士", 270.0f}}) {
    GameObject* tag = UiKit::MakePanel(c, name, {{x, 330}, {320, 110}, {0.5f, 0}});
    tag->GetComponent<Image>()->raycastTarget = false;
    UiKit::MakeText(tag->transform(), "Text", label, UiKit::kBody, UiKit::kText, {{0, 0}, {320, 110}}, true);
  }
}
