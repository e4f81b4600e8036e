#include <gtest/gtest.h>

#include "game/autoplay/AutoPlayer.h"
#include "tests/support/GameHarness.h"
#include "game/trading/GameManager.h"

namespace {

// Plays until `days` rows are recorded or the game time runs out.
bool PlayDays(AutoPlayer& bot, size_t days, float maxSeconds) {
  const int frames = static_cast<int>(maxSeconds * 60);
  for (int i = 0; i < frames && bot.days().size() < days; ++i) bot.Frame();
  return bot.days().size() >= days;
}

}  // namespace

TEST(AutoPlayer, WinsTheFirstDayThroughTheTutorial) {
  GameHarness h;
  h.Boot();
  AutoPlayer bot(h.driver(), AutoplayStrategy::Careful);
  ASSERT_TRUE(PlayDays(bot, 1, 300)) << "stuck in scene " << h.scene();
  EXPECT_EQ(bot.days()[0].day, 1);
  EXPECT_TRUE(bot.days()[0].won);
  EXPECT_EQ(h.ui().level, 2);
}
TEST(AutoPlayer, DebugTrace) {
  GameHarness h;
  h.Boot();
  AutoPlayer bot(h.driver(), AutoplayStrategy::Careful);
  int lastScene = -1, lastMenu = -1, lastState = -1;
  for (int i = 0; i < 60 * 400 && bot.days().size() < 6; ++i) {
    bot.Frame();
    int st = GameManager::instance ? (int)GameManager::instance->GetGameState() : -1;
    if (h.scene() != lastScene || (int)h.ui().menuSelect != lastMenu || st != lastState) {
      printf("t=%.1f scene=%d menu=%d state=%d level=%d cash=%ld wd=%d\n", i / 60.0, h.scene(), (int)h.ui().menuSelect, st, h.ui().level, (long)h.ui().longMoney, h.ui().weekDay);
      lastScene = h.scene(); lastMenu = (int)h.ui().menuSelect; lastState = st;
    }
  }
  for (auto& d : bot.days()) printf("day %d wd %d %s target %ld won %d cash %ld\n", d.day, d.weekday, d.station.c_str(), (long)d.target, d.won, (long)d.cash);
}
