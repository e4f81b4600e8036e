// Numbers and times from the save: times past 2038 kept whole, rates, coins and cash finite and
// in range, anything else kept aside under "<key>.unusable" and reported, and no overflow from
// the largest values a save can hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/UIManager.h"
#include "game/possessions/BitcoinManager.h"
#include "game/possessions/BitcoinUpgradeManager.h"
#include "game/possessions/DashboardManager.h"
#include "game/possessions/Epoch.h"
#include "tests/support/GameHarness.h"

namespace {

using Scenes = UIManager::Scenes;
constexpr int64_t k2040 = 2208988800;  // 2040-01-01 00:00:00 UTC, past the 32-bit seconds

void Arrange(GameHarness& h, const std::string& rate, const std::string& coins) {
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 4);
  h.prefs().SetInt("btctutorial", 1);
  h.prefs().SetInt("mining", 1);
  h.prefs().SetString("btcRate", rate);
  h.prefs().SetString("btcAmount", coins);
}

void OpenMine(GameHarness& h) {
  h.Boot();
  h.Advance(0.6f);
  h.ui().SelectScene(Scenes::BitcoinMining);
  ASSERT_TRUE(h.RunUntil([&] { return BitcoinUpgradeManager::bitcoinUpgradeManager != nullptr; }, 3));
  h.Advance(0.6f);
}

// Three runs ten seconds apart in 2040: the mine has made ten seconds' more coins at each, not
// the full eight hours a clamped 32-bit time would make of every visit.
TEST(SavedTimes, After2038EachRunPaysOnlyTheTimeThatPassed) {
  std::string stored;
  {
    GameHarness h;
    h.clock().Set(k2040);
    Arrange(h, "2", "0");
    OpenMine(h);
    h.engine().SendQuit();
    stored = h.StoredPrefs();
  }
  EXPECT_NE(stored.find(std::to_string(k2040)), std::string::npos) << stored;
  for (int run = 1; run <= 3; ++run) {
    GameHarness h(stored);
    h.clock().Set(k2040 + 10 * run);
    OpenMine(h);
    ASSERT_NE(BitcoinManager::instance, nullptr);
    EXPECT_NEAR(BitcoinManager::instance->GetBitcoinEarned(), 2.0 * 10 * run / 3600, 1e-9) << "run " << run;
    h.engine().SendQuit();
    stored = h.StoredPrefs();
  }
}

TEST(SavedTimes, AnOlderSavesThirtyTwoBitTimeStillCounts) {
  GameHarness h;
  Arrange(h, "2", "0");
  h.prefs().SetInt("btcStartTime", static_cast<int32_t>(h.clock().NowUtcSeconds() - 3600));
  OpenMine(h);
  EXPECT_NEAR(BitcoinManager::instance->GetBitcoinEarned(), 2.0, 1e-9);
}

class SavedRate : public ::testing::TestWithParam<const char*> {};

// A rate the mine cannot have would wipe or drain the coins: the level's rate is used, the
// stored text kept aside and reported.
TEST_P(SavedRate, OutsideTheMinesRatesIsKeptAsideAndTheLevelsRateUsed) {
  GameHarness h;
  Arrange(h, GetParam(), "5");
  h.prefs().SetInt("btcStartTime", static_cast<int32_t>(h.clock().NowUtcSeconds() - 3600));
  OpenMine(h);
  BitcoinUpgradeManager& mine = *BitcoinUpgradeManager::bitcoinUpgradeManager;
  ASSERT_TRUE(mine.welcomeObject->activeSelf());
  mine.CollectBitcoins();
  EXPECT_NEAR(h.ui().myBTC, 5 + BitcoinManager::RateOfLevel(1), 1e-9);
  EXPECT_EQ(h.prefs().GetString("btcRate.unusable"), GetParam());
  EXPECT_EQ(h.prefs().GetString("btcRate"), "2");
  EXPECT_TRUE(h.log().Contains(std::string("saved mining rate \"") + GetParam())) << h.log().Text();
}

INSTANTIATE_TEST_SUITE_P(Rates, SavedRate, ::testing::Values("inf", "nan", "1e308", "-6", "-inf", "ten"),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct CashCase {
  std::string text;
  int64_t loaded;
  bool keptAside;
};

class SavedCash : public ::testing::TestWithParam<CashCase> {};

TEST_P(SavedCash, IsAWholeNumberOrKeptAside) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 4);
  h.prefs().SetString("longmoney", GetParam().text);
  h.Boot();
  h.Advance(0.6f);
  EXPECT_EQ(h.ui().longMoney, GetParam().loaded);
  EXPECT_EQ(h.prefs().HasKey("longmoney.unusable"), GetParam().keptAside);
  if (GetParam().keptAside) {
    EXPECT_EQ(h.prefs().GetString("longmoney.unusable"), GetParam().text);
    h.ui().SaveGameInfo();  // the next save writes the new cash; the original stays aside
    EXPECT_EQ(h.prefs().GetString("longmoney.unusable"), GetParam().text);
  }
}

INSTANTIATE_TEST_SUITE_P(Cash, SavedCash,
                         ::testing::Values(CashCase{"5000", 5000, false},
                                           CashCase{"9223372036854775807", INT64_MAX, false},
                                           CashCase{"1e309", 100, true}, CashCase{std::string(10000, '9'), 100, true},
                                           CashCase{"12.5", 100, true}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SavedCoins, AHugeOrNegativeBalanceIsKeptAside) {
  for (const char* coins : {"1e300", "-3"}) {
    GameHarness h;
    Arrange(h, "2", coins);
    h.Boot();
    h.Advance(0.6f);
    EXPECT_EQ(h.ui().myBTC, 0) << coins;
    EXPECT_EQ(h.prefs().GetString("btcAmount.unusable"), coins);
  }
}

// The largest values a loadable save can hold: net worth stops at the end of the range, the
// computer in use at the largest int still shows the desk.
TEST(SavedExtremes, NetWorthAtTheSaturatedCashAndTheLargestComputerIndex) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 4);
  h.prefs().SetString("longmoney", std::to_string(INT64_MAX));
  h.prefs().SetString("house", "111111");
  h.prefs().SetString("btcAmount", "1000000");
  h.prefs().SetInt("pcselected", std::numeric_limits<int32_t>::max());
  h.prefs().SetInt("btcPriceUplift", std::numeric_limits<int32_t>::max());
  h.Boot();
  h.Advance(1.0f);
  DashboardManager* d = engine::FindObjectOfType<DashboardManager>(true);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetTotalValueOfItems(), INT64_MAX);
  h.ui().SelectScene(Scenes::BitcoinMining);
  ASSERT_TRUE(h.RunUntil([&] { return BitcoinUpgradeManager::bitcoinUpgradeManager != nullptr; }, 3));
  h.Advance(0.6f);
  BitcoinUpgradeManager::bitcoinUpgradeManager->RewardedSuccess();
  EXPECT_GT(BitcoinUpgradeManager::bitcoinUpgradeManager->CalculateCashPrice(), 0);
}

}  // namespace
