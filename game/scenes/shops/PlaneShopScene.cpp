/*
 * Builds the airfield: grass, an apron laid on it, a line of hangars behind and a row of planes
 * with ground markings. PlaneShop is given the camera script, the items and the spots before the
 * panel and confetti are attached to it. This shop asks for the panel with rent, so its rent text
 * is filled in as well.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/possessions/PlaneShop.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/scenes/shops/ShopSceneKit.h"
#include "game/trading/CameraScript.h"
#include "game/ui/ShopPaths.h"

using namespace engine;

// An airfield: the planes stand along the apron in front of the hangars.
void BuildPlaneShopScene() {
  constexpr float kSpacing = 20;
  const Vector3 offset{0, 5, -20};
  const auto& items = Catalogue::Planes();
  CameraScript* cam =
      ShopSceneKit::MakeCamera(offset, {ShopSceneKit::PitchFor(offset, 2.5f), 0, 0}, 50, Color::Hex(0x9ED2F5));
  ShopSceneKit::MakeLight();

  GameObject* world = GameObject::Create(ShopPaths::kAirfield);
  Transform* w = world->transform();
  const float length = kSpacing * static_cast<float>(items.size()) + 60;
  ShopSceneKit::MakeGround(w, "Grass", {length / 2 - 30, -0.06f, 10}, {length, 0.1f, 80}, Color::Hex(0x8BC34A));
  ShopSceneKit::MakeGround(w, "Apron", {length / 2 - 30, -0.02f, 0}, {length, 0.06f, 22}, Color::Hex(0x6B7280));
  // Two more hangars than planes, set half a spacing off the spots so that they show between them.
  // Three planes at x = 0, 20 and 40 get five hangars, from -10 to 70.
  for (int i = 0; i < static_cast<int>(items.size()) + 2; ++i) {
    GameObject* hangar = CreatePrimitive(PrimitiveType::Cylinder, "Hangar", w, Color::Hex(0xB0BEC5));
    hangar->transform()->SetLocalPosition({-10 + kSpacing * static_cast<float>(i), 0, 55});
    hangar->transform()->SetLocalScale({12, 6, 8});
    // Lays the cylinder on its side along z. The scale applies before the turn, so its z value of
    // 8 becomes the upright measure, and with the centre at y = 0 the lower half is below ground.
    hangar->transform()->SetLocalEulerAngles({90, 0, 0});
  }
  GameObject* shopGo = GameObject::Create(ShopPaths::kPlaneShop);
  auto* shop = shopGo->AddComponent<PlaneShop>();
  shop->cameraScript = cam;
  shop->items = items;
  shop->itemTransforms = ShopSceneKit::MakeRow(
      w, items, {0, 0, 0}, kSpacing,
      [](Transform* spot, int) {
        GameObject* mark = CreatePrimitive(PrimitiveType::Cube, "Marking", spot, Color::Hex(0xF5B841));
        mark->transform()->SetLocalPosition({0, 0.02f, -6});
        mark->transform()->SetLocalScale({10, 0.02f, 0.3f});
      },
      -28);
  ShopSceneKit::MakePanel(*shop, "飞机商店", true);
  ShopSceneKit::MakeConfetti(*shop, *cam);
}
