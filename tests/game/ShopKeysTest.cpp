// The keys the help panel lists for the shops work in every shop: Enter buys the item shown (or
// selects it when it is owned), the arrows browse.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/core/UIManager.h"
#include "game/possessions/ShopScript.h"
#include "game/ui/HomePaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/support/GameHarness.h"

namespace {

using Scenes = UIManager::Scenes;
using engine::KeyCode;

struct ShopCase {
  const char* name;
  const char* storeButton;  // its button's path on the home's store menu; empty: from the start menu's upgrade
  Scenes scene;
  const char* key;  // the save's status string of the kind
  friend void PrintTo(const ShopCase& c, std::ostream* os) { *os << c.name; }
};

class ShopKeys : public ::testing::TestWithParam<ShopCase> {
 protected:
  void SetUp() override {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 3);
    h.prefs().SetInt("weekday", 3);
    h.prefs().SetString("longmoney", "100000000000");
    h.Boot();
    h.Advance(1.0f);
    const ShopCase& c = GetParam();
    if (std::string(c.storeButton).empty()) {
      ASSERT_TRUE(h.Click(PersistentUiPaths::kUpgrade));
    } else {
      ASSERT_TRUE(h.Click(PersistentUiPaths::kHome));
      ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Home); }, 4));
      h.Advance(1.0f);
      ASSERT_TRUE(h.Click(HomePaths::kStore));
      h.Advance(1.0f);
      ASSERT_TRUE(h.Click(c.storeButton));
    }
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(c.scene); }, 4));
    h.Advance(4.0f);  // the camera flies in and the panel pops up
    shop = engine::FindObjectOfType<ShopScript>();
    ASSERT_NE(shop, nullptr);
  }
  void Key(KeyCode k) {
    h.driver().Key(k);
    h.Advance(1.5f);
  }
  GameHarness h;
  ShopScript* shop = nullptr;
};

TEST_P(ShopKeys, ArrowsBrowseAndEnterBuysOrSelects) {
  const int first = shop->currentIndex;
  Key(KeyCode::Right);
  EXPECT_NE(shop->currentIndex, first) << "the right arrow shows the next item";
  Key(KeyCode::Left);
  EXPECT_EQ(shop->currentIndex, first) << "the left arrow goes back to it";
  // Browse to an item not owned yet, and buy it with Enter.
  for (int i = 0; i < 12 && shop->ShownOwned(); ++i) Key(KeyCode::Right);
  ASSERT_FALSE(shop->ShownOwned());
  const std::string before = h.prefs().GetString(GetParam().key, "");
  Key(KeyCode::Return);
  EXPECT_TRUE(shop->ShownOwned()) << "Enter bought the item shown";
  EXPECT_NE(h.prefs().GetString(GetParam().key, ""), before);
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopKeys,
                         ::testing::Values(ShopCase{"Car", HomePaths::kCarShop, Scenes::CarShop, "car"},
                                           ShopCase{"House", HomePaths::kHouseShop, Scenes::HouseShop, "house"},
                                           ShopCase{"Plane", HomePaths::kPlaneShop, Scenes::PlaneShop, "plane"},
                                           ShopCase{"Boat", HomePaths::kBoatShop, Scenes::BoatShop, "boat"},
                                           ShopCase{"Char", HomePaths::kCharShop, Scenes::CharShop, "char"},
                                           ShopCase{"Bling", HomePaths::kBlingShop, Scenes::BlingShop, "watch"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
