/*
 * Builds the computer store: a floor and a back wall sized to the catalogue, then a row of desks
 * with one computer on each. PcShop is given the camera script, the items and the spots, and the
 * panel and confetti calls complete it. The spots are raised to desk height, so desk and legs are
 * placed downwards from the spot while the model stands at its origin.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/possessions/PcShop.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/scenes/shops/ShopSceneKit.h"
#include "game/trading/CameraScript.h"
#include "game/ui/ShopPaths.h"

using namespace engine;

// The computer store: each trading computer on its own desk, brighter tiers further along.
void BuildPcShopScene() {
  constexpr float kSpacing = 3.4f;
  const Vector3 offset{0, 2.3f, -5.6f};
  const auto& items = Catalogue::Computers();
  CameraScript* cam =
      ShopSceneKit::MakeCamera(offset, {ShopSceneKit::PitchFor(offset, 1.5f), 0, 0}, 50, Color::Hex(0x1B2238));
  ShopSceneKit::MakeLight(0.42f);

  GameObject* world = GameObject::Create(ShopPaths::kStore);
  Transform* w = world->transform();
  // Centred at length / 2 - 6, floor and wall start at x = -6 and run 9.4 past the last desk,
  // whatever the number of computers.
  const float length = kSpacing * static_cast<float>(items.size()) + 12;
  ShopSceneKit::MakeGround(w, "Floor", {length / 2 - 6, -0.05f, 2}, {length, 0.1f, 12}, Color::Hex(0x3A3F4B));
  GameObject* wall = CreatePrimitive(PrimitiveType::Cube, "Wall", w, Color::Hex(0x2A3350));
  wall->transform()->SetLocalPosition({length / 2 - 6, 2.5f, 1.6f});
  wall->transform()->SetLocalScale({length, 5, 0.2f});

  GameObject* shopGo = GameObject::Create(ShopPaths::kPcShop);
  auto* shop = shopGo->AddComponent<PcShop>();
  shop->cameraScript = cam;
  shop->items = items;
  shop->itemTransforms = ShopSceneKit::MakeRow(w, items, {0, 0.76f, 0}, kSpacing, [](Transform* spot, int) {
    GameObject* desk = CreatePrimitive(PrimitiveType::Cube, "Desk", spot, Color::Hex(0x8D6E63));
    // The top is 0.1 thick and centred at -0.05, so its surface is at the spot's own height, 0.76
    // above the floor.
    desk->transform()->SetLocalPosition({0, -0.05f, 0.1f});
    desk->transform()->SetLocalScale({2.6f, 0.1f, 1.1f});
    for (float x : {-1.2f, 1.2f}) {
      GameObject* leg = CreatePrimitive(PrimitiveType::Cube, "Leg", spot, Color::Hex(0x5D4037));
      // Legs 0.66 high centred at -0.43 reach from -0.1, the underside of the top, to -0.76, the
      // floor. Changing the row's height of 0.76 means changing these numbers too.
      leg->transform()->SetLocalPosition({x, -0.43f, 0.1f});
      leg->transform()->SetLocalScale({0.1f, 0.66f, 1});
    }
  });
  ShopSceneKit::MakePanel(*shop, "交易电脑", false);
  ShopSceneKit::MakeConfetti(*shop, *cam);
}
