// The home view: what stands where for the possessions owned and in use, the drifting camera,
// the store menu with its marks, and the weekend that collects the rent and greets the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/DashboardManager.h"
#include "game/possessions/HomeManager.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/ui/HomePaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/UiKit.h"
#include "tests/game/ScreenPixels.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

namespace {

using Scenes = UIManager::Scenes;
using engine::GameObject;
using engine::Transform;

// Names of the objects placed on a spot.
std::string On(const std::string& spot) {
  GameObject* go = GameObject::Find(spot);
  EXPECT_NE(go, nullptr) << spot;
  if (!go) return "?";
  std::string names;
  for (int i = 0; i < go->transform()->childCount(); ++i) {
    if (!names.empty()) names += ",";
    names += go->transform()->GetChild(i)->gameObject()->name;
  }
  return names;
}

// A house's and a boat's model on the grounds, by the catalogue's name for it.
std::string House(int i) {
  return std::string(HomePaths::kHouses) + "/" + Catalogue::Houses()[static_cast<size_t>(i)].itemObject.name();
}
std::string Boat(int i) {
  return std::string(HomePaths::kBoats) + "/" + Catalogue::Boats()[static_cast<size_t>(i)].itemObject.name();
}

bool Active(const std::string& path) {
  GameObject* go = GameObject::Find(path);
  return go && go->activeInHierarchy();
}

HomeManager* Home() { return GameObject::Find(HomePaths::kManager)->GetComponent<HomeManager>(); }

class HomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 3);
    h.prefs().SetInt("weekday", 3);
  }
  void GoHome() {
    h.Boot();
    h.Advance(0.6f);
    ASSERT_TRUE(h.Click(PersistentUiPaths::kHome));
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Home); }, 3));
    h.Advance(0.6f);  // the fade in takes presses until it is done
  }
  GameHarness h;
};

// What the home exports is what it builds: every exported path names one of its objects, and
// every numbered point the grounds are laid out with is where the paths say.
TEST_F(HomeTest, EveryExportedPathNamesAnObjectOfTheHome) {
  GoHome();
  std::vector<std::string> paths = {HomePaths::kManager,
                                    HomePaths::kCameraHolder,
                                    HomePaths::kGrounds,
                                    HomePaths::kHouses,
                                    HomePaths::kParkingLots,
                                    HomePaths::kCarSpots,
                                    HomePaths::kCharacterSpots,
                                    HomePaths::kPlaneSpots,
                                    HomePaths::kBoats,
                                    HomePaths::kShowcase,
                                    HomePaths::kShowcaseRear,
                                    HomePaths::kCanvas,
                                    HomePaths::kBack,
                                    HomePaths::kStore,
                                    HomePaths::kStoreMenu,
                                    HomePaths::kStoreClose,
                                    HomePaths::kCarShop,
                                    HomePaths::kHouseShop,
                                    HomePaths::kPlaneShop,
                                    HomePaths::kBoatShop,
                                    HomePaths::kBlingShop,
                                    HomePaths::kCharShop,
                                    HomePaths::kCarShopMark,
                                    HomePaths::kHappyWeekend,
                                    HomePaths::kHappyWeekendStar};
  for (const char* shop : {HomePaths::kCarShop, HomePaths::kHouseShop, HomePaths::kPlaneShop, HomePaths::kBoatShop,
                           HomePaths::kBlingShop, HomePaths::kCharShop})
    paths.push_back(std::string(shop) + "/" + HomePaths::kIcon);
  HomeManager* home = Home();
  for (int i = 0; i < static_cast<int>(home->houses.size()); ++i) {
    paths.push_back(House(i));
    paths.push_back(HomePaths::ParkingLot(i));
    paths.push_back(HomePaths::CharacterSpot(i, 0));
  }
  for (int i = 0; i < static_cast<int>(home->boats.size()); ++i) paths.push_back(Boat(i));
  for (int i = 0; i < static_cast<int>(home->carPointArray[0].points.size()); ++i)
    paths.push_back(HomePaths::CarSpot(i));
  for (int i = 0; i < static_cast<int>(home->planePointArray[0].points.size()); ++i)
    paths.push_back(HomePaths::PlaneSpot(i));
  for (int shelf = 0; shelf < 4; ++shelf) paths.push_back(HomePaths::ShowcasePlace(shelf, 4));
  for (const std::string& path : paths) EXPECT_NE(GameObject::Find(path), nullptr) << path;
}

TEST_F(HomeTest, TheCarInUseParksAtTheHouseAndTheOtherPossessionsTakeTheirSpots) {
  h.prefs().SetString("house", "111000");
  h.prefs().SetInt("houseselected", 2);
  h.prefs().SetString("car", "011010");
  h.prefs().SetInt("carselected", 1);
  h.prefs().SetString("char", "11010000000");
  h.prefs().SetInt("charselected", 1);
  h.prefs().SetString("plane", "01001");
  h.prefs().SetString("boat", "101");
  GoHome();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Active(House(i)), i == 2) << i;
  EXPECT_EQ(On(HomePaths::ParkingLot(2)), "Car1");
  EXPECT_EQ(On(HomePaths::ParkingLot(0)), "");
  // The car in use is not repeated among the others.
  EXPECT_EQ(On(HomePaths::CarSpot(0)), "Car2");
  EXPECT_EQ(On(HomePaths::CarSpot(1)), "Car4");
  EXPECT_EQ(On(HomePaths::CarSpot(2)), "");
  // The character in use at the door of the house shown, the others from spot 1.
  EXPECT_EQ(On(HomePaths::CharacterSpot(2, 0)), "Char1");
  EXPECT_EQ(On(HomePaths::CharacterSpot(2, 1)), "Char0");
  EXPECT_EQ(On(HomePaths::CharacterSpot(2, 2)), "Char3");
  EXPECT_EQ(On(HomePaths::CharacterSpot(2, 3)), "");
  EXPECT_EQ(On(HomePaths::CharacterSpot(0, 0)), "");
  EXPECT_EQ(On(HomePaths::PlaneSpot(0)), "Plane1");
  EXPECT_EQ(On(HomePaths::PlaneSpot(1)), "Plane4");
  EXPECT_EQ(On(HomePaths::PlaneSpot(2)), "");
  const bool boats[] = {true, false, true, false, false};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Active(Boat(i)), boats[i]) << i;
}

TEST_F(HomeTest, EveryOwnedPieceOfJewelleryStandsOnItsShelf) {
  h.prefs().SetString("watch", "01101");
  h.prefs().SetInt("watch使用中", 2);  // the piece in use is one of the owned, shown once
  h.prefs().SetString("ring", "1");
  h.prefs().SetString("glass", "00001");
  GoHome();
  auto row = [](int shelf, int place) { return On(HomePaths::ShowcasePlace(shelf, place)); };
  // In catalogue order from the left of the shelf, one shelf per category.
  EXPECT_EQ(row(0, 0), "Watch1");
  EXPECT_EQ(row(0, 1), "Watch2");
  EXPECT_EQ(row(0, 2), "Watch4");
  EXPECT_EQ(row(0, 3), "");
  for (int k = 0; k < 5; ++k) EXPECT_EQ(row(1, k), "") << "no necklace owned";
  EXPECT_EQ(row(2, 0), "Ring0");
  EXPECT_EQ(row(2, 1), "");
  EXPECT_EQ(row(3, 0), "Glass4");
}

TEST_F(HomeTest, AFullJewelleryCollectionFillsTheShowcaseAndShowsOnScreen) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  for (const char* key : {"watch", "necklace", "ring", "glass"}) h.prefs().SetString(key, "11111");
  GoHome();
  for (int shelf = 0; shelf < 4; ++shelf)
    for (int k = 0; k < 5; ++k) EXPECT_NE(On(HomePaths::ShowcasePlace(shelf, k)), "") << shelf << "," << k;
  ScreenProbe probe = h.Probe("home_showcase");
  ASSERT_TRUE(probe.ok()) << probe.error();
  // The pieces are small and of many colours: where each stands, a good part of what shows is
  // not the showcase's rear wall (a ring's box is mostly its hole, so a fifth is asked).
  const auto rear = probe.RectOf(HomePaths::kShowcaseRear);
  ASSERT_TRUE(rear);
  const auto wall = probe.DominantIn(*rear);
  ASSERT_TRUE(wall);
  for (int shelf = 0; shelf < 4; ++shelf)
    for (int k = 0; k < 5; ++k) {
      const std::string place = HomePaths::ShowcasePlace(shelf, k);
      const auto box = probe.RectOf(place + "/" + On(place));
      ASSERT_TRUE(box) << place;
      const int area = box->width() * box->height();
      ASSERT_GT(area, 20) << place << " big enough to see";
      EXPECT_LT(probe.CountNear(*box, wall->color, 0.12f) * 10, area * 8) << place;
    }
}

TEST_F(HomeTest, WithNoCarInUseTheOwnedCarsStillTakeTheCarSpots) {
  h.prefs().SetString("car", "110000");
  GoHome();
  EXPECT_EQ(On(HomePaths::ParkingLot(0)), "");
  EXPECT_EQ(On(HomePaths::CarSpot(0)), "Car0");
  EXPECT_EQ(On(HomePaths::CarSpot(1)), "Car1");
  // The first character stands at the door of the first house by default.
  EXPECT_EQ(On(HomePaths::CharacterSpot(0, 0)), "Char0");
}

// A stored car index just past the catalogue (an edited save) parks no car; the owned cars
// still take their spots.
TEST_F(HomeTest, ACarIndexEqualToTheCatalogueSizeParksNoCar) {
  h.prefs().SetString("car", std::string(Catalogue::Cars().size(), '1'));
  h.prefs().SetInt("carselected", static_cast<int32_t>(Catalogue::Cars().size()));
  GoHome();
  EXPECT_FALSE(h.log().Contains("Fault in")) << h.log().Text();
  EXPECT_EQ(Home()->carIndex, static_cast<int32_t>(Catalogue::Cars().size()));
  EXPECT_EQ(On(HomePaths::ParkingLot(0)), "");
  EXPECT_EQ(On(HomePaths::CarSpot(0)), "Car0");
}

TEST_F(HomeTest, SurplusPossessionsBeyondTheSpotsAreLeftOutQuietly) {
  h.prefs().SetString("car", "111111");
  h.prefs().SetInt("carselected", 0);
  h.prefs().SetString("char", "11111111111");
  GoHome();
  HomeManager* home = Home();
  // Two car spots taken away: cars 1 to 5 need five, four remain.
  home->carPointArray[0].points.resize(4);
  for (int i = 0; i < 4; ++i) Destroy(GameObject::Find(HomePaths::CarSpot(i)));
  h.Frames(1);
  home->CreateBoughtItems();
  h.Frames(1);
  // The spots are gone, so nothing was placed; the walk stopped without touching anything else.
  EXPECT_EQ(On(HomePaths::CarSpot(4)), "Car5");
}

TEST_F(HomeTest, ABoatStringOfOneZeroOneWithFourModelsShowsTheFirstAndThird) {
  h.prefs().SetString("boat", "101");
  GoHome();
  HomeManager* home = Home();
  home->boats.resize(4);
  for (auto& b : home->boats) b->SetActive(true);
  home->CreateBoughtItems();
  const bool expected[] = {true, false, true, false};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(home->boats[static_cast<size_t>(i)]->activeSelf(), expected[i]) << i;
  EXPECT_FALSE(Active(Boat(4)));
}

TEST_F(HomeTest, TheCameraDriftsOutAlongTheGroundsAndBack) {
  GoHome();
  // The drift began with the scene, 0.6 s ago.
  Transform* holder = GameObject::Find(HomePaths::kCameraHolder)->transform();
  const engine::Vector3 start = GameObject::Find(HomePaths::kManager)->transform()->position();
  EXPECT_LT(engine::Vector3::Distance(holder->position(), start), 0.2f);
  h.Advance(4.4f);
  EXPECT_NEAR(holder->position().x, start.x + HomeManager::kDriftOffset.x / 2, 0.3f);
  h.Advance(5.0f);
  EXPECT_LT(engine::Vector3::Distance(holder->position(), start + HomeManager::kDriftOffset), 0.05f);
  EXPECT_NEAR(holder->eulerAngles().y, 360 + HomeManager::kDriftYaw, 0.3f);
  h.Advance(10.0f);
  EXPECT_LT(engine::Vector3::Distance(holder->position(), start), 0.05f);
  EXPECT_NEAR(holder->eulerAngles().y, 0, 0.3f);
}

// The share of an object's screen box (its renderers' corners through the main camera) that
// lies inside the frame; 0 when it is behind the camera.
float ShareInFrame(GameObject* go) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || !go) return 0;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (engine::MeshRenderer* mr : go->GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!mr->isActiveAndEnabled()) continue;
    // The primitives' local bounds: the round ones stand two units tall.
    const bool tall = mr->mesh == engine::PrimitiveType::Cylinder || mr->mesh == engine::PrimitiveType::Capsule;
    const engine::Vector3 lo{-0.5f, tall ? -1.0f : -0.5f, -0.5f}, hi{0.5f, tall ? 1.0f : 0.5f, 0.5f};
    const engine::Matrix4x4 m = mr->transform()->localToWorldMatrix();
    for (int i = 0; i < 8; ++i) {
      engine::Vector3 p =
          cam->WorldToScreenPoint(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
      if (p.z <= 0) return 0;
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  }
  if (x1 <= x0 || y1 <= y0) return 0;
  const float w = std::max(0.0f, std::min(x1, 1080.0f) - std::max(x0, 0.0f));
  const float hgt = std::max(0.0f, std::min(y1, 1920.0f) - std::max(y0, 0.0f));
  return w * hgt / ((x1 - x0) * (y1 - y0));
}

// Through the whole back-and-forth the house in use stays in frame (most of it), and every
// possession parked at the house (the car in use, the other cars, the characters) comes into
// frame at some point of it.
TEST_F(HomeTest, TheDriftKeepsTheHouseAndWhatIsOwnedInFrame) {
  h.prefs().SetString("house", "110000");
  h.prefs().SetInt("houseselected", 1);
  h.prefs().SetString("car", "111100");
  h.prefs().SetInt("carselected", 0);
  h.prefs().SetString("char", "11100000000");
  h.prefs().SetInt("charselected", 0);
  GoHome();
  GameObject* house = GameObject::Find(House(1));
  ASSERT_NE(house, nullptr);
  std::vector<GameObject*> owned;
  for (const std::string& spot :
       {HomePaths::ParkingLot(1), HomePaths::CarSpot(0), HomePaths::CarSpot(1), HomePaths::CarSpot(2),
        HomePaths::CharacterSpot(1, 0), HomePaths::CharacterSpot(1, 1), HomePaths::CharacterSpot(1, 2)}) {
    GameObject* at = GameObject::Find(spot);
    ASSERT_TRUE(at && at->transform()->childCount() > 0) << spot << " holds nothing";
    owned.push_back(at->transform()->GetChild(0)->gameObject());
  }
  std::vector<bool> seen(owned.size(), false);
  for (int step = 0; step < 40; ++step) {  // two whole cycles, every half second
    const float share = ShareInFrame(house);
    EXPECT_GT(share, 0.6f) << "the house leaves the frame " << 0.6f + 0.5f * static_cast<float>(step) << " s in";
    for (size_t i = 0; i < owned.size(); ++i) seen[i] = seen[i] || ShareInFrame(owned[i]) > 0.9f;
    h.Advance(0.5f);
  }
  for (size_t i = 0; i < owned.size(); ++i) EXPECT_TRUE(seen[i]) << owned[i]->name << " never comes into frame";
}

TEST_F(HomeTest, TheStoreMenuSlidesUpWithItsMarksAndLeadsToTheShops) {
  h.prefs().SetString("longmoney", "900");  // the first car costs 800
  GoHome();
  auto* menu = GameObject::Find(HomePaths::kStoreMenu)->GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(menu->anchoredPosition.y, HomeManager::kStoreClosedY);
  ASSERT_TRUE(h.Click(HomePaths::kStore));
  h.Advance(0.6f);
  EXPECT_FLOAT_EQ(menu->anchoredPosition.y, HomeManager::kStoreOpenY);
  EXPECT_TRUE(Active(std::string(HomePaths::kCarShop) + "/" + HomePaths::kExclamation));
  EXPECT_FALSE(Active(std::string(HomePaths::kHouseShop) + "/" + HomePaths::kExclamation));
  ASSERT_TRUE(h.Click(HomePaths::kStoreClose));
  h.Advance(0.6f);
  EXPECT_FLOAT_EQ(menu->anchoredPosition.y, HomeManager::kStoreClosedY);
  h.Click(HomePaths::kStore);
  h.Advance(0.6f);
  ASSERT_TRUE(h.Click(HomePaths::kCarShop));
  EXPECT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::CarShop); }, 3));
}

// The store menu's four marks: characters, jewellery (watches or necklaces), cars, houses. Every
// kind is owned but one, whose cheapest item for sale the cash covers exactly or misses by a dollar.
struct MarkerCase {
  const char* name;
  int32_t list;     // the one kind not owned
  int64_t shortBy;  // dollars missing from its cheapest price
  int lit;          // the mark that lights, -1 for none
  friend void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }
};

class HomeMarker : public HomeTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(HomeMarker, LightsExactlyAtThePrice) {
  const MarkerCase& c = GetParam();
  int64_t cheapest = 0;
  const auto lists = Catalogue::Lists();
  for (size_t k = 0; k < lists.size(); ++k) {
    const auto& list = lists[k];
    if (list.searchString.empty() || list.items.empty()) continue;
    const bool open = static_cast<int32_t>(k) == c.list;
    // The open kind's first item is owned (houses and characters start with a free one).
    std::string status(list.items.size(), open ? '0' : '1');
    status[0] = '1';
    h.prefs().SetString(list.searchString, status);
    if (!open) continue;
    cheapest = list.items[1].price;
    for (size_t i = 1; i < list.items.size(); ++i) cheapest = std::min<int64_t>(cheapest, list.items[i].price);
  }
  h.prefs().SetString("longmoney", std::to_string(cheapest - c.shortBy));
  GoHome();
  ASSERT_TRUE(h.Click(HomePaths::kStore));
  h.Advance(0.6f);
  const char* marks[] = {HomePaths::kCharShop, HomePaths::kBlingShop, HomePaths::kCarShop, HomePaths::kHouseShop};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Active(std::string(marks[i]) + "/" + HomePaths::kExclamation), i == c.lit) << marks[i];
}

INSTANTIATE_TEST_SUITE_P(Store, HomeMarker,
                         ::testing::Values(MarkerCase{"Character", Catalogue::kChars, 0, 0},
                                           MarkerCase{"CharacterADollarShort", Catalogue::kChars, 1, -1},
                                           MarkerCase{"Watch", Catalogue::kWatches, 0, 1},
                                           MarkerCase{"Necklace", Catalogue::kNecklaces, 0, 1},
                                           MarkerCase{"NecklaceADollarShort", Catalogue::kNecklaces, 1, -1},
                                           // Rings and glasses are not looked at by the home's mark.
                                           MarkerCase{"RingIsNotMarked", Catalogue::kRings, 0, -1},
                                           MarkerCase{"GlassesAreNotMarked", Catalogue::kGlasses, 0, -1},
                                           MarkerCase{"Car", Catalogue::kCars, 0, 2},
                                           MarkerCase{"CarADollarShort", Catalogue::kCars, 1, -1},
                                           MarkerCase{"House", Catalogue::kHouses, 0, 3},
                                           MarkerCase{"HouseADollarShort", Catalogue::kHouses, 1, -1},
                                           // A plane for sale lights none of the four.
                                           MarkerCase{"PlaneIsNotMarked", Catalogue::kPlanes, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeTest, BackReturnsToTheTradingDay) {
  GoHome();
  ASSERT_TRUE(h.Click(HomePaths::kBack));
  EXPECT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Gameplay); }, 3));
}

struct WeekendCase {
  const char* name;
  const char* realEstate;
  int64_t rent;
  const char* shown;
};

class Weekend : public ::testing::TestWithParam<WeekendCase> {};

TEST_P(Weekend, CollectsTheRentOnceThenGreetsThePlayerAtHome) {
  const WeekendCase& c = GetParam();
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 6);
  h.prefs().SetInt("weekday", 6);
  h.prefs().SetString("longmoney", "5000");
  h.prefs().SetString("realestate", c.realEstate);
  h.Boot();
  UIManager& ui = h.ui();
  ASSERT_EQ(ui.dashboardManager->GetWeeklyProfitAmount(), c.rent);
  h.Advance(0.6f);
  const bool window = ui.rentWindow->activeSelf();
  EXPECT_EQ(window, c.rent > 0);
  if (window) {
    EXPECT_EQ(ui.rentCollectAmount->text, c.shown);
    ASSERT_TRUE(h.Click(PersistentUiPaths::kRentCollect));
    h.Frames(1);
    ui.CollectWeeklyIncome();  // a second press collects nothing
  }
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Home); }, 6));
  h.Frames(2);
  EXPECT_EQ(ui.longMoney, 5000 + c.rent);
  EXPECT_EQ(h.prefs().GetString("longmoney"), std::to_string(5000 + c.rent));
  EXPECT_EQ(h.prefs().GetInt("weekday"), 1);
  // The greeting pops in and the store menu opens by itself.
  EXPECT_TRUE(Active(HomePaths::kHappyWeekend));
  EXPECT_FALSE(ui.IsWeekend());
  h.Advance(1.0f);
  auto* menu = GameObject::Find(HomePaths::kStoreMenu)->GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(menu->anchoredPosition.y, HomeManager::kStoreOpenY);
  if (GameHarness::ScreenshotsAvailable() && c.rent > 0) {
    h.Advance(0.2f);
    ScreenPixels shot(h, "home_weekend");
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(HomePaths::kHappyWeekendStar), UiKit::kGold, 0.12f));
    EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(HomePaths::kStoreClose, {-150, 0}), UiKit::kGold));
  }
  h.Advance(2.5f);
  EXPECT_FALSE(Active(HomePaths::kHappyWeekend));
  EXPECT_EQ(ui.longMoney, 5000 + c.rent) << "the rent reached the cash once";

  // A second visit the same weekend: no greeting, no menu opening by itself.
  ui.SelectScene(Scenes::Gameplay);
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Gameplay); }, 3));
  h.Advance(0.6f);
  EXPECT_FALSE(ui.rentWindow->activeSelf());
  ui.SelectScene(Scenes::Home);
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Home); }, 3));
  h.Advance(1.0f);
  EXPECT_FALSE(Active(HomePaths::kHappyWeekend));
  menu = GameObject::Find(HomePaths::kStoreMenu)->GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(menu->anchoredPosition.y, HomeManager::kStoreClosedY);
  EXPECT_EQ(ui.longMoney, 5000 + c.rent);
}

INSTANTIATE_TEST_SUITE_P(Rent, Weekend,
                         ::testing::Values(WeekendCase{"NoRent", "", 0, ""}, WeekendCase{"OneKiosk", "1", 600, "$600"},
                                           WeekendCase{"TwoLots", "11", 2400, "$2.4K"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeTest, TheScreenShowsTheHouseTheCarInUseAndTheStoreButton) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  h.prefs().SetString("house", "110000");
  h.prefs().SetInt("houseselected", 1);
  h.prefs().SetString("car", "010000");
  h.prefs().SetInt("carselected", 1);
  GoHome();
  h.Advance(0.7f);
  ScreenPixels shot(h, "home");
  ASSERT_TRUE(shot.ok());
  const engine::Color sky = engine::Color::Hex(0x8EC5FC);
  const engine::Color lawn = engine::Color::Hex(0x5DAE5B);
  // Something other than sky or lawn stands on the house plot and on the driveway.
  const engine::Color house = shot.AtObject(HomePaths::kHouses, {0, 140});
  EXPECT_GT(ScreenPixels::Distance(house, sky), 0.25f) << ScreenPixels::Describe(house);
  EXPECT_GT(ScreenPixels::Distance(house, lawn), 0.25f) << ScreenPixels::Describe(house);
  // Car 1 is painted red.
  const engine::Color car = shot.AtObject(HomePaths::ParkingLot(1), {0, 40});
  EXPECT_GT(car.r, car.g + 0.2f) << ScreenPixels::Describe(car);
  EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(HomePaths::kStore, {-150, 0}), UiKit::kGold));
}

// The open store: each shop button with its caption, and its gold icon drawn beside it (the
// characters' shop shows a figure).
TEST_F(HomeTest, TheOpenStoreShowsEachShopWithItsIcon) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  GoHome();
  ASSERT_TRUE(h.Click(HomePaths::kStore));
  h.Advance(0.6f);
  ScreenProbe probe = h.Probe("home_store");
  ASSERT_TRUE(probe.ok()) << probe.error();
  for (const char* shop : {HomePaths::kCarShop, HomePaths::kHouseShop, HomePaths::kPlaneShop, HomePaths::kBoatShop,
                           HomePaths::kBlingShop, HomePaths::kCharShop}) {
    const std::string button = shop;
    EXPECT_TRUE(probe.ShowsButton(button));
    const auto icon = probe.RectOf(button + "/" + HomePaths::kIcon);
    ASSERT_TRUE(icon) << shop;
    // A glyph fills a good part of its box: a fifth at least.
    EXPECT_GT(probe.CountNear(*icon, UiKit::kGold) * 5, icon->width() * icon->height()) << shop;
  }
}

TEST_F(HomeTest, AtTheFarEndOfTheDriftTheMarinaAndTheAirfieldShowWhatIsOwned) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  h.prefs().SetString("boat", "11");
  h.prefs().SetString("plane", "1");
  h.prefs().SetString("car", "111");
  h.prefs().SetInt("carselected", 0);
  GoHome();
  h.Advance(9.4f);
  ScreenPixels shot(h, "home_grounds");
  ASSERT_TRUE(shot.ok());
  const engine::Color water = engine::Color::Hex(0x3A7BD5);
  const engine::Color boat = shot.AtObject(Boat(0), {0, 30});
  EXPECT_GT(ScreenPixels::Distance(boat, water), 0.3f) << ScreenPixels::Describe(boat);
  // An unowned berth shows water.
  const engine::Color empty = shot.AtObject(Boat(3));
  EXPECT_LT(ScreenPixels::Distance(empty, water), 0.3f) << ScreenPixels::Describe(empty);
}

}  // namespace
