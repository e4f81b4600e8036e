// The shops: browsing with wrap-around, buying at and below the price, selecting an owned item,
// the computer locks, the car index rule, the first character choice, the real-estate lots and
// dust, the jewellery categories and shelves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/BlingShelf.h"
#include "game/possessions/BlingShopUI.h"
#include "game/possessions/CarShop.h"
#include "game/possessions/CharShop.h"
#include "game/possessions/DashboardManager.h"
#include "game/possessions/RealEstateShop.h"
#include "game/possessions/ShopScript.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/services/AUDIONAME.h"
#include "game/services/AudioSourceManager.h"
#include "game/services/HapticsDevice.h"
#include "game/trading/CameraScript.h"
#include "game/ui/CityPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/ShopPaths.h"
#include "game/ui/UiKit.h"
#include "tests/support/GameHarness.h"

namespace {

using Scenes = UIManager::Scenes;

// One row of the browsing tests: which scene to open, which object carries its shop, and how many
// items that shop must have. The counts in the table come from the catalogue, so a new catalogue
// item changes the expectation without an edit here.
struct ShopCase {
  Scenes scene;
  const char* object;  // the shop's object
  size_t count;        // items shown
  const char* world;   // the world holding one display spot per item; null for the city's lots
  // GoogleTest finds this by argument-dependent lookup and prints the object's name as the
  // parameter; without it a failing case would show the struct's raw bytes.
  friend void PrintTo(const ShopCase& c, std::ostream* os) { *os << c.object; }
};

// Boots one game per test and keeps its shop at hand. A test that needs saved items writes them to
// h.prefs() before Open, since Open boots the game on whatever the store then holds. Caption and
// Enabled dereference shop, which stays null until Open has succeeded.
class ShopFixture {
 public:
  ShopFixture() = default;
  // Starts from the store text of an earlier session, as StoredPrefs returns it. Open still
  // overwrites firstrun, level and longmoney, so only the other keys carry over.
  explicit ShopFixture(const std::string& stored) : h(stored) {}
  // Boots on `level` with `cash` and opens the shop's scene.
  ShopScript& Open(Scenes scene, const char* object, int64_t cash, int level = 30, float settle = 1.5f) {
    // These writes come before Boot, and the scene is chosen only after 0.6 s of game time. The
    // level defaults to 30, and settle must outlast the scene change, or the scene check below
    // fails.
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", level);
    h.prefs().SetString("longmoney", std::to_string(cash));
    h.Boot();
    h.Advance(0.6f);
    h.ui().SelectScene(scene);
    h.Advance(settle);
    EXPECT_EQ(h.scene(), static_cast<int>(scene));
    engine::GameObject* go = engine::GameObject::Find(object);
    // The function returns a reference, so a missing object or component cannot be reported as
    // null. It throws instead, which fails the test at once with the name that was looked for.
    if (!go) throw std::runtime_error(std::string("no shop object ") + object);
    shop = go->GetComponent<ShopScript>();
    if (!shop) throw std::runtime_error(std::string("no shop on ") + object);
    return *shop;
  }
  std::string Caption() const { return shop->buyText->text; }
  bool Enabled() const { return shop->buyButton->interactable(); }
  GameHarness h;
  ShopScript* shop = nullptr;
};

class ShopBrowse : public ::testing::TestWithParam<ShopCase> {};

// NextPlane takes a signed step. With five items the index goes 0, then 4 on -1, then 0 on +1,
// then 1, so both ends of the wrap and an ordinary step are covered. The name label is compared at
// both ends to show that the panel follows the index.
TEST_P(ShopBrowse, WrapsFromTheLastToTheFirstAndBack) {
  ShopFixture f;
  ShopScript& s = f.Open(GetParam().scene, GetParam().object, 100);
  ASSERT_EQ(s.items.size(), GetParam().count);
  ASSERT_EQ(s.itemTransforms.size(), GetParam().count);
  EXPECT_EQ(s.currentIndex, 0);
  s.NextPlane(-1);
  EXPECT_EQ(s.currentIndex, static_cast<int32_t>(GetParam().count) - 1);
  EXPECT_EQ(s.nameText->text, s.items.back().itemName);
  s.NextPlane(1);
  EXPECT_EQ(s.currentIndex, 0);
  EXPECT_EQ(s.nameText->text, s.items.front().itemName);
  s.NextPlane(1);
  EXPECT_EQ(s.currentIndex, 1);
}

// The jewellery shop opens on its watches, so its row counts those and not the other categories.
// The city has no world path, which makes the path test look for lots with billboards instead of
// display spots.
INSTANTIATE_TEST_SUITE_P(
    Shops, ShopBrowse,
    ::testing::Values(
        ShopCase{Scenes::HouseShop, ShopPaths::kHouseShop, Catalogue::Houses().size(), ShopPaths::kStreet},
        ShopCase{Scenes::CarShop, ShopPaths::kCarShop, Catalogue::Cars().size(), ShopPaths::kShowroom},
        ShopCase{Scenes::PlaneShop, ShopPaths::kPlaneShop, Catalogue::Planes().size(), ShopPaths::kAirfield},
        ShopCase{Scenes::BoatShop, ShopPaths::kBoatShop, Catalogue::Boats().size(), ShopPaths::kMarina},
        ShopCase{Scenes::CharShop, ShopPaths::kCharShop, Catalogue::Chars().size(), ShopPaths::kStage},
        ShopCase{Scenes::PcShop, ShopPaths::kPcShop, Catalogue::Computers().size(), ShopPaths::kStore},
        ShopCase{Scenes::BlingShop, ShopPaths::kBlingShop, Catalogue::Watches().size(), ShopPaths::kCounter},
        ShopCase{Scenes::CityView, CityPaths::kRealEstateShop, Catalogue::RealEstate().size(), nullptr}));

// What the shops export is what they build: the panel's paths, the shop's object and a display
// spot (in the city a lot with its board) for every item.
TEST_P(ShopBrowse, EveryExportedPathNamesAnObjectOfTheShop) {
  // The names are checked with Find alone, so an object only has to exist, not be visible.
  ShopFixture f;
  const ShopCase& c = GetParam();
  f.Open(c.scene, c.object, 100);
  for (const char* path :
       {ShopPaths::kCanvas, ShopPaths::kBack, ShopPaths::kMoney, ShopPaths::kMoneyAmount, ShopPaths::kTitle,
        ShopPaths::kCard, ShopPaths::kName, ShopPaths::kPrice, ShopPaths::kBuy, ShopPaths::kPrev, ShopPaths::kNext})
    EXPECT_NE(engine::GameObject::Find(path), nullptr) << path;
  // Only the boat shop adds the party button, only the character shop the note.
  EXPECT_EQ(engine::GameObject::Find(ShopPaths::kParty) != nullptr, c.scene == Scenes::BoatShop);
  // This relies on Find returning inactive objects too: outside the first character choice the
  // note exists but is switched off, as OutsideTheChoiceCharactersAreBought asserts.
  EXPECT_EQ(engine::GameObject::Find(ShopPaths::kAvatarNote) != nullptr, c.scene == Scenes::CharShop);
  for (int i = 0; i < static_cast<int>(c.count); ++i) {
    const std::string spot = c.world ? ShopPaths::Spot(c.world, i) : CityPaths::Lot(i);
    EXPECT_NE(engine::GameObject::Find(spot), nullptr) << spot;
    if (!c.world) {
      EXPECT_NE(engine::GameObject::Find(spot + "/" + CityPaths::kBillboard), nullptr) << spot;
    }
  }
  if (!c.world) {
    EXPECT_NE(engine::GameObject::Find(CityPaths::kCity), nullptr);
  }
}

// A plain TEST, so it runs once under ShopBrowse, while the parameterised tests of the same name
// run under Shops/ShopBrowse. After one step the camera must stand at the item's position plus the
// shop's delta within 0.6 s; only x and z are compared.
TEST(ShopBrowse, TheCameraGlidesToTheShownItem) {
  ShopFixture f;
  ShopScript& s = f.Open(Scenes::HouseShop, ShopPaths::kHouseShop, 100);
  s.NextPlane(1);
  f.h.Advance(0.6f);
  const engine::Vector3 want = s.itemTransforms[1]->position() + s.delta;
  const engine::Vector3 cam = s.cameraScript->transform()->position();
  EXPECT_NEAR(cam.x, want.x, 1e-3f);
  EXPECT_NEAR(cam.z, want.z, 1e-3f);
}

// ---- buying ----

struct PriceCase {
  // The three rows sit on and around the price of 2000: one short is refused, the exact sum and
  // one more are accepted. That pins the comparison as "at least the price".
  int64_t cash;
  bool enabled;
};

class ShopPrice : public ::testing::TestWithParam<PriceCase> {};

// Checks the button and the purchase separately, because Buy() is called directly and not through
// a click. With 2001 the status string goes from "100000" to "110000" and 1 is left; with 1999
// both the string and the cash must stay as they were.
TEST_P(ShopPrice, TheButtonOpensAtExactlyThePrice) {
  ShopFixture f;
  ShopScript& s = f.Open(Scenes::HouseShop, ShopPaths::kHouseShop, GetParam().cash);
  s.NextPlane(1);  // house 1 costs 2000
  ASSERT_EQ(s.items[1].price, 2000);
  EXPECT_EQ(s.priceText->text, "$2K");
  EXPECT_EQ(f.Caption(), "购买");
  EXPECT_EQ(f.Enabled(), GetParam().enabled);
  // A press that the button would refuse grants nothing either.
  s.Buy();
  EXPECT_EQ(f.h.prefs().GetString("house"), GetParam().enabled ? "110000" : "100000");
  EXPECT_EQ(f.h.ui().longMoney, GetParam().enabled ? GetParam().cash - 2000 : GetParam().cash);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopPrice,
                         ::testing::Values(PriceCase{2000, true}, PriceCase{1999, false}, PriceCase{2001, true}));

TEST(ShopBuy, BuyingStoresTheStringAndTheSelectionAndShowsInUse) {
  ShopFixture f;
  // The stored string is deliberately shorter than the list of houses. Buying house 3 must first
  // extend "1000" to "100000" and then set the character at index 3, giving "100100"; ownership
  // already stored has to survive the extension.
  f.h.prefs().SetString("house", "1000");
  ShopScript& s = f.Open(Scenes::HouseShop, ShopPaths::kHouseShop, 9000000);
  s.NextPlane(3);
  s.Buy();
  EXPECT_EQ(f.h.prefs().GetString("house"), "100100");
  EXPECT_EQ(f.h.prefs().GetInt("houseselected", -1), 3);
  EXPECT_EQ(f.Caption(), "使用中");
  EXPECT_FALSE(f.Enabled());
  EXPECT_EQ(s.priceText->text, "");
  // House 3 takes 8,000,000 of the 9,000,000, and the money label must show the remainder in its
  // short form without a further browse.
  EXPECT_EQ(f.h.ui().longMoney, 1000000);
  EXPECT_EQ(s.myMoneyText->text, "$1M");
  EXPECT_TRUE(s.ownedMark->activeSelf());
  // Reads the stored text and not the live prefs, so a purchase held only in memory would fail
  // here.
  EXPECT_NE(f.h.StoredPrefs().find("100100"), std::string::npos);  // flushed
  const auto& events = f.h.analytics();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().name, "universal_skin_click");
  EXPECT_EQ(events.back().attributes.at("houses"), "山顶豪宅");
  EXPECT_TRUE(f.h.log().Contains("家：山顶豪宅"));
}

// "101000" means houses 0 and 2 are owned, with 0 in use. Pressing on house 2 moves only
// houseselected from 0 to 2; the ownership string and the 500 in cash stay the same.
TEST(ShopBuy, SelectingAnOwnedItemSpendsNothing) {
  ShopFixture f;
  f.h.prefs().SetString("house", "101000");
  f.h.prefs().SetInt("houseselected", 0);
  ShopScript& s = f.Open(Scenes::HouseShop, ShopPaths::kHouseShop, 500);
  s.NextPlane(2);
  EXPECT_EQ(f.Caption(), "选择");
  EXPECT_TRUE(f.Enabled());
  EXPECT_EQ(s.priceText->text, "");
  s.Buy();
  EXPECT_EQ(f.h.prefs().GetInt("houseselected"), 2);
  EXPECT_EQ(f.Caption(), "使用中");
  EXPECT_FALSE(f.Enabled());
  EXPECT_EQ(f.h.ui().longMoney, 500);
  EXPECT_EQ(f.h.prefs().GetString("house"), "101000");
}

// Plane 1 is both owned and selected, so the shop must open at index 1 and not at 0. The plane
// shop captions it "使用" here, although it is the plane in use; "使用中" appears right after a
// purchase, as the event tests expect.
TEST(ShopBuy, TheShopOpensOnTheItemInUse) {
  ShopFixture f;
  f.h.prefs().SetString("plane", "01000");
  f.h.prefs().SetInt("planeselected", 1);
  ShopScript& s = f.Open(Scenes::PlaneShop, ShopPaths::kPlaneShop, 100);
  EXPECT_EQ(s.currentIndex, 1);
  EXPECT_EQ(f.Caption(), "使用");
  EXPECT_EQ(s.rentIncome->text, "租金收入: $250K/周");
}

// The income total must change during Buy() itself, from 0 to 15000, with no time advanced in
// between. Leaving by GoBack then needs game time for the scene change, so the scene is read 1.2 s
// later.
TEST(ShopBuy, APlaneRefreshesTheWeeklyIncomeAndLeavingReturnsToTheDay) {
  ShopFixture f;
  ShopScript& s = f.Open(Scenes::PlaneShop, ShopPaths::kPlaneShop, 300000);
  EXPECT_EQ(f.h.ui().dashboardManager->weeklyProfitAmount, 0);
  s.Buy();
  EXPECT_EQ(f.h.prefs().GetString("plane"), "10000");
  EXPECT_EQ(f.h.ui().dashboardManager->weeklyProfitAmount, 15000);
  EXPECT_EQ(f.h.analytics().back().name, "self_investment");
  EXPECT_EQ(f.h.analytics().back().attributes.at("planes"), "螺旋桨飞机");
  s.GoBack();
  f.h.Advance(1.2f);
  EXPECT_EQ(f.h.scene(), static_cast<int>(Scenes::Gameplay));
}

TEST(ShopBuy, LeavingTheHouseShopGoesHome) {
  ShopFixture f;
  ShopScript& s = f.Open(Scenes::HouseShop, ShopPaths::kHouseShop, 100);
  s.GoBack();
  f.h.Advance(1.2f);
  EXPECT_EQ(f.h.scene(), static_cast<int>(Scenes::Home));
}

// ---- purchase events ----

struct ShopEventCase {
  // One row per shop for both event tests. The last field defaults to the ordinary buy caption, so
  // only the computer shop, which unlocks, has to name its own.
  Scenes scene;
  const char* object;
  const char* event;      // the analytics event of the kind
  const char* attribute;  // its one attribute, mapped to the item's name
  const char* logPrefix;  // the debug line of a purchase
  float settle;           // the city view shows its panel after the fly-in
  const char* buyCaption = "购买";
};

class ShopEvents : public ::testing::TestWithParam<ShopEventCase> {};

// Pressing the buy button on the second item (unowned in every shop at a fresh store) records the
// kind's event once, with exactly one attribute: the kind mapped to the item's name.
TEST_P(ShopEvents, BuyingSendsTheKindsEventWithTheItemsName) {
  const ShopEventCase& c = GetParam();
  ShopFixture f;
  // The cash is beyond the 32-bit range and covers the second item in every shop; the level of 30
  // also opens the second computer. The city needs the longer settle, as its buy button cannot be
  // clicked until the panel is up.
  ShopScript& s = f.Open(c.scene, c.object, 1'000'000'000'000, 30, c.settle);
  s.NextPlane(1);
  ASSERT_EQ(f.Caption(), c.buyCaption);
  ASSERT_TRUE(f.Enabled());
  const std::string name = s.items[1].itemName;
  // Counted after opening and browsing, so events sent on the way here do not matter and the click
  // alone must account for the one new entry.
  const size_t before = f.h.analytics().size();
  ASSERT_TRUE(f.h.Click(ShopPaths::kBuy));
  EXPECT_EQ(f.Caption(), "使用中");
  ASSERT_EQ(f.h.analytics().size(), before + 1);
  // This refers into the recorded list, which a further event could reallocate. All reads of it
  // therefore come before the next Buy().
  const AnalyticsEvent& e = f.h.analytics().back();
  EXPECT_EQ(e.kind, AnalyticsEvent::Kind::Custom);
  EXPECT_EQ(e.name, c.event);
  EXPECT_EQ(e.label, "");
  EXPECT_EQ(e.attributes, (std::map<std::string, std::string>{{c.attribute, name}}));
  EXPECT_TRUE(f.h.log().Contains(std::string(c.logPrefix) + name));
  // Selecting it again is no purchase: nothing more is sent.
  s.Buy();
  EXPECT_EQ(f.h.analytics().size(), before + 1);
}

// Without the cash (or before the computer's day) the press buys nothing and reports nothing.
TEST_P(ShopEvents, ARefusedPurchaseSendsNothing) {
  const ShopEventCase& c = GetParam();
  ShopFixture f;
  ShopScript& s = f.Open(c.scene, c.object, 0, 1, c.settle);
  s.NextPlane(1);
  EXPECT_FALSE(f.Enabled());
  const size_t before = f.h.analytics().size();
  // Read with an empty default both here and after the presses, so a key that was never written
  // compares equal to itself and a write of any non-empty string shows up.
  const std::string stored = f.h.prefs().GetString(s.MY_KEY, "");
  // The click's result is ignored because the button is disabled. The direct Buy() after it checks
  // that the shop refuses by itself and does not lean on the button's state.
  f.h.Click(ShopPaths::kBuy);
  s.Buy();  // a stray press past the disabled button
  EXPECT_EQ(f.h.analytics().size(), before);
  EXPECT_EQ(f.h.prefs().GetString(s.MY_KEY, ""), stored);
  EXPECT_FALSE(f.h.log().Contains(std::string(c.logPrefix) + s.items[1].itemName));
}

// The object's name becomes the test's name, which GoogleTest allows only letters, digits and
// underscores and requires to be unique. A nested path with a slash could not be used here.
INSTANTIATE_TEST_SUITE_P(
    Shops, ShopEvents,
    ::testing::Values(
        ShopEventCase{Scenes::HouseShop, ShopPaths::kHouseShop, "universal_skin_click", "houses", "家：", 1.5f},
        ShopEventCase{Scenes::CarShop, ShopPaths::kCarShop, "universal_skin_click", "cars", "车辆：", 1.5f},
        ShopEventCase{Scenes::PlaneShop, ShopPaths::kPlaneShop, "self_investment", "planes", "飞机名字：", 1.5f},
        ShopEventCase{Scenes::BoatShop, ShopPaths::kBoatShop, "self_investment", "boats", "船名字：", 1.5f},
        ShopEventCase{Scenes::CharShop, ShopPaths::kCharShop, "universal_skin_click", "avatars", "角色名称：", 1.5f},
        ShopEventCase{Scenes::PcShop, ShopPaths::kPcShop, "self_computer", "unlock_computer", "设备名字：", 1.5f,
                      "解锁"},
        ShopEventCase{Scenes::CityView, CityPaths::kRealEstateShop, "self_investment", "real estate", "楼房名字：",
                      5.0f},
        ShopEventCase{Scenes::BlingShop, ShopPaths::kBlingShop, "universal_skin_click", "bling", "配饰：", 1.5f}),
    [](const auto& info) { return std::string(info.param.object); });

// ---- what sets the shops apart ----

struct ShopRuleCase {
  Scenes scene;
  const char* object;
  const char* ownedCaption;  // shown on a bought item
  bool ownedEnabled;         // the jewellery shop does not re-select
  bool baseBuy;              // the purchase vibrates and refreshes the weekly income
  bool buySound;             // the computer shop unlocks silently
  Scenes back;               // where GoBack leads
  float settle = 1.5f;
};

class ShopRules : public ::testing::TestWithParam<ShopRuleCase> {};

// Counts the purchase's vibration by its exact strength, sharpness and length, since other presses
// vibrate too. The floats are compared for equality, so a change to any of the three values in the
// game must be repeated here. The count covers the whole session; callers compare two readings.
int BuyVibrations(GameHarness& h) {
  int n = 0;
  for (const auto& p : h.haptics().played)
    n += p.continuous && p.intensity == 0.6f && p.sharpness == 0.1f && p.duration == 0.75f ? 1 : 0;
  return n;
}

// Looks up which clip the manager holds for the purchase sound and counts its plays so far. Inst
// is dereferenced without a test, so callers assert it first.
int BuySounds(GameHarness& h) {
  std::string clip;
  for (const auto& entry : AudioSourceManager::Inst->audioSource)
    if (entry.audioname == AUDIONAME::BUY_BTN_REV && entry.audioSoure && entry.audioSoure->clip)
      clip = entry.audioSoure->clip->name;
  // Without a clip name the count could stay unchanged, and the computer shop's "no sound" case
  // would pass for the wrong reason. It is an EXPECT because GoogleTest's ASSERT macros need a
  // function returning void.
  EXPECT_FALSE(clip.empty());
  const auto& p = h.audio().played();
  return static_cast<int>(std::count_if(p.begin(), p.end(), [&](const auto& x) { return x.clip == clip; }));
}

// Follows one visit from purchase to exit. Vibrations and sounds are taken as differences around
// the click, so what booting and browsing played does not count.
TEST_P(ShopRules, APurchaseTheOwnedCaptionAndTheWayBack) {
  const ShopRuleCase& c = GetParam();
  ShopFixture f;
  ShopScript& s = f.Open(c.scene, c.object, 1'000'000'000'000, 30, c.settle);
  ASSERT_NE(AudioSourceManager::Inst, nullptr);
  s.NextPlane(1);
  const int vibrations = BuyVibrations(f.h), sounds = BuySounds(f.h);
  ASSERT_TRUE(f.h.Click(ShopPaths::kBuy));
  EXPECT_EQ(BuyVibrations(f.h), vibrations + (c.baseBuy ? 1 : 0));
  EXPECT_EQ(BuySounds(f.h), sounds + (c.buySound ? 1 : 0));
  // Browsing away and back shows the bought item with the kind's owned caption.
  s.NextPlane(1);
  s.NextPlane(-1);
  EXPECT_EQ(f.Caption(), c.ownedCaption);
  EXPECT_EQ(f.Enabled(), c.ownedEnabled);
  EXPECT_EQ(s.priceText->text, "");
  // Back: the leaving interstitial, the click, then the kind's scene.
  const size_t ads = f.h.publisher().openedAds.size();
  const int clicks = f.h.haptics().Count(HapticPattern::MediumImpact);
  ASSERT_TRUE(f.h.Click(ShopPaths::kBack));
  ASSERT_GT(f.h.publisher().openedAds.size(), ads);
  EXPECT_EQ(f.h.publisher().openedAds[ads], "game_out");
  EXPECT_GE(f.h.haptics().Count(HapticPattern::MediumImpact), clicks + 1);
  f.h.Advance(1.2f);
  EXPECT_EQ(f.h.scene(), static_cast<int>(c.back));
}

// The jewellery row is the only one whose bought items leave the button disabled. The computer row
// is the only silent one, and planes, boats and lots are the ones with the vibration. The city row
// alone overrides the settle time.
INSTANTIATE_TEST_SUITE_P(
    Shops, ShopRules,
    ::testing::Values(
        ShopRuleCase{Scenes::HouseShop, ShopPaths::kHouseShop, "选择", true, false, true, Scenes::Home},
        ShopRuleCase{Scenes::CarShop, ShopPaths::kCarShop, "选择", true, false, true, Scenes::Home},
        ShopRuleCase{Scenes::PlaneShop, ShopPaths::kPlaneShop, "使用", true, true, true, Scenes::Gameplay},
        ShopRuleCase{Scenes::BoatShop, ShopPaths::kBoatShop, "选择", true, true, true, Scenes::Gameplay},
        ShopRuleCase{Scenes::CharShop, ShopPaths::kCharShop, "选择", true, false, true, Scenes::Home},
        ShopRuleCase{Scenes::PcShop, ShopPaths::kPcShop, "选择", true, false, false, Scenes::Gameplay},
        ShopRuleCase{Scenes::CityView, CityPaths::kRealEstateShop, "选择", true, true, true, Scenes::Gameplay, 5.0f},
        ShopRuleCase{Scenes::BlingShop, ShopPaths::kBlingShop, "已购买", false, true, true, Scenes::Home}),
    [](const auto& info) { return std::string(info.param.object); });

// On days 25, 50, 75 and 100 the desk offers the next trading machine a moment after it loads;
// a player who leaves for a shop before it shows must not find it over the shop.
TEST(ShopOffer, TheDesksMachineOfferStaysAtTheDesk) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 25);
  h.prefs().SetInt("weekday", 2);
  h.prefs().SetString("pc", "10000");
  h.prefs().SetString("longmoney", "50000");
  h.Boot();
  h.Advance(0.9f);  // the screen has faded in; the offer is not up yet
  // popUpOn is already set while the popup itself is still hidden. This is the moment under test:
  // leaving now must drop the pending offer and must not leave the flag blocking the shop.
  ASSERT_TRUE(h.ui().popUpOn);
  ASSERT_FALSE(h.ui().tradeUpgradePopup->activeInHierarchy());
  ASSERT_TRUE(h.Click(PersistentUiPaths::kCity));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::CityView); }, 3));
  // Five seconds serve two waits: twice the 2.5 s within which the offer appears at the desk
  // below, and long enough for the city's panel to come up so that its buy button can be clicked.
  h.Advance(5);
  EXPECT_FALSE(h.ui().tradeUpgradePopup->activeInHierarchy());
  // The shop's buttons answer.
  auto* shop = engine::GameObject::Find(CityPaths::kRealEstateShop)->GetComponent<ShopScript>();
  shop->NextPlane(1);
  ASSERT_TRUE(shop->buyButton->interactable());
  ASSERT_TRUE(h.Click(ShopPaths::kBuy));
  EXPECT_EQ(shop->buyText->text, "使用中");
  // Back at the desk the offer comes again.
  ASSERT_TRUE(h.Click(ShopPaths::kBack));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Gameplay); }, 3));
  h.Advance(2.5f);
  EXPECT_TRUE(h.ui().tradeUpgradePopup->activeInHierarchy());
}

// ---- the car index rule ----

TEST(ShopCar, TheStatusCharacterIsTheCatalogueIndex) {
  // Separates display position from status index, which coincide in the untouched list. With item
  // 0 pointing at character 3, buying it must turn "000000" into "000100" and store 3 as the
  // selection, while the price still comes from the shown item: 1000 - 800 = 200.
  ShopFixture f;
  CarShop& s = dynamic_cast<CarShop&>(f.Open(Scenes::CarShop, ShopPaths::kCarShop, 1000));
  // Display position 0 stands for status character 3.
  s.items[0].index = 3;
  s.boughtItems = "000000";
  // A step of 0 keeps the position but refreshes the shop from the index and string just changed.
  // It has to come after both assignments and before Buy().
  s.NextPlane(0);
  s.Buy();
  EXPECT_EQ(f.h.prefs().GetString("car"), "000100");
  EXPECT_EQ(f.h.prefs().GetInt("carselected", -1), 3);
  EXPECT_EQ(f.h.ui().longMoney, 200);  // the shown item's price, 800
}

// Unlike the house shop, no delta is added: each car's transform is itself the camera's place, and
// its turn about the y axis is taken over as well.
TEST(ShopCar, TheCameraTakesTheCarStopsPlaceAndTurn) {
  ShopFixture f;
  ShopScript& s = f.Open(Scenes::CarShop, ShopPaths::kCarShop, 100);
  s.NextPlane(2);
  f.h.Advance(0.6f);
  const engine::Vector3 want = s.itemTransforms[2]->position();
  EXPECT_NEAR(s.cameraScript->transform()->position().x, want.x, 1e-3f);
  EXPECT_NEAR(s.cameraScript->transform()->eulerAngles().y, s.itemTransforms[2]->eulerAngles().y, 0.05f);
}

// ---- the computers ----

struct PcCase {
  int level;
  bool unlockable;
};

class ShopPc : public ::testing::TestWithParam<PcCase> {};

// The day replaces money here: the cash label shows the player's level and the price label the
// level required. Day 49 refuses and day 50 accepts, and the 100 in cash is untouched either way.
TEST_P(ShopPc, AComputerUnlocksFreeOnItsDay) {
  ShopFixture f;
  ShopScript& s = f.Open(Scenes::PcShop, ShopPaths::kPcShop, 100, GetParam().level);
  EXPECT_EQ(s.myMoneyText->text, "关卡 " + std::to_string(GetParam().level));
  s.NextPlane(2);  // unlocks on day 50
  EXPECT_EQ(s.priceText->text, "关卡 50");
  EXPECT_EQ(f.Caption(), "解锁");
  EXPECT_EQ(f.Enabled(), GetParam().unlockable);
  // Clears earlier marks so that a mark found in slot 4 afterwards can only come from this Buy().
  f.h.ui().CleanNewPurchases();
  s.Buy();
  // The default stands for the starting state, with the first computer owned, in case a refused
  // press leaves the key unwritten. Unlocking computer 2 turns it into "10100".
  EXPECT_EQ(f.h.prefs().GetString("pc", "10000"), GetParam().unlockable ? "10100" : "10000");
  EXPECT_EQ(f.h.ui().longMoney, 100);
  const auto& marks = f.h.ui().GetNewPurchases();
  // The size is tested first, so a list too short to have slot 4 counts as unmarked and is not
  // read out of bounds.
  EXPECT_EQ(marks.size() > 4 && marks[4], GetParam().unlockable);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopPc, ::testing::Values(PcCase{49, false}, PcCase{50, true}));

// ---- the character shop ----

TEST(ShopChar, TheFirstChoiceOffersEveryCharacterAndGoesHome) {
  ShopFixture f;
  ShopScript& s = f.Open(Scenes::CharShop, ShopPaths::kCharShop, 100);
  auto& shop = dynamic_cast<CharShop&>(s);
  // The flag is raised after the shop has opened, so the panel still shows the ordinary prices
  // until the next step redraws it. NextPlane(5) does that and also lands on character 5.
  f.h.ui().isChoosingChar = true;
  shop.NextPlane(5);
  EXPECT_EQ(f.Caption(), "选择");
  EXPECT_EQ(s.priceText->text, "");
  EXPECT_TRUE(f.Enabled());
  s.Buy();
  EXPECT_EQ(f.h.prefs().GetString("char"), "10000100000");
  EXPECT_EQ(f.h.prefs().GetInt("charselected"), 5);
  EXPECT_EQ(f.h.prefs().GetInt("charChosen"), 1);
  EXPECT_FALSE(f.h.ui().isChoosingChar);
  EXPECT_EQ(f.h.ui().longMoney, 100);
  // Browsing is locked once the choice is made, so the shown character stays put while its
  // animation plays and the shop waits to leave.
  for (auto& b : shop.nextPrevButtons) EXPECT_FALSE(b->interactable());
  f.h.Frames(2);
  EXPECT_EQ(shop.charAnimators[5]->currentState(), "Excited");
  // The shop must still be open 1.3 s after the choice and home must be reached by 2.3 s, so the
  // departure is delayed on purpose and falls between the two.
  f.h.Advance(1.3f);
  EXPECT_EQ(f.h.scene(), static_cast<int>(Scenes::CharShop));
  f.h.Advance(1.0f);
  EXPECT_EQ(f.h.scene(), static_cast<int>(Scenes::Home));
}

// One short of the price, and isChoosingChar is left alone, so character 1 is priced and refused
// and the note of the first choice stays hidden.
TEST(ShopChar, OutsideTheChoiceCharactersAreBought) {
  ShopFixture f;
  ShopScript& s = f.Open(Scenes::CharShop, ShopPaths::kCharShop, 499);
  s.NextPlane(1);
  EXPECT_EQ(s.priceText->text, "$500");
  EXPECT_FALSE(f.Enabled());
  EXPECT_EQ(dynamic_cast<CharShop&>(s).avatarNote->activeSelf(), false);
}

// Characters 0 and 2 are owned. The three log lines give the key, the value written and the value
// read back, and the chosen character plays its animation here too, without the first choice.
TEST(ShopChar, SelectingAnOwnedCharacterLogsTheKeyTheIndexAndWhatWasStored) {
  ShopFixture f;
  f.h.prefs().SetString("char", "10100000000");
  ShopScript& s = f.Open(Scenes::CharShop, ShopPaths::kCharShop, 100);
  s.NextPlane(2);
  ASSERT_EQ(f.Caption(), "选择");
  s.Buy();
  EXPECT_EQ(f.h.prefs().GetInt("charselected", -1), 2);
  EXPECT_TRUE(f.h.log().Contains("储存名称：charselected"));
  EXPECT_TRUE(f.h.log().Contains("储存数据：2"));
  EXPECT_TRUE(f.h.log().Contains("结果：2"));
  f.h.Frames(2);
  EXPECT_EQ(dynamic_cast<CharShop&>(s).charAnimators[2]->currentState(), "Excited");
}

// ---- real estate ----

TEST(ShopRealEstate, TheFlyInThenThePanel) {
  ShopFixture f;
  // The scene has started a few frames before this.
  ShopScript& s = f.Open(Scenes::CityView, CityPaths::kRealEstateShop, 100, 30, 0.7f);
  auto& shop = dynamic_cast<RealEstateShop&>(s);
  ASSERT_FALSE(shop.uiToBeHidden.empty());
  EXPECT_FALSE(shop.uiToBeHidden[0]->activeSelf());
  const engine::Vector3 high = s.cameraScript->transform()->position();
  // The scene starts about half a second after it is selected, so the test's clock runs ahead of
  // the scene's. The waits of 0.7, 0.5, 3.1, 0.4 and 0.5 s put the checks at roughly 0.2, 0.7,
  // 3.8, 4.2 and 4.7 s of the scene, on either side of the panel's 4 s and past the end of the
  // flight at 4.5 s.
  f.h.Advance(0.5f);
  EXPECT_NEAR(s.cameraScript->transform()->position().y, high.y, 1e-4f);  // waits before flying
  f.h.Advance(3.1f);                                                      // 3.8 s in: flying, the panel still hidden
  EXPECT_FALSE(shop.uiToBeHidden[0]->activeSelf());
  f.h.Advance(0.4f);  // the panel shows 4 s in
  EXPECT_TRUE(shop.uiToBeHidden[0]->activeSelf());
  f.h.Advance(0.5f);  // the fly-in ends 4.5 s in
  EXPECT_NEAR(s.cameraScript->transform()->position().z, s.itemTransforms[0]->position().z, 1e-3f);
}

TEST(ShopRealEstate, BuyingALotSwapsTheBillboardAndRaisesDustOnce) {
  // Declared outside the block so that the store outlives the first game, which is destroyed
  // before the second one boots from it.
  std::string stored;
  {
    ShopFixture f;
    ShopScript& s = f.Open(Scenes::CityView, CityPaths::kRealEstateShop, 20000, 30, 5);
    auto& shop = dynamic_cast<RealEstateShop&>(s);
    s.NextPlane(1);
    EXPECT_TRUE(shop.billboards[1]->activeSelf());
    EXPECT_FALSE(shop.buildings[1]->activeSelf());
    EXPECT_EQ(s.rentIncome->text, "租金收入: $1.8K/周");
    s.Buy();
    EXPECT_FALSE(shop.billboards[1]->activeSelf());
    EXPECT_TRUE(shop.buildings[1]->activeSelf());
    EXPECT_TRUE(shop.buildingDust->isPlaying());
    EXPECT_FALSE(shop.showSmoke);
    // The lot costs 15000 of the 20000. The weekly total of 1800 is the same rent the label above
    // shows as $1.8K.
    EXPECT_EQ(f.h.ui().longMoney, 5000);
    EXPECT_EQ(f.h.ui().dashboardManager->weeklyProfitAmount, 1800);
    const engine::Vector3 dust = shop.buildingDust->transform()->position();
    EXPECT_NEAR(dust.x, shop.billboards[1]->transform()->position().x, 1e-4f);
    // Selecting it afterwards raises no more dust.
    shop.buildingDust->Stop();
    s.Buy();
    shop.ActivateLots();
    EXPECT_FALSE(shop.buildingDust->isPlaying());
    stored = f.h.StoredPrefs();
  }
  ShopFixture again(stored);
  ShopScript& s = again.Open(Scenes::CityView, CityPaths::kRealEstateShop, 100, 30, 5);
  auto& shop = dynamic_cast<RealEstateShop&>(s);
  // In the new session the building comes from the stored string alone. Lot 2 keeps its billboard
  // as the unsold control, and the dust stays off because nothing was bought in this session.
  EXPECT_TRUE(shop.buildings[1]->activeSelf());
  EXPECT_FALSE(shop.billboards[1]->activeSelf());
  EXPECT_TRUE(shop.billboards[2]->activeSelf());
  EXPECT_FALSE(shop.buildingDust->isPlaying());
}

// ---- jewellery ----

TEST(ShopBling, CategoriesHaveTheirOwnStringsAndSelections) {
  // Each category keeps its own status string, and its selection lives under the string's key with
  // "使用中" appended. Buying ring 0 for 1000 must leave the watch string at "00000" and set slot 2
  // of the new purchases, the category's number.
  ShopFixture f;
  ShopScript& s = f.Open(Scenes::BlingShop, ShopPaths::kBlingShop, 5000);
  auto& shop = dynamic_cast<BlingShopUI&>(s);
  shop.ChangeBling(2);
  EXPECT_EQ(shop.myKey, "ring");
  EXPECT_EQ(s.nameText->text, Catalogue::Rings()[0].itemName);
  s.Buy();
  EXPECT_EQ(f.h.prefs().GetString("ring"), "10000");
  EXPECT_EQ(f.h.prefs().GetInt("ring使用中", -1), 0);
  EXPECT_EQ(f.h.prefs().GetString("watch"), "00000");
  EXPECT_EQ(f.h.ui().longMoney, 4000);
  EXPECT_TRUE(shop.soldTag->activeSelf());
  EXPECT_TRUE(f.h.ui().GetNewPurchases()[2]);
  // Back to the watches and to the ring again: shown as bought, not for sale.
  shop.ChangeBling(0);
  EXPECT_FALSE(shop.soldTag->activeSelf());
  EXPECT_EQ(f.Caption(), "购买");
  shop.ChangeBling(2);
  EXPECT_EQ(f.Caption(), "已购买");
  EXPECT_FALSE(f.Enabled());
  EXPECT_TRUE(shop.soldTag->activeSelf());
}

// The tab of the category shown is lit gold with a dark label; the others are plain.
TEST(ShopBling, TheShownCategorysTabIsLit) {
  ShopFixture f;
  ShopScript& s = f.Open(Scenes::BlingShop, ShopPaths::kBlingShop, 100);
  auto& shop = dynamic_cast<BlingShopUI&>(s);
  ASSERT_EQ(shop.categoryTabs.size(), shop.itemList.size());
  // The shop opens on category 0, so this order makes every call a real change and checks that the
  // tab lit before goes plain again. Tabs and itemList share one index, as the label check below
  // confirms.
  for (int shown : {2, 0, 3}) {
    shop.ChangeBling(shown);
    for (size_t i = 0; i < shop.categoryTabs.size(); ++i) {
      const bool lit = static_cast<int>(i) == shown;
      EXPECT_EQ(shop.categoryTabs[i]->color, lit ? UiKit::kGold : UiKit::kPanel) << shown << " " << i;
      auto* label = shop.categoryTabs[i]->gameObject()->GetComponentInChildren<engine::Text>();
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text, shop.itemList[i].name);
      EXPECT_EQ(label->color, lit ? UiKit::kDarkText : UiKit::kText) << shown << " " << i;
    }
  }
}

TEST(ShopBling, ChangingCategoryAndPressingOnAnOwnedPieceAreLogged) {
  ShopFixture f;
  // Only necklace 1 is owned, so after the change of category one step forward reaches it. Buy()
  // then selects it without a purchase: the 100 in cash is unchanged.
  f.h.prefs().SetString("necklace", "01000");
  ShopScript& s = f.Open(Scenes::BlingShop, ShopPaths::kBlingShop, 100);
  auto& shop = dynamic_cast<BlingShopUI&>(s);
  shop.ChangeBling(1);
  EXPECT_TRUE(f.h.log().Contains("Change Bling"));
  ASSERT_EQ(shop.myKey, "necklace");
  shop.NextItem(1);
  s.Buy();
  const std::string name = Catalogue::Necklaces()[1].itemName;
  EXPECT_TRUE(f.h.log().Contains("配饰：" + name));
  EXPECT_EQ(f.h.prefs().GetInt("necklace使用中", -1), 1);
  EXPECT_EQ(f.Caption(), "使用中");
  EXPECT_EQ(f.h.ui().longMoney, 100);
}

// The string "01101" owns rings 1, 2 and 4, but there are only two points. Owned rings fill the
// points in catalogue order without gaps, so ring 1 goes to point 0, ring 2 to point 1, and ring 4
// is left out.
TEST(ShopBling, AShelfShowsOwnedPiecesUntilItsPointsRunOut) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  h.prefs().SetString("ring", "01101");
  engine::GameObject* root = engine::GameObject::Create("ShelfTest");
  engine::World& world = h.engine().world();
  // The shelf needs its catalogue and its points before EndBuild. The pieces are expected directly
  // after that call, with no frame run in between, so anything assigned later would come too late.
  world.BeginBuild();
  auto* shelf = root->AddComponent<BlingShelf>();
  shelf->rings = Catalogue::Rings();
  for (int i = 0; i < 2; ++i)
    shelf->ringPoints.emplace_back(
        engine::GameObject::Create("RingPoint" + std::to_string(i), root->transform())->transform());
  world.EndBuild();
  ASSERT_EQ(shelf->ringPoints[0]->childCount(), 1);
  ASSERT_EQ(shelf->ringPoints[1]->childCount(), 1);
  // The piece is named after its catalogue index and not its place on the shelf, which is how the
  // test tells that the unowned ring 0 was skipped.
  EXPECT_EQ(shelf->ringPoints[0]->GetChild(0)->gameObject()->name, "Ring1");
  EXPECT_EQ(shelf->ringPoints[1]->GetChild(0)->gameObject()->name, "Ring2");
}

}  // namespace
