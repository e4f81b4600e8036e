/*
 * Builds the house street: lawn, road and dashes are laid along x, then each catalogue house gets
 * a plot with a path and two hedges. HouseShop receives the camera script, the items and the
 * spots, after which the panel and the confetti fill in their own fields. Plot parts are children
 * of their spot and so use plot coordinates, while the road uses the street's, and the two have to
 * agree where the path meets the road.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/possessions/HouseShop.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/scenes/shops/ShopSceneKit.h"
#include "game/trading/CameraScript.h"
#include "game/ui/ShopPaths.h"

using namespace engine;

// The houses stand on lawns along a street; the camera glides from plot to plot.
void BuildHouseShopScene() {
  constexpr float kSpacing = 26;
  const Vector3 offset{0, 6, -22};
  const auto& items = Catalogue::Houses();
  CameraScript* cam =
      ShopSceneKit::MakeCamera(offset, {ShopSceneKit::PitchFor(offset, 3.5f), 0, 0}, 50, Color::Hex(0x8FC9F0));
  ShopSceneKit::MakeLight();

  GameObject* world = GameObject::Create(ShopPaths::kStreet);
  Transform* w = world->transform();
  // Centred at length / 2 - 40, the ground starts at x = -40 whatever the number of houses. Five
  // houses give a length of 190, so it ends at 150, with the last house at 104.
  const float length = kSpacing * static_cast<float>(items.size()) + 60;
  ShopSceneKit::MakeGround(w, "Lawn", {length / 2 - 40, -0.05f, 20}, {length, 0.1f, 60}, Color::Hex(0x7CB342));
  ShopSceneKit::MakeGround(w, "Road", {length / 2 - 40, 0.01f, -12}, {length, 0.04f, 7}, Color::Hex(0x4A4F57));
  // One dash for each full 6 units of road, the cast dropping the remainder: a length of 190 gives
  // 31 dashes, the last at x = 140, before the road's end at 150.
  for (int i = 0; i < static_cast<int>(length / 6); ++i) {
    GameObject* dash = CreatePrimitive(PrimitiveType::Cube, "Dash", w, Color::Hex(0xF4F4F4));
    dash->transform()->SetLocalPosition({-40 + 6.0f * static_cast<float>(i), 0.04f, -12});
    dash->transform()->SetLocalScale({2.5f, 0.02f, 0.25f});
  }
  GameObject* shopGo = GameObject::Create(ShopPaths::kHouseShop);
  auto* shop = shopGo->AddComponent<HouseShop>();
  shop->cameraScript = cam;
  shop->items = items;
  shop->itemTransforms = ShopSceneKit::MakeRow(
      w, items, {0, 0, 0}, kSpacing,
      [w](Transform* spot, int) {
        // A path from the road to the door and a hedge either side.
        GameObject* path = CreatePrimitive(PrimitiveType::Cube, "Path", spot, Color::Hex(0xD7CCC8));
        // Centred at z = -5.5 and 6 long, the path runs from -8.5, the near edge of the road
        // (centre -12, width 7), to -2.5 in front of the house.
        path->transform()->SetLocalPosition({0, 0.02f, -5.5f});
        path->transform()->SetLocalScale({1.4f, 0.03f, 6});
        for (float x : {-9.0f, 9.0f}) {
          GameObject* hedge = CreatePrimitive(PrimitiveType::Cube, "Hedge", spot, Color::Hex(0x33691E));
          hedge->transform()->SetLocalPosition({x, 0.6f, -4});
          hedge->transform()->SetLocalScale({0.8f, 1.2f, 10});
        }
        (void)w;
      },
      -18);
  // The yaw of -18 above turns only the house model; the path and hedges stay square to the road.
  ShopSceneKit::MakePanel(*shop, "房屋商店", false);
  ShopSceneKit::MakeConfetti(*shop, *cam);
}
