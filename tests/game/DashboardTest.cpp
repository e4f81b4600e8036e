// The possession catalogue: default and padded status strings, net worth, weekly income, the
// upgrade marks, gifts, and the statistics panel.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/DashboardManager.h"
#include "game/possessions/StatItem.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/game/ShopShot.h"
#include "tests/support/GameHarness.h"

namespace {

using Type = DashboardManager::RentableItemType;

// A small catalogue: every list i has three items priced 10^(i+1) x (1, 2, 3) (list 8:
// 2 x 10^8 x (1, 2, 3)) with rent price / 10, under the key "k<i>".
std::vector<DashboardManager::ItemList> SmallCatalogue(int lists = 9) {
  std::vector<DashboardManager::ItemList> out;
  // Starts at 10 for list 0 and reaches 10^8 at list 7. Another factor of ten would make the third
  // item of list 8 cost 3 x 10^9, which does not fit in int32_t; hence the fixed 2 x 10^8, whose
  // third item costs 6 x 10^8. Asking for more than nine lists would overflow.
  int32_t unit = 10;
  for (int i = 0; i < lists; ++i, unit = i == 8 ? 200000000 : unit * 10) {
    DashboardManager::ItemList l;
    l.searchString = "k" + std::to_string(i);
    for (int k = 1; k <= 3; ++k) {
      Item it;
      it.itemName = l.searchString + "_" + std::to_string(k);
      it.price = unit * k;
      // Multiplied before dividing: in list 0 the rents are 1, 2 and 3.
      it.rent = unit * k / 10;
      // The prefab's name carries list and item, so "Gift4_2" tells the gift tests which item was
      // handed out.
      it.itemObject = engine::Prefab([](engine::Transform* p) { return engine::GameObject::Create("Gift", p); },
                                     "Gift" + std::to_string(i) + "_" + std::to_string(k));
      l.items.push_back(it);
    }
    out.push_back(l);
  }
  return out;
}

// Boots a day-2 game and works on its live DashboardManager. Tests that need round figures call
// UseSmall first; the others see the real catalogue.
class Dashboard : public ::testing::Test {
 protected:
  void SetUp() override {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 2);
    h.Boot();
    d = h.ui().dashboardManager.Get();
    // A fatal failure in SetUp keeps the test body from running, so tests may use d without
    // checking it.
    ASSERT_NE(d, nullptr);
  }
  // Swaps in the small catalogue with nothing owned, the given cash and no coins.
  void UseSmall(int64_t cash) {
    // The status strings must follow the lists: character n of a key's string is '1' when item n
    // is owned, so "000" means none of the three.
    d->itemList = SmallCatalogue();
    for (auto& l : d->itemList) h.prefs().SetString(l.searchString, "000");
    h.ui().longMoney = cash;
    // Coins count toward net worth, so they are cleared to leave the cash alone.
    h.ui().myBTC = 0;
  }
  GameHarness h;
  DashboardManager* d = nullptr;
};

// ---- default strings ----

TEST(DashboardStart, FirstStartOwnsTheFirstHouseAndCharacterOnly) {
  // No status string is stored before the boot, so what is read afterwards are the defaults the
  // start wrote.
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  for (const auto& list : Catalogue::Lists()) {
    // An empty list gets no key at all, rather than an empty string.
    if (list.items.empty()) {
      EXPECT_FALSE(h.prefs().HasKey(list.searchString)) << list.searchString;
      continue;
    }
    const bool firstOwned = list.searchString == "house" || list.searchString == "char";
    // One '0' for each item of the real list, so the expected length follows the catalogue when
    // items are added.
    std::string expected(list.items.size(), '0');
    if (firstOwned) expected[0] = '1';
    EXPECT_EQ(h.prefs().GetString(list.searchString), expected) << list.searchString;
  }
  // Written to storage, not only to memory.
  EXPECT_NE(h.StoredPrefs().find("\"realestate\""), std::string::npos);
}

// The string stored before the boot and the one expected after it.
struct PadCase {
  const char* stored;
  const char* after;
};

class DashboardPadding : public ::testing::TestWithParam<PadCase> {};

// The start fills a short string with '0' on the right, so owned items keep their positions: "01"
// becomes "010000". A string longer than the list is left as it is, not cut.
TEST_P(DashboardPadding, ShortStringsGrowLongOnesStay) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("car", GetParam().stored);
  h.Boot();
  EXPECT_EQ(h.prefs().GetString("car"), GetParam().after);
}

// Six cars in the catalogue.
INSTANTIATE_TEST_SUITE_P(Cases, DashboardPadding,
                         ::testing::Values(PadCase{"01", "010000"}, PadCase{"1", "100000"}, PadCase{"010101", "010101"},
                                           PadCase{"0100001111", "0100001111"}));

// Lists are addressed by index elsewhere, for example 0 to 2 for the kinds that pay rent, so a
// list that moves would change meaning without any error. Position 3 is empty but has to stay, or
// the later lists would shift.
TEST(DashboardStart, CatalogueListsStandAtTheirFixedPositions) {
  const auto lists = Catalogue::Lists();
  ASSERT_EQ(lists.size(), static_cast<size_t>(Catalogue::kListCount));
  EXPECT_EQ(lists[0].searchString, "realestate");
  EXPECT_EQ(lists[1].searchString, "boat");
  EXPECT_EQ(lists[2].searchString, "plane");
  EXPECT_TRUE(lists[3].items.empty());
  EXPECT_EQ(lists[4].searchString, "car");
  EXPECT_EQ(lists[8].searchString, "char");
  EXPECT_GE(lists[0].items.size(), 10u);
  EXPECT_EQ(lists[8].items.size(), 11u);
}

// ---- net worth ----

struct WorthCase {
  const char* name;
  std::vector<std::pair<int, const char*>> owned;  // list, status string
  int64_t cash;
  double coins;
  int64_t worth;
};

// Joins the booted fixture with a parameter, so the plain Dashboard tests and these cases share
// one setup.
class DashboardWorth : public Dashboard, public ::testing::WithParamInterface<WorthCase> {};

// Net worth is cash, plus the coins at 12000 each, plus the price of owned items from the third of
// a list on, with list 8 left out.
TEST_P(DashboardWorth, SumsOwnedItemsFromTheThirdOnCashAndCoins) {
  const WorthCase& c = GetParam();
  UseSmall(c.cash);
  h.ui().myBTC = c.coins;
  for (auto& [list, s] : c.owned) h.prefs().SetString("k" + std::to_string(list), s);
  EXPECT_EQ(d->GetTotalValueOfItems(), c.worth);
}

// ThirdItemCounts: list 4 has unit 10^5, so its third item adds 300000. BeyondTheListIsIgnored:
// the third item adds 30 and the four further characters have no item to price.
// CoinsTruncateTowardZero: 0.00001 x 12000 is 0.12, which becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DashboardWorth,
    ::testing::Values(WorthCase{"CashOnly", {}, 100, 0, 100},
                      WorthCase{"FirstTwoNeverCount", {{0, "110"}, {4, "110"}, {7, "110"}}, 100, 0, 100},
                      WorthCase{"ThirdItemCounts", {{4, "001"}}, 100, 0, 100 + 300000},
                      WorthCase{"ListEightIsLeftOut", {{8, "111"}}, 100, 0, 100},
                      WorthCase{"CoinsAtTwelveThousand", {}, 100, 0.5, 6100},
                      WorthCase{"CoinsTruncateTowardZero", {}, 100, 0.00001, 100},
                      WorthCase{"BeyondTheListIsIgnored", {{0, "0011111"}}, 100, 0, 100 + 30},
                      WorthCase{"OtherCharactersAreNotOwned", {{1, "00x"}, {2, "002"}}, 100, 0, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dashboard, PanelShowsNetWorthWithGroupsAndTwoDecimals) {
  UseSmall(100);
  h.ui().myBTC = 0.5;
  d->UpdateUI();
  // 100 in cash and half a coin at 12000.
  EXPECT_EQ(d->netValue, 6100);
  ASSERT_TRUE(d->netWorth);
  EXPECT_EQ(d->netWorth->text, "资产净值: 6,100.00");
}

struct GroupCase {
  int64_t value;
  const char* text;
};

class GroupedNumber : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupedNumber, Formats) { EXPECT_EQ(DashboardManager::GroupedWithDecimals(GetParam().value), GetParam().text); }

// INT64_MIN is the edge case: its magnitude does not fit in int64_t, so simply negating the value
// before grouping would overflow.
INSTANTIATE_TEST_SUITE_P(Cases, GroupedNumber,
                         ::testing::Values(GroupCase{0, "0.00"}, GroupCase{999, "999.00"}, GroupCase{1000, "1,000.00"},
                                           GroupCase{1234567, "1,234,567.00"}, GroupCase{-1234, "-1,234.00"},
                                           GroupCase{INT64_MIN, "-9,223,372,036,854,775,808.00"}));

// ---- weekly income and kind figures ----

struct RentCase {
  const char* name;
  std::vector<std::pair<int, const char*>> owned;
  int64_t weekly;
  const char* text;
};

// Same pairing of fixture and parameter as for net worth, now for the income of the week.
class DashboardRent : public Dashboard, public ::testing::WithParamInterface<RentCase> {};

// Only lists 0, 1 and 2 add to the income, and there the first two items count as well, unlike in
// net worth.
TEST_P(DashboardRent, OnlyRealEstateBoatsAndPlanesPay) {
  UseSmall(100);
  // Coins are present in every case to show that they add nothing to the weekly income.
  h.ui().myBTC = 3;
  for (auto& [list, s] : GetParam().owned) h.prefs().SetString("k" + std::to_string(list), s);
  d->UpdateUI();
  // The stored figure, the freshly asked one and the label have to agree after UpdateUI.
  EXPECT_EQ(d->weeklyProfitAmount, GetParam().weekly);
  EXPECT_EQ(d->GetWeeklyProfitAmount(), GetParam().weekly);
  EXPECT_EQ(d->weeklyProfit->text, GetParam().text);
}

// Rents: list 0 items 1, 2, 3; list 1 10, 20, 30; list 2 100, 200, 300; list 4 10000...
INSTANTIATE_TEST_SUITE_P(
    Cases, DashboardRent,
    ::testing::Values(RentCase{"Nothing", {}, 0, "周收入: 0"},
                      RentCase{"EveryItemOfTheKindCounts", {{0, "111"}}, 6, "周收入: 6"},
                      RentCase{"ThreeKindsAddUp", {{0, "100"}, {1, "010"}, {2, "001"}}, 321, "周收入: 321"},
                      RentCase{"CarsAndHousesPayNothing", {{4, "111"}, {5, "111"}, {3, "111"}}, 0, "周收入: 0"},
                      RentCase{"Abbreviated", {{2, "111"}, {1, "111"}}, 660, "周收入: 660"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dashboard, KindFiguresCountValueAndRent) {
  UseSmall(100);
  // The count goes by characters and finds three. Value and rent need an item, so the fourth
  // character adds nothing: 100 + 300 and 10 + 30.
  h.prefs().SetString("k1", "1011");  // longer than the list: counted, not valued
  EXPECT_EQ(d->GetAmountOfType(Type::Ship), 3);
  EXPECT_EQ(d->GetTotalValueOfType(Type::Ship), 100 + 300);
  EXPECT_EQ(d->GetRentValueOfType(Type::Ship), 10 + 30);
  // An empty status string must give zeros, with no character to read.
  h.prefs().SetString("k2", "");
  EXPECT_EQ(d->GetAmountOfType(Type::Plane), 0);
  EXPECT_EQ(d->GetTotalValueOfType(Type::Plane), 0);
  EXPECT_EQ(d->GetRentValueOfType(Type::Plane), 0);
}

// ---- marks ----

struct MarkCase {
  int list;
  int64_t cash;
  bool shown;
};

// Pairs a list and an amount of cash with the answer expected for that list; the pairs sit one
// below the price and exactly on it.
class DashboardMarks : public Dashboard, public ::testing::WithParamInterface<MarkCase> {};

// Affordable means cash at or above the price: in list 0, 9 is too little and 10 is enough. With
// the other lists fully owned, no other item can light a mark.
TEST_P(DashboardMarks, AnUnownedItemAtExactlyThePriceLightsTheMark) {
  UseSmall(GetParam().cash);
  // Only the cheapest item of the list is left to buy; every other list is fully owned.
  for (auto& l : d->itemList) h.prefs().SetString(l.searchString, "111");
  const int list = GetParam().list;
  // The leading '0' leaves the first item, the cheapest, as the one to buy.
  h.prefs().SetString("k" + std::to_string(list), "011");
  EXPECT_EQ(d->CheckAvailableUpgradeByType(list), GetParam().shown);
  d->CheckAvailableUpgrades();
  // Lists 0 to 2 share the real estate mark and lists from 4 on the shop mark, so a shown list
  // must light its own mark and leave the other dark.
  const bool realEstate = list <= 2 && GetParam().shown;
  const bool shop = list >= 4 && GetParam().shown;
  EXPECT_EQ(d->exclamationRealEstate->activeSelf(), realEstate);
  EXPECT_EQ(d->exclamationShop->activeSelf(), shop);
}

// Cheapest item of list i costs 10^(i+1). List 3 answers but lights neither mark.
INSTANTIATE_TEST_SUITE_P(Cases, DashboardMarks,
                         ::testing::Values(MarkCase{0, 9, false}, MarkCase{0, 10, true}, MarkCase{2, 999, false},
                                           MarkCase{2, 1000, true}, MarkCase{4, 99999, false},
                                           MarkCase{4, 100000, true}, MarkCase{8, 199999999, false},
                                           MarkCase{8, 200000000, true}, MarkCase{3, 10000, true}));

TEST_F(Dashboard, AnOwnedItemNeverLightsTheMark) {
  // With the largest possible cash, price can no longer be the reason for a dark mark; only
  // ownership can.
  UseSmall(INT64_MAX);
  for (auto& l : d->itemList) h.prefs().SetString(l.searchString, "111");
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(d->CheckAvailableUpgradeByType(i)) << i;
  // Indexes outside the catalogue answer false instead of reading past the lists.
  EXPECT_FALSE(d->CheckAvailableUpgradeByType(-1));
  EXPECT_FALSE(d->CheckAvailableUpgradeByType(99));
}

// A null pc leaves the string as the boot made it.
struct PcCase {
  int level;
  const char* pc;
  bool shown;
};

class DashboardPcMark : public Dashboard, public ::testing::WithParamInterface<PcCase> {};

// The level unlocks computers and the string tells which are already taken; the mark shows while
// the first runs ahead of the second.
TEST_P(DashboardPcMark, LitWhileAnUnlockedComputerIsStillLocked) {
  // Set on the running controller after the boot, so the check has to read the current level and
  // not one remembered from the start.
  h.ui().level = GetParam().level;
  if (GetParam().pc) h.prefs().SetString("pc", GetParam().pc);
  EXPECT_EQ(d->CheckAvailablePCUpgrade(), GetParam().shown);
  d->CheckAvailableUpgrades();
  EXPECT_EQ(d->exclamationPCUpgrade->activeSelf(), GetParam().shown);
}

// The answer changes at levels 25 and 50: "11000" is enough at 49 but not at 50. In "111" at level
// 400 the absent positions do not count as locked, whereas the written '0' in "11110" does.
INSTANTIATE_TEST_SUITE_P(Cases, DashboardPcMark,
                         ::testing::Values(PcCase{24, nullptr, false}, PcCase{25, nullptr, true},
                                           PcCase{25, "11000", false}, PcCase{49, "11000", false},
                                           PcCase{50, "11000", true}, PcCase{400, "11111", false},
                                           PcCase{400, "111", false}, PcCase{400, "11110", true}));

// ---- gifts ----

TEST_F(Dashboard, CarGiftGrantsTheFirstUnownedCar) {
  // With "101" the second car is the first one free, so the gift is Gift4_2 and the string becomes
  // "111".
  UseSmall(100);
  h.prefs().SetString("k4", "101");
  // Clears earlier marks, so a flag found afterwards comes from this gift.
  h.ui().CleanNewPurchases();
  DashboardManager::Template gift = d->GetCarGift();
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift.name(), "Gift4_2");
  EXPECT_EQ(h.prefs().GetString("k4"), "111");
  EXPECT_NE(h.StoredPrefs().find("\"k4\""), std::string::npos);  // flushed
  ASSERT_FALSE(h.ui().GetNewPurchases().empty());
  EXPECT_TRUE(h.ui().GetNewPurchases()[0]);
}

TEST_F(Dashboard, GiftsWhenEverythingIsOwnedGiveNothing) {
  UseSmall(100);
  for (auto& l : d->itemList) h.prefs().SetString(l.searchString, "111");
  h.prefs().SetString("k1", "1111");  // past the list's end does not count as a boat to give
  h.ui().CleanNewPurchases();
  // An empty Template converts to false, which is how callers learn that there was nothing to
  // give.
  EXPECT_FALSE(d->GetCarGift());
  EXPECT_FALSE(d->GetBoatGift());
  EXPECT_FALSE(d->GetGift());
  EXPECT_EQ(h.prefs().GetString("k4"), "111");
  EXPECT_EQ(h.prefs().GetString("k1"), "1111");
  // A gift that was not given must not be announced as a new purchase.
  for (bool b : h.ui().GetNewPurchases()) EXPECT_FALSE(b);
}

// List 6 is full, so the search goes on to list 7 and takes its third item. In the second round
// list 6 has an empty string and list 7 is full by now, so nothing is left.
TEST_F(Dashboard, GiftFallsThroughFromListSixToSeven) {
  UseSmall(100);
  h.prefs().SetString("k6", "111");
  h.prefs().SetString("k7", "110");
  DashboardManager::Template gift = d->GetGift();
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift.name(), "Gift7_3");
  EXPECT_EQ(h.prefs().GetString("k7"), "111");
  h.prefs().SetString("k6", "");  // an empty list is skipped
  EXPECT_FALSE(d->GetGift());
}

TEST_F(Dashboard, AGiftedBoatPaysRentAtOnce) {
  UseSmall(100);
  d->UpdateUI();
  EXPECT_EQ(d->weeklyProfitAmount, 0);
  ASSERT_TRUE(d->GetBoatGift());
  // UpdateUI is not called again here, so the gift itself has to refresh the income: the first
  // boat costs 100 and pays 10.
  EXPECT_EQ(d->weeklyProfitAmount, 10);
}

TEST_F(Dashboard, TheControllerHandsOnTheCarAndBoatGifts) {
  // Nothing is owned, so both gifts are the first item of their list.
  UseSmall(100);
  EXPECT_EQ(h.ui().ReturnCarGiftFromDashboard().name(), "Gift4_1");
  EXPECT_EQ(h.ui().ReturnBoatGiftFromDashboard().name(), "Gift1_1");
}

// ---- the panel ----

TEST_F(Dashboard, StatisticsPanelFadesInRisesAndFadesOut) {
  h.Advance(0.6f);
  ASSERT_TRUE(d->canvas);
  auto* rt = d->canvas->transform()->AsRect();
  // Taken before the panel is opened, since opening moves it 200 below this place and lets it rise
  // again.
  const engine::Vector2 rest = rt->anchoredPosition;
  h.ui().OpenStats();
  EXPECT_TRUE(h.ui().stats->activeSelf());
  // Checked straight after opening, with room for a first small step of the animation.
  EXPECT_NEAR(d->canvas->alpha, 0, 0.05f);
  EXPECT_NEAR(rt->anchoredPosition.y, rest.y - 200, 5);
  h.Advance(0.6f);
  EXPECT_NEAR(d->canvas->alpha, 1, 1e-4f);
  EXPECT_NEAR(rt->anchoredPosition.y, rest.y, 1e-3f);
  // Opening again mid-slide does not move its resting place.
  h.ui().OpenStats();
  // Puts the next opening in the middle of the slide. If the resting place were read again at that
  // moment, the panel would end lower after each reopening.
  h.Advance(0.1f);
  h.ui().OpenStats();
  h.Advance(0.6f);
  EXPECT_NEAR(rt->anchoredPosition.y, rest.y, 1e-3f);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kStatsClose));
  // The panel fades before it is switched off, so it needs this time to become inactive.
  h.Advance(0.3f);
  EXPECT_FALSE(h.ui().stats->activeSelf());
}

TEST(DashboardPanel, StatisticsRowsShowCountValueAndEarnings) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("realestate", "110000000000");  // 5000 + 15000, rent 600 + 1800
  h.prefs().SetString("btcAmount", "0.5");
  h.prefs().SetString("btcRate", "2.5");
  h.Boot();
  h.Advance(0.6f);
  h.ui().OpenStats();
  h.Frames(1);
  // Finds a cell by row and column name. A cell that is not there gives "<missing>", which shows
  // up as a readable mismatch instead of a null access.
  auto row = [&](const char* name, const char* cell) {
    engine::GameObject* go = engine::GameObject::Find(PersistentUiPaths::Under(name, cell));
    return go ? go->GetComponent<engine::Text>()->text : std::string("<missing>");
  };
  EXPECT_EQ(row(PersistentUiPaths::kStatRealEstate, PersistentUiPaths::kStatTitle), "房产");
  EXPECT_EQ(row(PersistentUiPaths::kStatRealEstate, PersistentUiPaths::kStatAmount), "2");
  EXPECT_EQ(row(PersistentUiPaths::kStatRealEstate, PersistentUiPaths::kStatValue), "$20K");
  EXPECT_EQ(row(PersistentUiPaths::kStatRealEstate, PersistentUiPaths::kStatEarnings), "$2.4K/周");
  EXPECT_EQ(row(PersistentUiPaths::kStatBitcoin, PersistentUiPaths::kStatAmount), "0.50");
  // Half a coin at 12000, the same rate net worth uses.
  EXPECT_EQ(row(PersistentUiPaths::kStatBitcoin, PersistentUiPaths::kStatValue), "$6K");
  EXPECT_EQ(row(PersistentUiPaths::kStatBitcoin, PersistentUiPaths::kStatEarnings), "$2.50/小时");
  // The house that a first start gives away; this save did not set any.
  EXPECT_EQ(row(PersistentUiPaths::kStatHouses, PersistentUiPaths::kStatAmount), "1");
}

// ---- the weekend ----

TEST(DashboardWeekend, TheWeekendCollectsTheRealRentOnce) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 12);
  // The rent window is expected after the boot with this weekday in the save.
  h.prefs().SetInt("weekday", 6);
  h.prefs().SetString("longmoney", "1000");
  h.prefs().SetString("realestate", "100000000000");  // rent 600
  h.prefs().SetString("boat", "10000");               // rent 1000
  h.Boot();
  h.Advance(2.5f);
  UIManager& ui = h.ui();
  ASSERT_TRUE(ui.rentWindow->activeSelf());
  // 600 from the lot and 1000 from the boat, shortened for display; the balance below has to grow
  // by the exact 1600.
  EXPECT_EQ(ui.rentCollectAmount->text, "$1.6K");
  const int64_t before = ui.longMoney;
  ASSERT_TRUE(h.Click(PersistentUiPaths::kRentCollect));
  // Calls the collecting method again after the press. The balance may rise only once, so this
  // second call must add nothing.
  ui.CollectWeeklyIncome();
  EXPECT_EQ(ui.longMoney, before + 1600);
}

}  // namespace

// ---- what the player sees ----

namespace {

// Reads real pixels, so it skips itself where no renderer exists. The tests create their own
// harness, which they fill before booting.
class DashboardScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  }
};

// Position of an object on screen, moved by the offset. An object that is not found gives a point
// outside the picture instead of a null access.
engine::Vector2 ScreenPoint(const std::string& path, engine::Vector2 offset = {}) {
  engine::GameObject* go = engine::GameObject::Find(path);
  if (!go) return {-1, -1};
  const engine::Vector3 p = go->transform()->position();
  return {p.x + offset.x, p.y + offset.y};
}

// Inside the red disc, left of the white "!".
constexpr engine::Vector2 kBesideMark{-14, 0};

TEST_F(DashboardScreenshot, MarksLightOnTheStartMenuWhenSomethingIsAffordable) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 12);
  h.prefs().SetString("longmoney", "5000");  // a lot for 5000, nothing for the computers
  h.Boot();
  h.Advance(1.2f);
  ASSERT_TRUE(h.Screenshot("stats_marks"));
  // The picture is read back from the file just saved, so the name here must match the one given
  // to Screenshot.
  ShopShot shot(std::string(FD_SCREENSHOT_DIR) + "/stats_marks.png");
  ASSERT_TRUE(shot.ok());
  // Compares with the mark's red and leaves some distance for blending at edges, so the exact
  // shade need not match.
  EXPECT_LT(
      Distance(shot.At(ScreenPoint(PersistentUiPaths::MarkOf(PersistentUiPaths::kInvest), kBesideMark)), 0xE74C3C), 60);
  EXPECT_LT(Distance(shot.At(ScreenPoint(PersistentUiPaths::MarkOf(PersistentUiPaths::kHome), kBesideMark)), 0xE74C3C),
            60);
  // No computer is waiting on day 12: no mark, the gold disc of the button shows through.
  EXPECT_FALSE(engine::GameObject::Find(PersistentUiPaths::MarkOf(PersistentUiPaths::kUpgrade))->activeSelf());
  // The reverse check at the same offset: this pixel must be clearly different from the red.
  EXPECT_GT(
      Distance(shot.At(ScreenPoint(PersistentUiPaths::MarkOf(PersistentUiPaths::kUpgrade), kBesideMark)), 0xE74C3C),
      60);
}

TEST_F(DashboardScreenshot, StatisticsPanel) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 40);
  h.prefs().SetString("longmoney", "1234567");
  h.prefs().SetString("btcAmount", "1.25");
  h.prefs().SetString("realestate", "111100000000");
  h.prefs().SetString("boat", "11000");
  h.prefs().SetString("car", "111000");
  h.Boot();
  h.Advance(0.8f);
  h.ui().OpenStats();
  // Lets the fade finish, because a half-transparent panel would mix its colours with the scene
  // behind.
  h.Advance(0.7f);
  ASSERT_TRUE(h.Screenshot("stats_panel"));
  ShopShot shot(std::string(FD_SCREENSHOT_DIR) + "/stats_panel.png");
  ASSERT_TRUE(shot.ok());
  // The rows stand on the panel in their lighter colour, clear of the text at their left edge.
  for (const char* row :
       {PersistentUiPaths::kStatRealEstate, PersistentUiPaths::kStatBoats, PersistentUiPaths::kStatHouses}) {
    engine::Vector2 p = ScreenPoint(row);
    // 445 to the left of the row's position, where the row's own background shows without text
    // over it.
    EXPECT_LT(Distance(shot.At({p.x - 445, p.y}), 0x3A4568), 40) << row;
  }
  // Adds up the rents of the four lots and two boats; the three cars in the save pay nothing.
  EXPECT_EQ(h.ui().dashboardManager->weeklyProfit->text, "周收入: 32.7K");
}

}  // namespace
