/*
 * Builds a person out of primitive shapes and gives it four animation states. Build picks a set of
 * colours from a shared table by index, hangs the shapes under a body child of a new root, and
 * puts an animator on the root that moves only that child. The states just pose the body for a
 * given time; the rule at the end chooses between Dance, Lose and Excited from the flags and the
 * trigger set on the returned animator.
 */
#include "game/scenes/catalogue/CharacterFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/CharacterChoicePaths.h"

using namespace engine;

namespace {

GameObject* Part(PrimitiveType type, const std::string& name, Transform* parent, Color color, Vector3 pos,
                 Vector3 scale) {
  GameObject* go = CreatePrimitive(type, name, parent, color);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  return go;
}

}  // namespace

const std::vector<CharacterFigure::Look>& CharacterFigure::Looks() {
  static const std::vector<Look> looks{
      {Color::Hex(0x2C3E7A), Color::Hex(0xF1C27D), Color::Hex(0x3B2A20)},  // the man
      {Color::Hex(0xC0392B), Color::Hex(0xF5D0A9), Color::Hex(0x6B3E26)},  // the woman
      {Color::Hex(0x16A085), Color::Hex(0xE0AC69), Color::Hex(0x1C1C1C)},
      {Color::Hex(0x8E44AD), Color::Hex(0xFFDBAC), Color::Hex(0xD4A017)},
      {Color::Hex(0xF39C12), Color::Hex(0xC68642), Color::Hex(0x2B1B10)},
      {Color::Hex(0x34495E), Color::Hex(0xF1C27D), Color::Hex(0xAAAAAA)},
      {Color::Hex(0xE84393), Color::Hex(0xFFE0BD), Color::Hex(0x5C3317)},
      {Color::Hex(0x27AE60), Color::Hex(0x8D5524), Color::Hex(0x111111)},
      {Color::Hex(0x2980B9), Color::Hex(0xFFDBAC), Color::Hex(0xB55239)},
      {Color::Hex(0x7F8C8D), Color::Hex(0xE0AC69), Color::Hex(0xF5F5F5)},
      {Color::Hex(0xF5B841), Color::Hex(0xF1C27D), Color::Hex(0x1B1B1B)},
  };
  return looks;
}

Animator* CharacterFigure::Build(Transform* parent, int index, const std::string& name) {
  const auto& looks = Looks();
  // An index outside the table falls back to the nearest end: with 11 looks, -1 gives look 0 and
  // 20 gives look 10. The size is cast to int first so that clamp compares signed values.
  const Look& look = looks[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(looks.size()) - 1))];
  GameObject* root = GameObject::Create(name, parent);
  GameObject* body = GameObject::Create(CharacterChoicePaths::kFigureBody, root->transform());
  Transform* b = body->transform();
  const Color trousers = Color::Hex(0x2C2C34);
  Part(PrimitiveType::Capsule, ObjectPath::Name(CharacterChoicePaths::kFigureTorso), b, look.body, {0, 0.78f, 0},
       {0.42f, 0.42f, 0.32f});
  Part(PrimitiveType::Cylinder, "LegL", b, trousers, {-0.1f, 0.22f, 0}, {0.12f, 0.22f, 0.12f});
  Part(PrimitiveType::Cylinder, "LegR", b, trousers, {0.1f, 0.22f, 0}, {0.12f, 0.22f, 0.12f});
  Part(PrimitiveType::Capsule, "ArmL", b, look.body, {-0.27f, 0.86f, 0}, {0.1f, 0.22f, 0.1f});
  Part(PrimitiveType::Capsule, "ArmR", b, look.body, {0.27f, 0.86f, 0}, {0.1f, 0.22f, 0.1f});
  Part(PrimitiveType::Sphere, ObjectPath::Name(CharacterChoicePaths::kFigureHead), b, look.skin, {0, 1.42f, 0},
       {0.32f, 0.34f, 0.32f});
  Part(PrimitiveType::Sphere, "Hair", b, look.hair, {0, 1.5f, -0.03f}, {0.34f, 0.22f, 0.34f});
  Part(PrimitiveType::Sphere, "EyeL", b, Color::Hex(0x111111), {-0.06f, 1.44f, 0.15f}, {0.04f, 0.05f, 0.03f});
  Part(PrimitiveType::Sphere, "EyeR", b, Color::Hex(0x111111), {0.06f, 1.44f, 0.15f}, {0.04f, 0.05f, 0.03f});
  Part(PrimitiveType::Cube, "Smile", b, Color::Hex(0x7B2D26), {0, 1.36f, 0.155f}, {0.08f, 0.015f, 0.01f});

  auto* anim = root->AddComponent<Animator>();
  anim->target = b;
  anim->AddState(
      "Idle",
      [](Transform& t, float time, const Animator&) {
        // One breath per unit of time, between 0.985 and 1.015 of full height. The scale works
        // from the body's origin at the feet, so they stay on the floor.
        float breathe = 1 + 0.015f * std::sin(time * kPi * 2);
        t.SetLocalScale({1, breathe, 1});
      },
      true, 1);
  // Bobs and spins.
  anim->AddState(
      "Dance",
      [](Transform& t, float time, const Animator&) {
        // The absolute sine gives two bobs per full turn, 0.16 high at time 0.25 and 0.75. Bob and
        // turn are both back at their start at time 1, so a repeat begins without a jump.
        float bob = std::fabs(std::sin(time * kPi * 2)) * 0.16f;
        // The bob is added to the position the body already has, so the height is right only when
        // each sample starts from the rest pose.
        t.SetLocalPosition(t.localPosition() + Vector3{0, bob, 0});
        t.SetLocalEulerAngles({0, time * 360, 0});
      },
      true, 1);
  // Slumps forward and sags.
  anim->AddState(
      "Lose",
      [](Transform& t, float time, const Animator&) {
        // k rises from 0 to 1 over 0.6 and then holds. At time 0.3 it is 0.5: 12 degrees forward,
        // 0.06 down and 0.96 of the height.
        float k = std::min(time / 0.6f, 1.0f);
        t.SetLocalEulerAngles({24 * k, 0, 0});
        t.SetLocalPosition(t.localPosition() + Vector3{0, -0.12f * k, 0});
        t.SetLocalScale({1, 1 - 0.08f * k, 1});
      },
      false, 0.6f);
  // Jumps for joy.
  anim->AddState(
      "Excited",
      [](Transform& t, float time, const Animator&) {
        // Three hops of 0.3 within time 1, where the sine is back at zero and the body lands.
        t.SetLocalPosition(t.localPosition() + Vector3{0, std::fabs(std::sin(time * kPi * 3)) * 0.3f, 0});
      },
      false, 1);
  // Dance wins over Lose, and Lose over Excited. The state checks keep Play from being called
  // again while a flag stays set. The trigger is taken only when both flags are off.
  anim->rule = [](Animator& a) {
    if (a.GetBool("Dance")) {
      if (a.currentState() != "Dance") a.Play("Dance");
    } else if (a.GetBool("Lose")) {
      if (a.currentState() != "Lose") a.Play("Lose");
    } else if (a.TakeTrigger("Excited")) {
      a.Play("Excited");
    }
  };
  return anim;
}
