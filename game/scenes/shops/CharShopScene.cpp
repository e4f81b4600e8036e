/*
 * Builds the character shop: camera and light, then a floor, a curtain and a row of lit spots, and
 * finally the panel and the confetti. The CharShop component is where the pieces meet, since the
 * builder stores the camera script, items, spots, animators, buttons and note in its fields. Order
 * matters in two places: the row must exist before its animators are collected, and the panel
 * before the note, which hangs on the panel's canvas.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/possessions/CharShop.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/scenes/shops/ShopSceneKit.h"
#include "game/trading/CameraScript.h"
#include "game/ui/PopIn.h"
#include "game/ui/ShopPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

// A stage with a spotlight disc under each character.
void BuildCharShopScene() {
  constexpr float kSpacing = 2.4f;
  const Vector3 offset{0, 1.9f, -7.2f};
  const auto& items = Catalogue::Chars();
  CameraScript* cam =
      ShopSceneKit::MakeCamera(offset, {ShopSceneKit::PitchFor(offset, 0.7f), 0, 0}, 45, Color::Hex(0x2A1F3D));
  ShopSceneKit::MakeLight(0.45f);

  GameObject* world = GameObject::Create(ShopPaths::kStage);
  Transform* w = world->transform();
  // The extra 10 leaves a margin at both ends. With the centre at length / 2 - 5 the floor always
  // starts at x = -5; for 5 characters it is 22 long and ends at 17, while the last one stands at
  // 9.6.
  const float length = kSpacing * static_cast<float>(items.size()) + 10;
  ShopSceneKit::MakeGround(w, "Floor", {length / 2 - 5, -0.05f, 2}, {length, 0.1f, 12}, Color::Hex(0x5B3A29));
  GameObject* curtain = CreatePrimitive(PrimitiveType::Cube, "Curtain", w, Color::Hex(0x8E1B2E));
  curtain->transform()->SetLocalPosition({length / 2 - 5, 3, 2.5f});
  curtain->transform()->SetLocalScale({length, 6, 0.2f});

  GameObject* shopGo = GameObject::Create(ShopPaths::kCharShop);
  auto* shop = shopGo->AddComponent<CharShop>();
  shop->cameraScript = cam;
  shop->items = items;
  shop->itemTransforms = ShopSceneKit::MakeRow(w, items, {0, 0, 0}, kSpacing, [](Transform* spot, int) {
    GameObject* disc = CreatePrimitive(PrimitiveType::Cylinder, "Spotlight", spot, Color::Hex(0xFFF3C4));
    disc->transform()->SetLocalPosition({0, 0.01f, 0});
    disc->transform()->SetLocalScale({1.4f, 0.01f, 1.4f});
    disc->GetComponent<MeshRenderer>()->material().emission = Color::Hex(0xFFF3C4) * 0.4f;
  });
  for (auto& spot : shop->itemTransforms) {
    // MakeRow runs the stand callback before it adds the model, so the disc is child 0 and the
    // model child 1. A spot without a model still adds a null entry, which keeps charAnimators in
    // step with itemTransforms.
    Animator* anim =
        spot->childCount() > 1 ? spot->GetChild(1)->gameObject()->GetComponentInChildren<Animator>() : nullptr;
    shop->charAnimators.emplace_back(anim);
  }
  ShopSceneKit::Panel panel = ShopSceneKit::MakePanel(*shop, "角色商店", false);
  shop->nextPrevButtons = {panel.prev, panel.next};
  // The hint of the first choice, above the card.
  GameObject* note = UiKit::MakePanel(panel.canvas->transform(), ObjectPath::Name(ShopPaths::kAvatarNote),
                                      {{0, 620}, {900, 110}, {0.5f, 0}}, UiKit::kGold);
  // The note is only a message, so it must not catch presses meant for what lies behind it.
  note->GetComponent<Image>()->raycastTarget = false;
  UiKit::MakeText(note->transform(), "Text", "选择你的角色，完全免费！", UiKit::kBody, UiKit::kDarkText,
                  {{0, 0}, {880, 110}}, true);
  PopIn::Attach(note);
  note->SetActive(false);
  shop->avatarNote = note;
  ShopSceneKit::MakeConfetti(*shop, *cam);
}
