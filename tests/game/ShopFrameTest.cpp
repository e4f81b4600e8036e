// What a shop shows fits its frame: each boat, from the speedboat to the cruise ship, lies
// between the shop's title and its card once the camera has come to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIManager.h"
#include "game/possessions/ShopScript.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/ui/ShopPaths.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vector3;

struct ScreenBox {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

// An object's renderers through the main camera, in logical pixels from the bottom left.
ScreenBox OnScreen(engine::GameObject* go) {
  ScreenBox b;
  engine::Camera* cam = engine::Camera::main();
  for (engine::MeshRenderer* mr : go->GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!mr->isActiveAndEnabled()) continue;
    const bool tall = mr->mesh == engine::PrimitiveType::Cylinder || mr->mesh == engine::PrimitiveType::Capsule;
    const Vector3 lo{-0.5f, tall ? -1.0f : -0.5f, -0.5f}, hi{0.5f, tall ? 1.0f : 0.5f, 0.5f};
    const engine::Matrix4x4 m = mr->transform()->localToWorldMatrix();
    for (int i = 0; i < 8; ++i) {
      Vector3 p =
          cam->WorldToScreenPoint(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
      b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x), b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
  }
  return b;
}

// The top of a UI element's rectangle, or its bottom, in logical pixels from the bottom.
float Edge(const std::string& path, bool top) {
  engine::GameObject* go = engine::GameObject::Find(path);
  EXPECT_NE(go, nullptr) << path;
  if (!go) return 0;
  Vector3 c[4];
  go->transform()->AsRect()->GetWorldCorners(c);
  return top ? std::max(c[1].y, c[2].y) : std::min(c[0].y, c[3].y);
}

TEST(ShopFrame, EveryBoatFitsBetweenTheTitleAndTheCard) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 30);
  h.Boot();
  h.Advance(0.6f);
  h.ui().SelectScene(UIManager::Scenes::BoatShop);
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::BoatShop); }, 4));
  h.Advance(2.0f);
  ShopScript* shop = engine::FindObjectOfType<ShopScript>();
  ASSERT_NE(shop, nullptr);
  const float cardTop = Edge(ShopPaths::kCard, true), titleBottom = Edge(ShopPaths::kTitle, false);
  for (size_t i = 0; i < Catalogue::Boats().size(); ++i) {
    if (i > 0) shop->NextPlane(1);
    h.Advance(2.0f);
    ASSERT_EQ(shop->currentIndex, static_cast<int>(i));
    engine::GameObject* spot = shop->itemTransforms[i]->gameObject();
    const ScreenBox b = OnScreen(spot->transform()->GetChild(spot->transform()->childCount() - 1)->gameObject());
    h.Screenshot("shop_boat_" + std::to_string(i));
    EXPECT_GE(b.x0, 0) << Catalogue::Boats()[i].itemName << " runs off the left";
    EXPECT_LE(b.x1, 1080) << Catalogue::Boats()[i].itemName << " runs off the right";
    EXPECT_GE(b.y0, cardTop - 40) << Catalogue::Boats()[i].itemName << " sinks behind the card";
    EXPECT_LE(b.y1, titleBottom) << Catalogue::Boats()[i].itemName << " reaches under the title";
  }
}

}  // namespace
