/*
 * Builds the car showroom: floor, wall, a turntable and car for each catalogue entry, and a camera
 * stop for each car. The stops share one offset and one rotation, so every car is framed alike.
 * The shop receives the car spots and the stops as separate lists, filled in the same pass so that
 * an index means the same car in both.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/possessions/CarShop.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/scenes/shops/ShopSceneKit.h"
#include "game/trading/CameraScript.h"
#include "game/ui/ShopPaths.h"

using namespace engine;

// A showroom: each car on a turntable, seen three-quarter on from its own camera stop.
void BuildCarShopScene() {
  constexpr float kSpacing = 9;
  const auto& items = Catalogue::Cars();
  // The stop in front of and a little to the left of each car, turned to face it.
  const Vector3 stopOffset{-4.6f, 3.0f, -10.5f};
  // The offset is negated to point from the stop back to the car, and the division turns radians
  // into degrees: atan2(4.6, 10.5) gives about 23.7.
  const float yaw = std::atan2(-stopOffset.x, -stopOffset.z) / kDeg2Rad;
  const Vector3 stopEuler{ShopSceneKit::PitchFor(stopOffset, 0.9f), yaw, 0};
  CameraScript* cam = ShopSceneKit::MakeCamera(stopOffset, stopEuler, 50, Color::Hex(0x232A40));
  ShopSceneKit::MakeLight(0.45f);

  GameObject* world = GameObject::Create(ShopPaths::kShowroom);
  Transform* w = world->transform();
  // The hall runs from x -15 to 15 past one more step. Five cars give a length of 75, ending at 60
  // with the last car at 36.
  const float length = kSpacing * static_cast<float>(items.size()) + 30;
  ShopSceneKit::MakeGround(w, "Floor", {length / 2 - 15, -0.05f, 5}, {length, 0.1f, 30}, Color::Hex(0xDADDE2));
  GameObject* wall = CreatePrimitive(PrimitiveType::Cube, "BackWall", w, Color::Hex(0x34495E));
  wall->transform()->SetLocalPosition({length / 2 - 15, 4, 8});
  wall->transform()->SetLocalScale({length, 8, 0.3f});
  GameObject* stripe = CreatePrimitive(PrimitiveType::Cube, "Stripe", w, Color::Hex(0xF5B841));
  // The stripe's back touches the wall's front at z 7.85, so it stands out from the wall.
  stripe->transform()->SetLocalPosition({length / 2 - 15, 5.5f, 7.8f});
  stripe->transform()->SetLocalScale({length, 0.3f, 0.1f});
  stripe->GetComponent<MeshRenderer>()->material().emission = Color::Hex(0xF5B841) * 0.5f;

  GameObject* shopGo = GameObject::Create(ShopPaths::kCarShop);
  auto* shop = shopGo->AddComponent<CarShop>();
  shop->cameraScript = cam;
  shop->items = items;
  std::vector<Ref<Transform>> spots =
      ShopSceneKit::MakeRow(w, items, {0, 0.12f, 0}, kSpacing, [](Transform* spot, int) {
        GameObject* table = CreatePrimitive(PrimitiveType::Cylinder, "Turntable", spot, Color::Hex(0x9AA3AD));
        // Spots are 0.12 above the floor, so the turntable's middle is at 0.05 and its top at
        // 0.11, just under the car.
        table->transform()->SetLocalPosition({0, -0.07f, 0});
        table->transform()->SetLocalScale({5.2f, 0.06f, 5.2f});
      });
  // Child 1 of a spot is taken to be the car; a spot with fewer than two children is left
  // unturned.
  for (size_t i = 0; i < spots.size(); ++i) {
    // Each car is turned a little towards its stop.
    if (spots[i]->childCount() > 1) spots[i]->GetChild(1)->SetLocalEulerAngles({0, -20, 0});
    shop->cars.emplace_back(spots[i]);
    GameObject* stop = GameObject::Create("CameraStop" + std::to_string(i), w);
    // Set in world space from the spot's world position, so the first stop is at (-4.6, 3.12,
    // -10.5).
    stop->transform()->SetPosition(spots[i]->position() + stopOffset);
    stop->transform()->SetLocalEulerAngles(stopEuler);
    // Here itemTransforms holds the camera stops, not the cars, which are in `cars`.
    shop->itemTransforms.emplace_back(stop->transform());
  }
  ShopSceneKit::MakePanel(*shop, "汽车商店", false);
  ShopSceneKit::MakeConfetti(*shop, *cam);
}
