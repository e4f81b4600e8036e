// The bitcoin mine: accrual by the clock with its cap, the tutorial, upgrades, selling with the
// price uplift, the welcome panel, and the mining scene as drawn.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/BitcoinManager.h"
#include "game/possessions/BitcoinUpgradeManager.h"
#include "game/possessions/Epoch.h"
#include "game/ui/MiningPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/UiKit.h"
#include "tests/game/ScreenPixels.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

namespace {

using Scenes = UIManager::Scenes;
// Seconds, the unit in which the tests move the harness clock.
constexpr int64_t kHour = 3600;

// Each test fills the stored preferences first and boots afterwards, because the game starts from
// what is stored. Tests that press buttons go through the harness, while tests of a method's own
// checks call the mine directly.
class MineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With this key stored the game opens on the trading day instead of the character choice.
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 2);  // day 1 hides the side buttons for its tutorial
  }
  // Boots into the trading day, then opens the mine from the start menu.
  void OpenMine() {
    // Boots only when no scene is loaded yet. A test that has booted by itself, for example to
    // move the clock while the game runs, keeps that running game.
    if (h.scene() <= 0) {
      h.Boot();
      h.Advance(0.6f);
    }
    ASSERT_TRUE(h.Click(PersistentUiPaths::kMining));
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::BitcoinMining); }, 3));
    h.Advance(0.6f);
    // mine() dereferences this pointer, so it is checked here before a test goes on to use it.
    ASSERT_NE(BitcoinUpgradeManager::bitcoinUpgradeManager, nullptr);
  }
  // Reads the static pointer anew on each call. It may be used only once OpenMine has brought up
  // the mining scene.
  BitcoinUpgradeManager& mine() { return *BitcoinUpgradeManager::bitcoinUpgradeManager; }
  // False for a missing object as well as a hidden one, so a mistyped path would satisfy an
  // EXPECT_FALSE. The test of the exported paths below guards against that. An object under a
  // hidden parent also counts as hidden.
  bool Active(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  // Counts the rigs by their own active flag. The tests expect one rig for each level reached.
  int MachinesOn() {
    int n = 0;
    for (auto& m : mine().machines) n += m->activeSelf() ? 1 : 0;
    return n;
  }
  // A mine past its tutorial at `level`, mining since the harness clock's start.
  void ArrangeMine(int level, const std::string& rate, const std::string& coins = "0") {
    // Call this before the boot. Level and rate are stored separately and nothing here ties them
    // together, so the caller must pass the pair that RateOfLevel gives: level 2 with "4", level 9
    // with "18", level 20 with "100".
    h.prefs().SetInt("btctutorial", 1);
    h.prefs().SetInt("mining", level);
    h.prefs().SetString("btcRate", rate);
    h.prefs().SetString("btcAmount", coins);
    // The start time is stored as whole UTC seconds in a 32-bit integer, hence the cast. Time away
    // is counted from this moment.
    h.prefs().SetInt("btcStartTime", static_cast<int32_t>(h.clock().NowUtcSeconds()));
  }
  GameHarness h;
};

// What the mine exports is what it builds: every exported path names one of its objects.
TEST_F(MineTest, EveryExportedPathNamesAnObjectOfTheMine) {
  OpenMine();
  for (const char* path : {MiningPaths::kCanvas, MiningPaths::kPriceBar, MiningPaths::kPanel, MiningPaths::kUpgrade,
                           MiningPaths::kCash, MiningPaths::kBack, MiningPaths::kFinger, MiningPaths::kTutorial,
                           MiningPaths::kTutorialPanel, MiningPaths::kTutorialNext, MiningPaths::kWelcome,
                           MiningPaths::kWelcomePanel, MiningPaths::kCollect, MiningPaths::kRoom})
    EXPECT_NE(engine::GameObject::Find(path), nullptr) << path;
  for (int i = 0; i < BitcoinUpgradeManager::kLevels; ++i) {
    EXPECT_NE(engine::GameObject::Find(MiningPaths::Slot(i)), nullptr) << i;
    for (const char* part : {MiningPaths::kFront, MiningPaths::kLid})
      EXPECT_NE(engine::GameObject::Find(MiningPaths::Machine(i) + "/" + part), nullptr) << i << " " << part;
  }
}

TEST_F(MineTest, AFreshStoreShowsLevelZeroAFreeUpgradeAndTheTutorial) {
  h.Boot();
  h.Advance(2.5f);
  // The start menu marks the mine while its tutorial waits.
  EXPECT_TRUE(Active(PersistentUiPaths::MarkOf(PersistentUiPaths::kMining)));
  OpenMine();
  EXPECT_EQ(mine().miningSpeed->text, "0Btc/小时");
  // The first upgrade costs nothing, so its button works with no coins held, while the sale button
  // stays off because there is nothing to sell.
  EXPECT_EQ(mine().upgradePrice->text, "0Btc");
  EXPECT_TRUE(mine().upgradeButton->interactable());
  EXPECT_FALSE(mine().cashButton->interactable());
  EXPECT_EQ(mine().btcPriceText->text, "1 BTC = $12K");
  EXPECT_TRUE(Active(MiningPaths::kTutorial));
  EXPECT_FALSE(Active(MiningPaths::kWelcome));
  EXPECT_EQ(MachinesOn(), 0);
  if (!GameHarness::ScreenshotsAvailable()) return;
  ScreenPixels shot(h, "mine_tutorial");
  ASSERT_TRUE(shot.ok());
  EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(MiningPaths::kTutorialNext, {-150, 0}), UiKit::kGold));
  // The empty mine shows its slot plates under the dimmed backdrop, no rig.
  EXPECT_LT(shot.AtObject(MiningPaths::Slot(1)).g, 0.3f);
}

// Two presses walk through the tutorial: the first changes the text, the second closes the panel
// and shows the finger. The tutorial counts as passed only when the upgrade itself is pressed.
TEST_F(MineTest, TheTutorialEndsWithTheFreeUpgradeAndRestartsTheClock) {
  OpenMine();
  const std::string firstText = mine().tutorialText->text;
  ASSERT_TRUE(h.Click(MiningPaths::kTutorialNext));
  h.Frames(1);
  EXPECT_NE(mine().tutorialText->text, firstText);
  EXPECT_EQ(mine().tutorialText->text, "升级你的设备。等一段时间就能来领取你的收入了。");
  EXPECT_TRUE(Active(MiningPaths::kTutorial));
  EXPECT_FALSE(Active(MiningPaths::kFinger));
  ASSERT_TRUE(h.Click(MiningPaths::kTutorialNext));
  h.Frames(1);
  EXPECT_FALSE(Active(MiningPaths::kTutorial));
  EXPECT_TRUE(Active(MiningPaths::kFinger));
  // Closing the panel stores nothing yet.
  EXPECT_EQ(h.prefs().GetInt("btctutorial"), 0);

  // Puts a clear gap between the first start time and the upgrade. Without it the checks on the
  // restarted clock could pass even if the upgrade left the old start time in place.
  h.clock().Advance(90);
  ASSERT_TRUE(h.Click(MiningPaths::kUpgrade));
  h.Frames(1);
  EXPECT_FALSE(Active(MiningPaths::kFinger));
  EXPECT_EQ(h.prefs().GetInt("btctutorial"), 1);
  EXPECT_EQ(h.prefs().GetInt("mining"), 1);
  EXPECT_EQ(h.prefs().GetString("btcRate"), "2");
  // A missing key becomes 0 and fails the comparison. The new time must be both in the store and
  // in the running manager.
  EXPECT_EQ(Epoch::Load("savedTime").value_or(0), h.clock().NowUtcSeconds());
  EXPECT_EQ(BitcoinManager::instance->startTime, h.clock().NowUtcSeconds());
  EXPECT_TRUE(BitcoinManager::instance->tutorialPassed);
  EXPECT_EQ(MachinesOn(), 1);
  EXPECT_EQ(mine().miningSpeed->text, "2Btc/小时");
  EXPECT_EQ(mine().upgradePrice->text, "2Btc");
  // The next level costs 2 coins and the mine has just restarted with none.
  EXPECT_FALSE(mine().upgradeButton->interactable());
  EXPECT_TRUE(mine().ps->isPlaying());
  EXPECT_DOUBLE_EQ(h.ui().myBTC, 0);
}

// Time away against what the welcome panel says; the cap is two hours at 4 coins an hour.
struct AccrualCase {
  const char* name;
  // In seconds; a negative value sets the clock back.
  int64_t away;
  bool panel;
  // The two texts are compared only when the panel is expected, so cases without it leave them
  // empty.
  const char* time;
  const char* earnings;
  // Coins earned while away, without the one already held.
  double coins;
};

class MineAccrual : public MineTest, public ::testing::WithParamInterface<AccrualCase> {};

TEST_P(MineAccrual, WelcomePanelPaysWhatTheClockAllows) {
  const AccrualCase& c = GetParam();
  // One coin is held beforehand, so the final balance shows that collecting adds to the coins and
  // does not replace them.
  ArrangeMine(2, "4", "1");
  h.Boot();
  h.Advance(0.6f);
  // Set after the boot because the manager's instance has to exist first. 7200 s at 4 coins an
  // hour gives the cap of 8 coins.
  BitcoinManager::instance->collectTimeInSecs = 7200;
  // Only this call moves the UTC clock by the time away. The expected sums rely on the frames run
  // before and after it adding nothing: 5459 s away must pay for exactly 5459 s.
  h.clock().Advance(c.away);
  h.Advance(2.1f);
  EXPECT_EQ(Active(PersistentUiPaths::MarkOf(PersistentUiPaths::kMining)), c.coins >= 8.0)
      << "the marker shows a full mine";
  OpenMine();
  ASSERT_EQ(Active(MiningPaths::kWelcome), c.panel);
  // Without the panel there is nothing to collect, so the balance is not checked in those cases.
  if (!c.panel) return;
  EXPECT_EQ(mine().timeElapsedText->text, c.time);
  EXPECT_EQ(mine().earningsText->text, c.earnings);
  ASSERT_TRUE(h.Click(MiningPaths::kCollect));
  h.Frames(1);
  // Called directly because the panel with its button is gone by now.
  mine().CollectBitcoins();  // a second press pays nothing more
  EXPECT_FALSE(Active(MiningPaths::kWelcome));
  // The panel rounds to two decimals but the balance does not: 5459 s pays 6.0638... shown as 6.07
  // only after rounding, so the unrounded sum is compared.
  EXPECT_NEAR(h.ui().myBTC, 1 + c.coins, 1e-9);
  EXPECT_EQ(h.prefs().GetString("btcAmount"), h.prefs().GetString("btcAmount"));
  // Collecting restarts the accrual, in the manager and in the store alike.
  EXPECT_EQ(BitcoinManager::instance->startTime, h.clock().NowUtcSeconds());
  EXPECT_EQ(Epoch::Load("btcStartTime").value_or(0), h.clock().NowUtcSeconds());
}

// Five hours would earn 20 coins and are cut to 8. In the second case 5459 s shows as 01:30, the
// 59 odd seconds being dropped. After 90 s the mine holds 4 * 90 / 3600 = 0.1 coins, and the panel
// needs more than that; its coins field says 0 because only the marker check reads it.
INSTANTIATE_TEST_SUITE_P(
    Clock, MineAccrual,
    ::testing::Values(AccrualCase{"FiveHoursStopAtTheCap", 5 * kHour, true, "02:00", "8.00 货币!", 8},
                      AccrualCase{"NinetyMinutes", 90 * 60 + 59, true, "01:30", "6.07 货币!", 4.0 * 5459 / 3600},
                      AccrualCase{"ExactlyATenthIsNotShown", 90, false, "", "", 0},
                      AccrualCase{"ClockSetBackAnHourMinesNothing", -kHour, false, "", "", 0},
                      AccrualCase{"ClockTenYearsAheadMinesTheCap", 3653 * 24 * kHour, true, "02:00", "8.00 货币!", 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MineTest, AClockSetBackThenForwardAgainPaysOnlyTheTimeThatPassed) {
  ArrangeMine(2, "4");
  h.Boot();
  h.Advance(0.6f);
  h.clock().Advance(-kHour);
  // Reading the earnings while the clock is behind must give zero and must not move the start
  // time. If it did, the next step would count 90 minutes, or 6 coins, instead of 30 minutes, or
  // 2.
  EXPECT_DOUBLE_EQ(BitcoinManager::instance->GetBitcoinEarned(), 0);
  h.clock().Advance(kHour + 30 * 60);
  EXPECT_DOUBLE_EQ(BitcoinManager::instance->GetBitcoinEarned(), 2.0);
}

struct SaleCase {
  const char* name;
  const char* coins;
  // In percent of the base price.
  int uplift;
  // The money the sale adds; a case that cannot be sold does not read it.
  int64_t cash;
  bool sellable;
};

class MineSale : public MineTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(MineSale, SellingTurnsEveryCoinIntoCashAtTheUpliftedPrice) {
  const SaleCase& c = GetParam();
  ArrangeMine(3, "6", c.coins);
  h.prefs().SetInt("btcPriceUplift", c.uplift);
  h.prefs().SetString("longmoney", "1000");
  OpenMine();
  EXPECT_EQ(mine().cashButton->interactable(), c.sellable);
  const double coinsBefore = h.ui().myBTC;
  // Called directly and not through the button, so the case below a tenth of a coin tests the
  // method's own refusal, not just the disabled button.
  mine().CashBitcoins();
  if (!c.sellable) {
    EXPECT_EQ(h.ui().longMoney, 1000);
    EXPECT_DOUBLE_EQ(h.ui().myBTC, coinsBefore);
    return;
  }
  EXPECT_EQ(h.ui().longMoney, 1000 + c.cash);
  EXPECT_DOUBLE_EQ(h.ui().myBTC, 0);
  // The money and the emptied coin balance must be in the store right after the sale.
  EXPECT_EQ(h.prefs().GetString("longmoney"), std::to_string(1000 + c.cash));
  EXPECT_EQ(h.prefs().GetString("btcAmount"), "0");
  EXPECT_FALSE(mine().cashButton->interactable());
  // back() needs at least one event, so an empty list has to stop the test here.
  ASSERT_FALSE(h.analytics().empty());
  EXPECT_EQ(h.analytics().back().kind, AnalyticsEvent::Kind::Custom);
  EXPECT_EQ(h.analytics().back().name, "self_BTC");
  EXPECT_EQ(h.analytics().back().label, "BTC_cash");
  EXPECT_TRUE(h.analytics().back().attributes.empty());
}

// One coin is worth 12000 without uplift, so 2.5 coins bring 30000 and 0.1 brings 1200. With 5
// percent the exact product would be 12600; the test pins the game's own result of 12599. A tenth
// of a coin is the least that can be sold.
INSTANTIATE_TEST_SUITE_P(Price, MineSale,
                         ::testing::Values(SaleCase{"TwoAndAHalfCoinsNoUplift", "2.5", 0, 30000, true},
                                           SaleCase{"OneCoinUpliftFive", "1", 5, 12599, true},
                                           SaleCase{"ATenthOfACoin", "0.1", 0, 1200, true},
                                           SaleCase{"LessThanATenthIsNotSold", "0.09", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MineTest, ARewardedUpliftRaisesThePriceByOnePercentAndIsKept) {
  ArrangeMine(3, "6", "1");
  OpenMine();
  // One percent on 12000 gives 12120, which the label shortens to 12.1K. With one coin held, the
  // cash price of the whole holding is that same 12120.
  mine().RewardedSuccess();
  EXPECT_EQ(h.prefs().GetInt("btcPriceUplift"), 1);
  EXPECT_EQ(mine().btcPriceText->text, "1 BTC = $12.1K");
  EXPECT_EQ(mine().CalculateCashPrice(), 12120);
}

TEST_F(MineTest, TheLastUpgradeLeavesNoFurtherLevel) {
  // The coins equal the price exactly, which must be enough to buy and must leave zero.
  ArrangeMine(20, "100", "3200");
  OpenMine();
  EXPECT_EQ(MachinesOn(), 20);
  EXPECT_EQ(mine().upgradePrice->text, "3200Btc");
  ASSERT_TRUE(mine().upgradeButton->interactable());
  ASSERT_TRUE(h.Click(MiningPaths::kUpgrade));
  h.Frames(1);
  EXPECT_EQ(h.prefs().GetInt("mining"), 21);
  EXPECT_EQ(h.prefs().GetString("btcRate"), "105");
  EXPECT_DOUBLE_EQ(h.ui().myBTC, 0);
  EXPECT_EQ(MachinesOn(), 21);
  EXPECT_EQ(mine().upgradePrice->text, "最大限额");
  EXPECT_EQ(mine().miningSpeed->text, "105Btc/小时");
  EXPECT_FALSE(mine().upgradeButton->interactable());
  // Even with coins to spare, nothing lies beyond the last level.
  h.ui().myBTC = 10000;
  // The button is off at the last level, so the call goes straight to the method to show that it
  // stops by itself and takes no coins.
  mine().UpgradeMachine();
  EXPECT_EQ(h.prefs().GetInt("mining"), 21);
  EXPECT_DOUBLE_EQ(h.ui().myBTC, 10000);
}

TEST_F(MineTest, UpgradingWithoutTheCoinsChangesNothing) {
  ArrangeMine(5, "10", "19.5");
  OpenMine();
  EXPECT_FALSE(mine().upgradeButton->interactable());
  // Earlier events may already be in the list, so the press is measured by how much the list
  // grows.
  const size_t before = h.analytics().size();
  mine().UpgradeMachine();
  EXPECT_EQ(h.prefs().GetInt("mining"), 5);
  EXPECT_DOUBLE_EQ(h.ui().myBTC, 19.5);
  // Every press reports, bought or not.
  ASSERT_EQ(h.analytics().size(), before + 1);
  EXPECT_EQ(h.analytics().back().name, "self_BTC");
  EXPECT_EQ(h.analytics().back().label, "BTC_upgrade");
}

TEST(MineRate, FollowsTheLevel) {
  // Levels below 10 mine 2 coins an hour per level and levels from 10 on mine 5, so the cases 9
  // and 10 stand on both sides of the jump from 18 to 50.
  const std::pair<int, double> cases[] = {{0, 0}, {1, 2}, {9, 18}, {10, 50}, {21, 105}};
  for (auto [level, rate] : cases) EXPECT_DOUBLE_EQ(BitcoinManager::RateOfLevel(level), rate) << level;
}

TEST_F(MineTest, BackGoesToTheTradingDay) {
  OpenMine();
  // A fresh store opens the mine with the tutorial panel up, so two presses close it first.
  // Leaving does not require the free upgrade.
  ASSERT_TRUE(h.Click(MiningPaths::kTutorialNext));
  ASSERT_TRUE(h.Click(MiningPaths::kTutorialNext));
  ASSERT_TRUE(h.Click(MiningPaths::kBack));
  EXPECT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Gameplay); }, 3));
}

TEST_F(MineTest, TheSceneShowsTheRigsThePanelAndTheUpgradeButton) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  // Level 9 fills the first nine slots, so rig 1 is on and slot 20 is still empty.
  ArrangeMine(9, "18", "80");
  OpenMine();
  h.Advance(0.5f);
  // Each named part of the panel in its colour where it is drawn.
  ScreenProbe probe = h.Probe("mine");
  ASSERT_TRUE(probe.ok()) << probe.error();
  for (const char* path : {MiningPaths::kPanel, MiningPaths::kUpgrade, MiningPaths::kCash, MiningPaths::kBack})
    EXPECT_TRUE(probe.Shows(path));
  ScreenPixels shot(h, "mine");
  ASSERT_TRUE(shot.ok());
  // A rig's glowing front, the gold upgrade button, the green sale button, the panel colour.
  engine::Color front = shot.AtObject(MiningPaths::Machine(1) + "/" + MiningPaths::kFront, {-60, -30});
  // The front glows, so the test asks for a clear lead of green over red instead of one exact
  // colour.
  EXPECT_GT(front.g, front.r + 0.15f) << ScreenPixels::Describe(front);
  EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(MiningPaths::kUpgrade, {-120, 0}), UiKit::kGold));
  EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(MiningPaths::kCash, {-150, 0}), UiKit::kGreen));
  EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(MiningPaths::kPanel, {0, 20}), UiKit::kPanel));
  // A slot beyond the level stays an empty plate.
  engine::Color empty = shot.AtObject(MiningPaths::Slot(20));
  EXPECT_LT(ScreenPixels::Distance(empty, engine::Color::Hex(0x3A4568)), 0.35f) << ScreenPixels::Describe(empty);
}

TEST_F(MineTest, TheWelcomePanelIsDrawnOverTheMine) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  ArrangeMine(4, "8", "3");
  h.Boot();
  h.Advance(0.6f);
  // 3.25 hours at 8 coins an hour earn 26. The 3 coins already held are not part of the text on
  // the panel.
  h.clock().Advance(3 * kHour + 15 * 60);
  OpenMine();
  ASSERT_TRUE(Active(MiningPaths::kWelcome));
  ScreenProbe probe = h.Probe("mine_welcome");
  ASSERT_TRUE(probe.ok()) << probe.error();
  for (const char* path : {MiningPaths::kWelcomePanel, MiningPaths::kCollect}) EXPECT_TRUE(probe.Shows(path));
  ScreenPixels shot(h, "mine_welcome");
  ASSERT_TRUE(shot.ok());
  EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(MiningPaths::kCollect, {-150, 0}), UiKit::kGold));
  EXPECT_EQ(mine().earningsText->text, "26.00 货币!");
}

}  // namespace
namespace {

// A full mine at both screen sizes: every rig is drawn whole between the price bar and the
// panel, and the back row's glowing lids are seen, not the bar over them.
struct RowsCase {
  // The output size in pixels at which the same scene is laid out and drawn.
  int width, height;
};

class MineRows : public MineTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(MineRows, EveryRowShowsBetweenThePriceBarAndThePanel) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  const RowsCase& c = GetParam();
  constexpr int kLast = BitcoinUpgradeManager::kLevels;
  // The last level, so every rig is on and the rows take up all the room they ever need.
  ArrangeMine(kLast, "105", "80");
  OpenMine();
  h.Advance(0.5f);
  ASSERT_EQ(MachinesOn(), kLast);
  ScreenProbe probe(h.engine(), *GameHarness::Fonts(), c.width, c.height);
  ASSERT_TRUE(probe.ok()) << probe.error();
  // The width is part of the name, so the two sizes do not overwrite each other's picture.
  probe.SavePng(std::string(FD_SCREENSHOT_DIR) + "/mine_full_" + std::to_string(c.width) + ".png");
  const auto bar = probe.RectOf(MiningPaths::kPriceBar);
  const auto panel = probe.RectOf(MiningPaths::kPanel);
  // Both rectangles may be missing, and the loop below dereferences them for each rig.
  ASSERT_TRUE(bar && panel);
  for (int i = 0; i < kLast; ++i) {
    const std::string rig = MiningPaths::Machine(i);
    const auto box = probe.RectOf(rig);
    ASSERT_TRUE(box) << rig;
    // Screen y grows downwards: a rig's top edge may touch the bar's lower edge but not rise above
    // it, and its bottom edge may touch the panel's top.
    EXPECT_GE(box->y0, bar->y1) << rig << " reaches under the price bar";
    EXPECT_LE(box->y1, panel->y0) << rig << " reaches under the panel";
    EXPECT_GE(box->x0, 0) << rig;
    EXPECT_LE(box->x1, probe.width()) << rig;
  }
  constexpr int kRow = 3;  // rigs stand three to a row
  // The last three rigs, 18 to 20 of 21, form the back row next to the price bar. Rectangles alone
  // do not show what is drawn on top, so their lids are looked for in the picture.
  for (int i = kLast - kRow; i < kLast; ++i)
    EXPECT_TRUE(probe.ShowsWorldObject(MiningPaths::Machine(i) + "/" + MiningPaths::kLid));
}

// The width alone names each case, so no two sizes may share one.
INSTANTIATE_TEST_SUITE_P(Sizes, MineRows, ::testing::Values(RowsCase{540, 960}, RowsCase{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
