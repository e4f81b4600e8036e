/*
 * Builds the boat shop: a camera, a stretch of sea with a pier, a row of berths for the
 * catalogue's boats, and the shop component with its panels. Sea and pier are sized from the
 * number of boats, so a longer catalogue lengthens both. The berths' transforms go to the shop
 * next to the items they were made from.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/possessions/BoatShop.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/bonus/BoatPartyPanel.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/scenes/shops/ShopSceneKit.h"
#include "game/trading/CameraScript.h"
#include "game/ui/ShopPaths.h"

using namespace engine;

// A marina: the boats lie at their berths along a pier.
void BuildBoatShopScene() {
  constexpr float kSpacing = 26;
  const Vector3 offset{0, 5, -17};
  const auto& items = Catalogue::Boats();
  CameraScript* cam =
      ShopSceneKit::MakeCamera(offset, {ShopSceneKit::PitchFor(offset, 3), 0, 0}, 50, Color::Hex(0xA6DCF7));
  ShopSceneKit::MakeLight();

  GameObject* world = GameObject::Create(ShopPaths::kMarina);
  Transform* w = world->transform();
  // The strip starts at x -40 and ends 40 past one more berth step. Five boats give a length of
  // 210 centred on 65, so it reaches 170 while the last berth is at 104.
  const float length = kSpacing * static_cast<float>(items.size()) + 80;
  GameObject* sea =
      ShopSceneKit::MakeGround(w, "Sea", {length / 2 - 40, -0.05f, 20}, {length, 0.1f, 120}, Color::Hex(0x2E86C1));
  // A fifth of the sea's own colour is added as emission, so it stays blue where little light
  // falls.
  sea->GetComponent<MeshRenderer>()->material().emission = Color::Hex(0x2E86C1) * 0.2f;
  GameObject* pier = CreatePrimitive(PrimitiveType::Cube, "Pier", w, Color::Hex(0xA1887F));
  // The deck lies from 0.25 to 0.55 above the water, whose surface is at height 0.
  pier->transform()->SetLocalPosition({length / 2 - 40, 0.4f, 5});
  pier->transform()->SetLocalScale({length, 0.3f, 3});
  GameObject* shopGo = GameObject::Create(ShopPaths::kBoatShop);
  auto* shop = shopGo->AddComponent<BoatShop>();
  shop->cameraScript = cam;
  shop->items = items;
  shop->itemTransforms = ShopSceneKit::MakeRow(
      w, items, {0, 0, 0}, kSpacing,
      [](Transform* spot, int) {
        // Posts 11 to either side of the berth leave 4 between those of neighbours, as berths are
        // 26 apart.
        for (float x : {-11.0f, 11.0f}) {
          GameObject* post = CreatePrimitive(PrimitiveType::Cylinder, "Bollard", spot, Color::Hex(0x5D4037));
          post->transform()->SetLocalPosition({x, 0.8f, 4});
          post->transform()->SetLocalScale({0.35f, 0.8f, 0.35f});
        }
      },
      -22);
  // The big boats are seen from further back, so the cruise ship fits between the title and the
  // card as the speedboat does.
  shop->cameraDistances = {1.0f, 1.35f, 1.2f, 1.8f, 2.5f};
  ShopSceneKit::MakePanel(*shop, "游艇商店", true);
  ShopSceneKit::MakeConfetti(*shop, *cam);
  BoatPartyPanel::AddTo(*shop);
}
