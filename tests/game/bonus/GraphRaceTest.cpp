// The graph race on its bonus day (day 20): opening prices and the stake, choosing a line, the
// race to the right edge, the result and what is paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bonus/RaceGraphManager.h"
#include "game/bonus/RaceGraphUI.h"
#include "game/bonus/WindowGraphRace.h"
#include "game/core/UIManager.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/GraphRacePaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/game/bonus/BonusShot.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

constexpr int kRaceDay = 20;
constexpr const char* kContinue = BonusUiPaths::kContinue;

class GraphRace : public ::testing::Test {
 protected:
  // Day 20 with `cash`; `draws` are the next random draws (the three openings and their steps
  // come first, in line order).
  void Open(int64_t cash, std::vector<RandomSource::Draw> draws = {}) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", kRaceDay);
    h.prefs().SetInt("weekday", 2);
    h.prefs().SetString("pc", "11111");  // every machine owned: no upgrade offer in the way
    h.prefs().SetString("longmoney", std::to_string(cash));
    h.Boot();
    h.Advance(0.6f);
    h.random().Script(draws);
    ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
    h.Advance(1.2f);
    ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::GraphRace));
    manager = FindManager();
    ASSERT_TRUE(manager);
    ui = manager->ui.Get();
  }
  static RaceGraphManager* FindManager() {
    GameObject* go = GameObject::Find(GraphRacePaths::kManager);
    return go ? go->GetComponent<RaceGraphManager>() : nullptr;
  }
  std::string PriceText(int i) { return ui->priceTexts[static_cast<size_t>(i)]->text; }
  // Runs the race to its end menu. The scripted steps cover the race; what is left over is not
  // meant for the draws after it.
  bool RunRace() {
    const bool ended = h.RunUntil([&] { return ui->ended(); }, 60);
    h.random().ClearScript();
    if (ended) h.Advance(0.5f);
    return ended;
  }
  // Every step the same: each line climbs (or falls) by `step` per segment.
  static std::vector<RandomSource::Draw> Openings(int a, int b, int c, int step, int steps = 400) {
    std::vector<RandomSource::Draw> d{a, 0, b, 0, c, 0};
    for (int i = 0; i < steps; ++i) d.emplace_back(step);
    return d;
  }

  GameHarness h;
  RaceGraphManager* manager = nullptr;
  RaceGraphUI* ui = nullptr;
};

TEST(RaceCeiling, FollowsTheBonusRewardRule) {
  struct Case {
    int64_t cash;
    int32_t ceiling;
  };
  for (Case c : {Case{10'000, 2000}, Case{1'250'000, 250'000}, Case{80'000'000, 250'000}, Case{100, 20},
                 Case{40, RaceGraphManager::kMinCeiling}})
    EXPECT_EQ(RaceGraphManager::CeilingFor(c.cash), c.ceiling) << "cash " << c.cash;
}

TEST_F(GraphRace, OpeningPricesSetTheStakeAndTheUnits) {
  Open(10'000, Openings(200, 400, 600, 0, 0));
  h.Frames(3);
  EXPECT_EQ(manager->biddingAmount, 2000);
  EXPECT_EQ(manager->buyingPrices, (std::vector<int32_t>{200, 400, 600}));
  EXPECT_EQ(ui->investmentText->text, "投资金额: 400");
  EXPECT_EQ(PriceText(0), "2.00t");
  EXPECT_EQ(PriceText(1), "1.00t");
  EXPECT_EQ(PriceText(2), "0.67G");
  // Before a line is chosen every line has stopped after its two runs.
  h.Advance(1.0f);
  for (auto& g : manager->graphs) {
    EXPECT_FALSE(g->IsFlowing());
    EXPECT_EQ(g->runTimes, 0);
    EXPECT_EQ(g->valueList.size(), 2u);
  }
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kFinger)->activeInHierarchy());
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kStartMenu)->activeInHierarchy());
}

TEST_F(GraphRace, PricesStayInsideTheCeiling) {
  Open(10'000);  // the seeded generator draws the whole race
  ASSERT_TRUE(h.Click(GraphRacePaths::Invest(0)));
  ASSERT_TRUE(RunRace());
  for (auto& g : manager->graphs) {
    EXPECT_GE(g->valueList.front(), 10);
    EXPECT_LE(g->valueList.front(), 999);
    for (int32_t v : g->valueList) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 1990);
    }
    EXPECT_GT(g->valueList.size(), 10u);  // it ran to the right edge
  }
}

TEST_F(GraphRace, ChosenLineThatGainsWinsItsGain) {
  Open(1'000'000, Openings(500, 300, 700, 10));
  ASSERT_TRUE(h.Click(GraphRacePaths::Invest(0)));
  EXPECT_EQ(manager->selection, 0);
  EXPECT_EQ(manager->myBid, 500);
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kStartMenu)->activeInHierarchy());
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kFinger)->activeInHierarchy());
  // The other buttons grey out, the chosen one stays bright; a second choice changes nothing.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(ui->selectionButtons[static_cast<size_t>(i)]->interactable());
  EXPECT_EQ(ui->selectionButtons[0]->disabledAlpha, 1.0f);
  EXPECT_LT(ui->selectionButtons[1]->disabledAlpha, 1.0f);
  ui->StartSorting(2);
  EXPECT_EQ(manager->selection, 0);

  // Nothing runs in the first second; then all three lines race.
  h.Advance(0.9f);
  EXPECT_FALSE(manager->graphs[0]->IsFlowing());
  h.Advance(0.2f);
  for (auto& g : manager->graphs) EXPECT_TRUE(g->IsFlowing());

  // The end menu waits for the slowest line.
  ASSERT_TRUE(h.RunUntil([&] { return manager->finishedLineCount >= 1; }, 60));
  if (manager->finishedLineCount < 3) {
    EXPECT_FALSE(ui->ended());
    EXPECT_FALSE(GameObject::Find(BonusUiPaths::kEndMenu)->activeInHierarchy());
  }
  ASSERT_TRUE(RunRace());
  const int64_t gain = manager->finalValues[0] - 500;
  ASSERT_GT(gain, 0);
  EXPECT_EQ(ui->rewardMoney, gain);
  EXPECT_EQ(ui->levelResultText->text, "成功!");
  EXPECT_EQ(ui->rewardText->text, "收益");
  EXPECT_EQ(ui->rewardAmount->text, "$" + std::to_string(gain));
  EXPECT_EQ(ui->rewardAmount->color, Color::Hex(0x2ECC71));
  // End menu, banner and the ad box event at once.
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kEndMenu)->activeInHierarchy());
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kBanner)->activeInHierarchy());

  ASSERT_TRUE(h.Click(kContinue));
  h.Advance(3.5f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_EQ(h.ui().level, kRaceDay + 1);
  EXPECT_EQ(h.ui().longMoney, 1'000'000 + gain);
}

TEST_F(GraphRace, ChosenLineThatFallsLosesAndPaysNothing) {
  Open(1'000'000, Openings(500, 300, 700, -10));
  ASSERT_TRUE(h.Click(GraphRacePaths::Invest(2)));
  ASSERT_TRUE(RunRace());
  const int64_t result = manager->finalValues[2] - 700;
  ASSERT_LT(result, 0);
  EXPECT_EQ(ui->rewardMoney, result);
  EXPECT_EQ(ui->levelResultText->text, "下次好运!");
  EXPECT_EQ(ui->rewardText->text, "亏损");
  EXPECT_EQ(ui->rewardAmount->color, Color::Hex(0xE74C3C));
  EXPECT_FALSE(ui->button3x->activeSelf());
  ASSERT_TRUE(h.Click(kContinue));
  EXPECT_EQ(h.ui().bonusEarnings, 0);
  h.Advance(2.0f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_EQ(h.ui().level, kRaceDay + 1);
  EXPECT_EQ(h.ui().longMoney, 1'000'000);
}

TEST_F(GraphRace, LineEndingAtItsOpeningPriceLoses) {
  Open(1'000'000, Openings(500, 300, 700, 0));
  ASSERT_TRUE(h.Click(GraphRacePaths::Invest(0)));
  ASSERT_TRUE(RunRace());
  EXPECT_EQ(manager->finalValues[0], 500);
  EXPECT_EQ(ui->rewardMoney, 0);
  EXPECT_EQ(ui->levelResultText->text, "下次好运!");
  EXPECT_EQ(ui->rewardAmount->text, "$0");
}

TEST_F(GraphRace, ScreenshotsInPlayAndAtTheEnd) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  Open(10'000);
  h.Advance(0.5f);
  {
    BonusShot shot(h, "bonus_race_choose");
    ASSERT_TRUE(shot.ok());
    // Each invest button carries its line's colour.
    EXPECT_GT(shot.Share(GraphRacePaths::InvestStripe(0), Color::Hex(0xF5B841)), 0.6);
    EXPECT_GT(shot.Share(GraphRacePaths::InvestStripe(1), Color::Hex(0x3EC1F3)), 0.6);
    EXPECT_GT(shot.Share(GraphRacePaths::InvestStripe(2), Color::Hex(0xFF6FA5)), 0.6);
    EXPECT_GT(shot.Share(BonusUiPaths::kBanner, Color::Hex(0xF5B841)), 0.5);
  }
  ASSERT_TRUE(h.Click(GraphRacePaths::Invest(1)));
  h.Advance(5.0f);
  {
    BonusShot shot(h, "bonus_race_play");
    ASSERT_TRUE(shot.ok());
    // The board: its dark screen with the three coloured lines drawn on it.
    BonusShot::Region board{40, 180, 500, 640};
    EXPECT_GT(shot.Share(board, Color::Hex(0x1A2340), 0.03f), 0.3);  // the lanes
    EXPECT_GT(shot.Share(board, Color::Hex(0xF5B841), 0.1f), 0.002);
    EXPECT_GT(shot.Share(board, Color::Hex(0x3EC1F3), 0.1f), 0.002);
    EXPECT_GT(shot.Share(board, Color::Hex(0xFF6FA5), 0.1f), 0.002);
  }
  ASSERT_TRUE(RunRace());
  {
    BonusShot shot(h, "bonus_race_end");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(BonusUiPaths::kEndPanel, Color::Hex(0x2A3350), 0.05f), 0.4);
    const bool won = ui->rewardMoney > 0;
    EXPECT_GT(shot.Share(BonusUiPaths::kBanner, won ? Color::Hex(0xF5B841) : Color::Hex(0xF39C12)), 0.5);
    EXPECT_GT(shot.Share(BonusUiPaths::kContinue, Color::Hex(0x2A3350), 0.05f), 0.3);
  }
}

}  // namespace
