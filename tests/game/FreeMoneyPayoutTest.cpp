// Taking the free money on the start menu must not cost the player the day's winnings.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/services/AdManager.h"
#include "tests/support/GameHarness.h"

namespace {

// Plays day 4 (bid and trade) with the same draws; returns the cash on the next start menu.
int64_t CashAfterDayFour(bool takeFreeMoney) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 4);
  h.prefs().SetString("longmoney", "1000");
  h.Boot();
  h.Advance(1.0f);
  h.ui().freeMoneyRewardAmount = 500;
  AdManager::instance->RewardedVideoAvailabilityChangedEvent(true);  // a rewarded ad has loaded
  if (takeFreeMoney) {
    EXPECT_TRUE(h.Click("UI-6/Start/GetFreeMoney"));
    h.Advance(1.0f);
    EXPECT_EQ(h.ui().longMoney, 1500);
  }
  // The bot plays the day through the desk and presses the result's continue button.
  AutoPlayer bot(h.driver(), AutoplayStrategy::Careful);
  for (int i = 0; i < 60 * 120 && bot.days().empty(); ++i) bot.Frame();
  EXPECT_EQ(bot.days().size(), 1u);
  EXPECT_TRUE(!bot.days().empty() && bot.days()[0].won);
  return bot.days().empty() ? 0 : bot.days()[0].cash;
}

TEST(FreeMoneyPayout, TheOfferTakenBeforePlayAddsToTheWonDaysPayout) {
  const int64_t without = CashAfterDayFour(false);
  const int64_t with = CashAfterDayFour(true);
  EXPECT_GT(without, 1000);
  // The stake came back with the day's profit; a bigger stake trades a little differently.
  EXPECT_GT(with, 1500);
  EXPECT_NEAR(static_cast<double>(with - without), 500.0, 50.0);
}

}  // namespace
