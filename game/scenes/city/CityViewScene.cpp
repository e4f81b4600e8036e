#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/possessions/RealEstateShop.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/scenes/catalogue/ItemModels.h"
#include "game/scenes/shops/ShopSceneKit.h"
#include "game/trading/CameraScript.h"
#include "game/ui/Block.h"
#include "game/ui/CityPaths.h"

using namespace engine;

namespace {

constexpr float kBlock = 16;  // lot centre to lot centre

// Lots 0 to 8 make a three-by-three block; the rest stand downtown across the river.
Vector3 LotPosition(int i) {
  if (i < 9) return {kBlock * static_cast<float>(i % 3), 0, kBlock * static_cast<float>(i / 3)};
  return {-14 + 30 * static_cast<float>(i - 9), 0, 84};
}

// How tall each building stands, for framing its camera stop.
float LotHeight(int i) {
  static const float heights[] = {3, 4, 4, 6, 10, 5, 18, 23, 9, 41, 10, 48};
  return heights[std::clamp(i, 0, 11)];
}

}  // namespace

// The city: lots with a for-sale board until bought, then the building; the camera flies in
// from above and then from lot to lot.
void BuildCityViewScene() {
  const auto& items = Catalogue::RealEstate();
  CameraScript* cam = ShopSceneKit::MakeCamera({16, 90, -70}, {48, 0, 0}, 50, Color::Hex(0x9ED2F5));
  ShopSceneKit::MakeLight();

  GameObject* city = GameObject::Create(CityPaths::kCity);
  Transform* c = city->transform();
  ShopSceneKit::MakeGround(c, "Ground", {16, -0.1f, 40}, {260, 0.1f, 240}, Color::Hex(0x9CCC65));
  GameObject* river = ShopSceneKit::MakeGround(c, "River", {16, -0.05f, 58}, {260, 0.08f, 18}, Color::Hex(0x2E86C1));
  river->GetComponent<MeshRenderer>()->sortingLayer = -1;
  Block(c, "Bridge", {16, 0.4f, 58}, {8, 0.4f, 20}, Color::Hex(0x95A5A6));
  // Streets between the lots.
  for (int i = 0; i < 4; ++i) {
    const float at = -kBlock / 2 + kBlock * static_cast<float>(i);
    GameObject* ew = Block(c, "StreetEW", {16, 0, at}, {70, 0.05f, 5}, Color::Hex(0x4A4F57));
    GameObject* ns = Block(c, "StreetNS", {at, 0, 16}, {5, 0.05f, 70}, Color::Hex(0x4A4F57));
    ew->GetComponent<MeshRenderer>()->sortingLayer = -1;
    ns->GetComponent<MeshRenderer>()->sortingLayer = -1;
  }
  GameObject* avenue = Block(c, "Avenue", {16, 0, 74}, {120, 0.05f, 6}, Color::Hex(0x4A4F57));
  avenue->GetComponent<MeshRenderer>()->sortingLayer = -1;
  for (int i = 0; i < 10; ++i) {
    const float x = -20 + 8.0f * static_cast<float>(i);
    Block(c, "Trunk", {x, 0.8f, -14}, {0.4f, 1.6f, 0.4f}, Color::Hex(0x6D4C41));
    GameObject* crown = CreatePrimitive(PrimitiveType::Sphere, "Crown", c, Color::Hex(0x2E7D32));
    crown->transform()->SetLocalPosition({x, 2.4f, -14});
    crown->transform()->SetLocalScale({2.2f, 2.4f, 2.2f});
  }

  // The skyline beyond downtown: towers that are not for sale.
  for (int i = 0; i < 9; ++i) {
    const float x = -40 + 14.0f * static_cast<float>(i);
    const float h = 18 + static_cast<float>((i * 37) % 5) * 8;
    GameObject* tower = Block(c, "Skyline", {x, h / 2, 118 + static_cast<float>(i % 3) * 8}, {9, h, 9},
                              i % 2 == 0 ? Color::Hex(0xB0BEC5) : Color::Hex(0x90A4AE));
    (void)tower;
  }
  GameObject* shopGo = GameObject::Create(CityPaths::kRealEstateShop);
  auto* shop = shopGo->AddComponent<RealEstateShop>();
  shop->cameraScript = cam;
  shop->items = items;
  for (size_t i = 0; i < items.size(); ++i) {
    const int lot = static_cast<int>(i);
    GameObject* spot = GameObject::Create(CityPaths::LotName(lot), c);
    spot->transform()->SetLocalPosition(LotPosition(lot));
    GameObject* board = ItemModels::Billboard(spot->transform(), CityPaths::kBillboard);
    // Big lots downtown carry a bigger board, so it reads from a tower's camera stop.
    const float boardScale = 1 + LotHeight(lot) / 25;
    board->transform()->SetLocalScale({boardScale, boardScale, boardScale});
    GameObject* building = Instantiate(items[i].itemObject, spot->transform());
    shop->billboards.emplace_back(board);
    shop->buildings.emplace_back(building);
    // The camera stop: in front of the lot, far enough back for the whole building.
    const float h = LotHeight(lot);
    const float d = std::max(24.0f, h * 1.25f);
    // From the south-west, so the neighbouring lots show too.
    const Vector3 offset{-d * 0.45f, h * 0.45f + d * 0.6f, -d};
    const float yaw = std::atan2(-offset.x, -offset.z) / kDeg2Rad;
    GameObject* stop = GameObject::Create("CameraStop" + std::to_string(i), c);
    stop->transform()->SetPosition(spot->transform()->position() + offset);
    stop->transform()->SetLocalEulerAngles({ShopSceneKit::PitchFor(offset, h * 0.45f), yaw, 0});
    shop->itemTransforms.emplace_back(stop->transform());
  }

  GameObject* dustGo = GameObject::Create("BuildingDust", c);
  auto* dust = dustGo->AddComponent<ParticleSystem>();
  dust->burstCount = 160;
  dust->startSpeed = 5;
  dust->startLifetime = 2.2f;
  dust->startSize = 0.5f;
  dust->gravity = 0.8f;
  dust->spread = 85;
  dust->palette = {Color::Hex(0xC8B89A), Color::Hex(0xA89F91), Color::Hex(0xE0D6C2), Color::Hex(0x8D8577)};
  shop->buildingDust = dust;

  ShopSceneKit::Panel panel = ShopSceneKit::MakePanel(*shop, "城市地产", true);
  // The panel shows once the camera has flown in.
  panel.canvas->SetActive(false);
  shop->uiToBeHidden.emplace_back(panel.canvas);
  ShopSceneKit::MakeConfetti(*shop, *cam);
}
