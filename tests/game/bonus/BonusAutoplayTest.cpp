// The bot plays each of these bonus days to its end and back to the desk: the levels that do
// not end when left alone (untangle, sort money) and the race, which starts from a line's button.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/autoplay/AutoPlayer.h"
#include "game/core/UIManager.h"
#include "tests/support/GameHarness.h"

namespace {

struct BotCase {
  int day;
  UIManager::Scenes scene;
  friend void PrintTo(const BotCase& c, std::ostream* os) { *os << "day " << c.day; }
};

class BonusAutoplay : public ::testing::TestWithParam<BotCase> {};

TEST_P(BonusAutoplay, BotFinishesTheBonusDay) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", GetParam().day);
  h.prefs().SetInt("weekday", 2);
  h.prefs().SetString("pc", "11111");
  h.prefs().SetString("longmoney", "100000");
  h.Boot();
  AutoPlayer bot(h.driver(), AutoplayStrategy::Careful);
  bool entered = false;
  for (int i = 0; i < 60 * 90 && bot.days().empty(); ++i) {
    bot.Frame();
    entered = entered || h.scene() == static_cast<int>(GetParam().scene);
  }
  EXPECT_TRUE(entered);
  ASSERT_FALSE(bot.days().empty()) << "stuck in scene " << h.scene() << ": " << bot.DescribeScreen();
  EXPECT_EQ(bot.days()[0].day, GetParam().day);
  EXPECT_EQ(h.ui().level, GetParam().day + 1);
}

INSTANTIATE_TEST_SUITE_P(Days, BonusAutoplay,
                         ::testing::Values(BotCase{10, UIManager::Scenes::UntangleGraph},
                                           BotCase{15, UIManager::Scenes::SortMoney},
                                           BotCase{20, UIManager::Scenes::GraphRace},
                                           BotCase{25, UIManager::Scenes::RotateGraph}));

}  // namespace
