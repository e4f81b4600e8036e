// Screenshots of every shop for people to look at, each checked at named places: the shown
// model is drawn where the camera looks, the buy button has its colour, and the shop's card and
// top bar show their colours and labels where they are (named-object probes).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIManager.h"
#include "game/possessions/ShopScript.h"
#include "game/ui/CityPaths.h"
#include "game/ui/ShopPaths.h"
#include "tests/game/ShopShot.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

namespace {

using Scenes = UIManager::Scenes;

class ShopScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 30);
  }
  void Open(Scenes scene, const std::string& cash, float seconds = 1.5f) {
    h.prefs().SetString("longmoney", cash);
    h.Boot();
    h.Advance(0.6f);
    h.ui().SelectScene(scene);
    h.Advance(seconds);
    ASSERT_EQ(h.scene(), static_cast<int>(scene));
  }
  std::string Take(const std::string& name) {
    probe.emplace(h.Probe(name));
    EXPECT_TRUE(probe->ok()) << probe->error();
    return std::string(FD_SCREENSHOT_DIR) + "/" + name + ".png";
  }
  // The shop's frame in the last shot: the back button, the cash, the title and the card with
  // the item's name and buy button, each drawn in its colour where it is.
  void ExpectShopFrame() {
    for (const char* path : {ShopPaths::kBack, ShopPaths::kMoney, ShopPaths::kMoneyAmount, ShopPaths::kTitle,
                             ShopPaths::kCard, ShopPaths::kName, ShopPaths::kBuy})
      EXPECT_TRUE(probe->Shows(path));
  }
  // The model at the spot the camera frames is drawn: its screen point is not the sky.
  void ExpectModelAt(const ShopShot& shot, const std::string& spotPath, engine::Vector3 lift, uint32_t sky) {
    engine::GameObject* spot = engine::GameObject::Find(spotPath);
    ASSERT_NE(spot, nullptr) << spotPath;
    engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(spot->transform()->position() + lift);
    ASSERT_GT(p.z, 0);
    EXPECT_GT(p.y, 700) << "the model sits clear of the card";
    EXPECT_GT(Distance(shot.At({p.x, p.y}), sky), 60)
        << spotPath << " " << p.x << "," << p.y << " " << std::hex << shot.At({p.x, p.y});
  }
  // The buy button shows its green when it can be pressed and the dimmed green when not.
  void ExpectBuyButton(const ShopShot& shot, bool enabled) {
    engine::GameObject* buy = engine::GameObject::Find(ShopPaths::kBuy);
    ASSERT_NE(buy, nullptr);
    engine::Vector3 centre = buy->transform()->position();
    // Left of the caption, inside the button.
    uint32_t c = shot.At({centre.x - 220, centre.y});
    const bool green = ((c >> 8) & 0xFF) > 150 && ((c >> 16) & 0xFF) < 120;
    EXPECT_EQ(green, enabled) << std::hex << c;
  }
  GameHarness h;
  std::optional<ScreenProbe> probe;
};

TEST_F(ShopScreenshot, HouseShop) {
  Open(Scenes::HouseShop, "5000");
  ShopShot shot(Take("shop_house"));
  ASSERT_TRUE(shot.ok());
  ExpectModelAt(shot, ShopPaths::Spot(ShopPaths::kStreet, 0), {0, 2, 0}, 0x8FC9F0);
  ExpectShopFrame();
  EXPECT_TRUE(probe->Shows(ShopPaths::Spot(ShopPaths::kStreet, 0)));
  ExpectBuyButton(shot, true);  // house 0 is owned: "选择"
}

TEST_F(ShopScreenshot, CarShop) {
  Open(Scenes::CarShop, "500");
  ShopShot shot(Take("shop_car"));
  ASSERT_TRUE(shot.ok());
  ExpectModelAt(shot, ShopPaths::Spot(ShopPaths::kShowroom, 0), {0, 0.7f, 0}, 0x232A40);
  ExpectShopFrame();
  EXPECT_TRUE(probe->Shows(ShopPaths::kPrice));
  ExpectBuyButton(shot, false);  // $500 against $800
}

TEST_F(ShopScreenshot, PlaneShop) {
  Open(Scenes::PlaneShop, "300000");
  ShopShot shot(Take("shop_plane"));
  ASSERT_TRUE(shot.ok());
  ExpectModelAt(shot, ShopPaths::Spot(ShopPaths::kAirfield, 0), {0, 1.8f, 0}, 0x9ED2F5);
  ExpectShopFrame();
  EXPECT_TRUE(probe->Shows(ShopPaths::Spot(ShopPaths::kAirfield, 0)));
  EXPECT_TRUE(probe->Shows(ShopPaths::kPrice));
  ExpectBuyButton(shot, true);  // exactly the price
}

TEST_F(ShopScreenshot, BoatShop) {
  Open(Scenes::BoatShop, "100");
  ShopShot shot(Take("shop_boat"));
  ASSERT_TRUE(shot.ok());
  ExpectModelAt(shot, ShopPaths::Spot(ShopPaths::kMarina, 0), {0, 0.5f, 0}, 0xA6DCF7);
  ExpectShopFrame();
  EXPECT_TRUE(probe->Shows(ShopPaths::Spot(ShopPaths::kMarina, 0)));
  EXPECT_TRUE(probe->Shows(ShopPaths::kPrice));
  ExpectBuyButton(shot, false);
}

TEST_F(ShopScreenshot, CharShop) {
  Open(Scenes::CharShop, "100000");
  ShopShot shot(Take("shop_char"));
  ASSERT_TRUE(shot.ok());
  ExpectModelAt(shot, ShopPaths::Spot(ShopPaths::kStage, 0), {0, 0.8f, 0}, 0x2A1F3D);
  ExpectShopFrame();
  EXPECT_TRUE(probe->Shows(ShopPaths::Spot(ShopPaths::kStage, 0)));
}

TEST_F(ShopScreenshot, PcShop) {
  Open(Scenes::PcShop, "100");
  ShopShot shot(Take("shop_pc"));
  ASSERT_TRUE(shot.ok());
  ExpectModelAt(shot, ShopPaths::Spot(ShopPaths::kStore, 0), {0, 1.0f, 0.04f},
                0x2A3350);  // the lit screen against the wall
  ExpectShopFrame();
  EXPECT_TRUE(probe->Shows(ShopPaths::Spot(ShopPaths::kStore, 0)));
}

TEST_F(ShopScreenshot, BlingShop) {
  Open(Scenes::BlingShop, "100000");
  ShopShot shot(Take("shop_bling"));
  ASSERT_TRUE(shot.ok());
  ExpectModelAt(shot, ShopPaths::Spot(ShopPaths::kCounter, 0), {0, 0.33f, 0}, 0x241B2F);  // the strap
  ExpectShopFrame();
  EXPECT_TRUE(probe->Shows(ShopPaths::Spot(ShopPaths::kCounter, 0)));
  EXPECT_TRUE(probe->Shows(ShopPaths::kPrice));
  ExpectBuyButton(shot, true);
}

TEST_F(ShopScreenshot, CityView) {
  h.prefs().SetString("realestate", "110000000000");
  Open(Scenes::CityView, "20000", 5.5f);
  ShopShot shot(Take("shop_city"));
  ASSERT_TRUE(shot.ok());
  ExpectModelAt(shot, CityPaths::Lot(0), {0, 1.5f, 0}, 0x9ED2F5);
  ExpectShopFrame();
  EXPECT_TRUE(probe->Shows(CityPaths::Lot(0)));
  ExpectBuyButton(shot, true);  // lot 0 is owned: "选择"
  // Downtown, across the river: the board of the lot for sale.
  engine::GameObject::Find(CityPaths::kRealEstateShop)->GetComponent<ShopScript>()->NextPlane(9);
  h.Advance(2.2f);
  ShopShot far(Take("shop_city_downtown"));
  ASSERT_TRUE(far.ok());
  ExpectModelAt(far, CityPaths::Lot(9) + "/" + CityPaths::kBillboard, {0, 3.6f * 2.64f, -0.3f},
                0xA5D66A);  // the board, not the lawn
  ExpectBuyButton(far, false);
}

}  // namespace
