#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenes/desk/DeskBuilder.h"
#include "game/trading/GameManager.h"

using namespace engine;

namespace Desk {

namespace {

GameObject* Part(PrimitiveType type, const std::string& name, Transform* parent, Color color, Vector3 pos,
                 Vector3 scale) {
  GameObject* go = CreatePrimitive(type, name, parent, color);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  return go;
}

// A simple figure: capsule body, sphere head, hair, eyes, arms. The animator on the root moves
// its "Body" child, so the root keeps its place on the floor.
Animator* BuildFigure(Transform* parent, int index, const CharacterLook& look) {
  GameObject* root = GameObject::Create("Character" + std::to_string(index), parent);
  root->transform()->SetLocalPosition(kCharacterPosition);
  root->transform()->SetLocalEulerAngles({0, kCharacterYaw, 0});
  GameObject* body = GameObject::Create("Body", root->transform());
  Transform* b = body->transform();
  Part(PrimitiveType::Capsule, "Torso", b, look.body, {0, 0.78f, 0}, {0.42f, 0.42f, 0.32f});
  Part(PrimitiveType::Cylinder, "LegL", b, Color::Hex(0x2C2C34), {-0.1f, 0.22f, 0}, {0.12f, 0.22f, 0.12f});
  Part(PrimitiveType::Cylinder, "LegR", b, Color::Hex(0x2C2C34), {0.1f, 0.22f, 0}, {0.12f, 0.22f, 0.12f});
  Part(PrimitiveType::Capsule, "ArmL", b, look.body, {-0.27f, 0.86f, 0}, {0.1f, 0.22f, 0.1f});
  Part(PrimitiveType::Capsule, "ArmR", b, look.body, {0.27f, 0.86f, 0}, {0.1f, 0.22f, 0.1f});
  Part(PrimitiveType::Sphere, "Head", b, look.skin, {0, 1.42f, 0}, {0.32f, 0.34f, 0.32f});
  Part(PrimitiveType::Sphere, "Hair", b, look.hair, {0, 1.5f, -0.03f}, {0.34f, 0.22f, 0.34f});
  Part(PrimitiveType::Sphere, "EyeL", b, Color::Hex(0x111111), {-0.06f, 1.44f, 0.15f}, {0.04f, 0.05f, 0.03f});
  Part(PrimitiveType::Sphere, "EyeR", b, Color::Hex(0x111111), {0.06f, 1.44f, 0.15f}, {0.04f, 0.05f, 0.03f});
  Part(PrimitiveType::Cube, "Smile", b, Color::Hex(0x7B2D26), {0, 1.36f, 0.155f}, {0.08f, 0.015f, 0.01f});

  auto* anim = root->AddComponent<Animator>();
  anim->target = b;
  anim->AddState(
      "Idle",
      [](Transform& t, float time, const Animator&) {
        float breathe = 1 + 0.015f * std::sin(time * kPi * 2);
        t.SetLocalScale({1, breathe, 1});
      },
      true, 1);
  // Bobs and spins.
  anim->AddState(
      "Dance",
      [](Transform& t, float time, const Animator&) {
        float bob = std::fabs(std::sin(time * kPi * 2)) * 0.16f;
        t.SetLocalPosition(t.localPosition() + Vector3{0, bob, 0});
        t.SetLocalEulerAngles({0, time * 360, 0});
      },
      true, 1);
  // Slumps forward and sags.
  anim->AddState(
      "Lose",
      [](Transform& t, float time, const Animator&) {
        float k = std::min(time / 0.6f, 1.0f);
        t.SetLocalEulerAngles({24 * k, 0, 0});
        t.SetLocalPosition(t.localPosition() + Vector3{0, -0.12f * k, 0});
        t.SetLocalScale({1, 1 - 0.08f * k, 1});
      },
      false, 0.6f);
  anim->AddState(
      "Excited",
      [](Transform& t, float time, const Animator&) {
        t.SetLocalPosition(t.localPosition() + Vector3{0, std::fabs(std::sin(time * kPi * 3)) * 0.3f, 0});
      },
      false, 1);
  anim->rule = [](Animator& a) {
    if (a.GetBool("Dance")) {
      if (a.currentState() != "Dance") a.Play("Dance");
    } else if (a.GetBool("Lose")) {
      if (a.currentState() != "Lose") a.Play("Lose");
    } else if (a.TakeTrigger("Excited")) {
      a.Play("Excited");
    }
  };
  root->SetActive(false);
  return anim;
}

ParticleSystem* Confetti(Transform* parent, const std::string& name, Vector3 position, int count, float speed) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(position);
  auto* p = go->AddComponent<ParticleSystem>();
  p->burstCount = count;
  p->startSpeed = speed;
  p->startLifetime = 2.2f;
  p->startSize = 0.05f;
  p->gravity = 3;
  p->spread = 50;
  return p;
}

}  // namespace

void BuildCharacters(Transform* root, GameManager& gm) {
  const auto& looks = CharacterLooks();
  for (size_t i = 0; i < looks.size(); ++i) gm.animator.emplace_back(BuildFigure(root, static_cast<int>(i), looks[i]));
}

void BuildEffects(Transform* root, GameManager& gm) {
  GameObject* effects = GameObject::Create("Effects", root);
  Transform* e = effects->transform();
  // Around the character when the day is won.
  ParticleSystem* character = Confetti(e, "Confetti", kCharacterPosition + Vector3{0, 2.2f, 0}, 120, 2.5f);
  character->loop = true;
  character->duration = 1.5f;
  gm.confetti = character;
  // Over the desk for a trade or tax success, over the exchange machine for an exchange.
  gm.confettiDesk = Confetti(e, "ConfettiDesk", kMachinePosition + Vector3{0, 1.5f, 0.2f}, 90, 3);
  gm.confettiAtm = Confetti(e, "ConfettiAtm", kExchangePosition + Vector3{0, 1.8f, 0.3f}, 90, 3);
  // One per new-purchase slot; slot 4 also marks a machine upgrade.
  // Slots 0 to 3 around the character (seen when the day's scene opens), slot 4 over the
  // showroom, where an upgrade is celebrated.
  for (int i = 0; i < 4; ++i) {
    float x = -0.9f + 0.6f * static_cast<float>(i);
    gm.purchaseConfetties.emplace_back(Confetti(e, "PurchaseConfetti" + std::to_string(i),
                                                kCharacterPosition + Vector3{x, 2.4f, 0.3f * static_cast<float>(i % 2)},
                                                60, 2.5f));
  }
  gm.purchaseConfetties.emplace_back(
      Confetti(e, "PurchaseConfetti4", kShowroomPosition + Vector3{0, 2.2f, 0}, 90, 2.5f));
  gm.giftConfetti = Confetti(e, "GiftConfetti", {9.04f, 2.6f, -13.56f}, 100, 3);
  GameObject* holder = GameObject::Create("GiftHolder", root);
  holder->transform()->SetLocalPosition({9.04f, 1.7f, -13.56f});
  gm.giftHolder = holder->transform();
}

}  // namespace Desk
