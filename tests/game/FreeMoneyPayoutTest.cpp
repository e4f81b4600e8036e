// Taking the free money on the start menu must not cost the player the day's winnings.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/UIManager.h"
#include "game/services/AdManager.h"
#include "game/ui/PersistentUiPaths.h"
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
    EXPECT_TRUE(h.Click(PersistentUiPaths::kGetFreeMoney));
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

// The offer pays once per day: it leaves the menu as it pays, stays away when the menu comes back
// and after a restart on the same day, and returns the next day.
TEST(FreeMoneyPayout, TheOfferPaysOncePerDay) {
  auto shown = [] {
    engine::GameObject* b = engine::GameObject::Find(PersistentUiPaths::kGetFreeMoney);
    return b && b->activeInHierarchy();
  };
  std::string stored;
  {
    GameHarness h;
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 3);
    h.prefs().SetString("longmoney", "1000");
    h.Boot();
    h.Advance(1.0f);
    h.ui().freeMoneyRewardAmount = 200;
    AdManager::instance->RewardedVideoAvailabilityChangedEvent(true);
    ASSERT_TRUE(shown());
    ASSERT_TRUE(h.Click(PersistentUiPaths::kGetFreeMoney));
    EXPECT_FALSE(shown()) << "the taken offer leaves at once";
    EXPECT_FALSE(h.Click(PersistentUiPaths::kGetFreeMoney));
    h.Advance(0.2f);
    EXPECT_FALSE(h.Click(PersistentUiPaths::kGetFreeMoney));
    // Asked for again (a press that got through, or an ad's late grant), it pays nothing more.
    h.ui().GetFreeMoneySuccess();
    h.Advance(2.0f);
    EXPECT_EQ(h.ui().longMoney, 1200);
    AdManager::instance->RewardedVideoAvailabilityChangedEvent(true);
    EXPECT_FALSE(shown());
    // Home and back: the menu is built again on the same day.
    h.ui().SelectScene(UIManager::Scenes::Home);
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::Home); }, 3));
    h.ui().SelectScene(UIManager::Scenes::Gameplay);
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::Gameplay); }, 3));
    h.Advance(1.0f);
    AdManager::instance->RewardedVideoAvailabilityChangedEvent(true);
    EXPECT_FALSE(shown());
    engine::PlayerPrefs::Save();
    stored = h.StoredPrefs();
  }
  {
    GameHarness h(stored);
    h.Boot();
    h.Advance(1.0f);
    AdManager::instance->RewardedVideoAvailabilityChangedEvent(true);
    EXPECT_FALSE(shown()) << "a restart on the same day does not bring it back";
    h.prefs().SetInt("level", 4);
    h.ui().level = 4;
    h.ui().freeMoneyRewardAmount = 300;
    h.ui().ShowFreeMoneyRewardButton(true);
    EXPECT_TRUE(shown()) << "the next day offers it again";
    ASSERT_TRUE(h.Click(PersistentUiPaths::kGetFreeMoney));
    h.Advance(2.0f);
    EXPECT_EQ(h.ui().longMoney, 1500);
  }
}

}  // namespace
