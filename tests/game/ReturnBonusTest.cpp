// The return bonus: coming back to the trading day after more than five minutes away shows the
// welcome-back screen with the coins mined meanwhile; going away is the window losing focus or
// the game quitting.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/BitcoinManager.h"
#include "game/possessions/Epoch.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/UiKit.h"
#include "tests/game/ScreenPixels.h"
#include "tests/support/GameHarness.h"

namespace {

using Scenes = UIManager::Scenes;

// Seeds the save, so it has to run before Boot. The values past the first run set up a mine at 4
// coins an hour and 1.5 coins already held, which the expected sums below build on.
void Arrange(GameHarness& h) {
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 4);
  h.prefs().SetInt("btctutorial", 1);
  h.prefs().SetString("btcRate", "4");
  h.prefs().SetString("btcAmount", "1.5");
}

// The pointer is tested first, so a screen that does not exist counts as not shown.
bool WelcomeShown(GameHarness& h) { return h.ui().welcomeBackScreen && h.ui().welcomeBackScreen->activeSelf(); }

struct AwayCase {
  const char* name;
  int64_t seconds;
  bool shown;
};

class ReturnAfter : public ::testing::TestWithParam<AwayCase> {};

// Losing focus stores the time, the clock then jumps, and regaining focus makes the check. The
// screen must be down beforehand, or one left from boot would pass for the bonus.
TEST_P(ReturnAfter, TheWelcomeScreenNeedsMoreThanFiveMinutesAway) {
  const AwayCase& c = GetParam();
  GameHarness h;
  Arrange(h);
  h.Boot();
  h.Advance(0.6f);
  ASSERT_FALSE(WelcomeShown(h));
  h.engine().SendFocus(false);
  // With value_or(0) a time that was never stored fails the comparison instead of reading an empty
  // optional.
  EXPECT_EQ(Epoch::Load("savedTime").value_or(0), h.clock().NowUtcSeconds());
  h.clock().Advance(c.seconds);
  h.engine().SendFocus(true);
  h.Frames(1);
  EXPECT_EQ(WelcomeShown(h), c.shown);
  EXPECT_EQ(h.ui().popUpOn, c.shown);
  if (!c.shown) return;
  // Four coins an hour since the mine's start at boot.
  const double coins = 4.0 * static_cast<double>(c.seconds) / 3600.0;
  EXPECT_NEAR(h.ui().btcEarnedWhileAway, coins, 1e-9);
  EXPECT_TRUE(h.ui().myMoneyBar->activeSelf());
  EXPECT_TRUE(h.ui().myBtcBar->activeSelf());
  EXPECT_FALSE(h.ui().menus[0]->activeSelf()) << "the start menu waits behind the screen";
  // The return stores a new time, so the same absence cannot count again at the next check.
  EXPECT_EQ(Epoch::Load("savedTime").value_or(0), h.clock().NowUtcSeconds());
}

// The limit is strict: 300 seconds away shows nothing, 301 shows the screen with 4 * 301 / 3600 =
// 0.334 coins.
INSTANTIATE_TEST_SUITE_P(Seconds, ReturnAfter,
                         ::testing::Values(AwayCase{"FiveMinutes", 300, false},
                                           AwayCase{"FiveMinutesAndOne", 301, true}, AwayCase{"AnHour", 3600, true},
                                           // A clock set back is no time away.
                                           AwayCase{"ClockSetBackTenMinutes", -600, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReturnBonus, TheScreenShowsTheCoinsAndCollectingPaysThemOnce) {
  GameHarness h;
  Arrange(h);
  h.Boot();
  h.Advance(0.6f);
  h.engine().SendPause(true);
  h.clock().Advance(45 * 60);
  h.engine().SendPause(false);
  ASSERT_TRUE(WelcomeShown(h));
  EXPECT_EQ(h.ui().welcomBitcoinAmount->text, "+3.00 Btc");
  h.Advance(0.5f);
  // Only the colour checks depend on an offscreen renderer; the payout below is tested either way.
  if (GameHarness::ScreenshotsAvailable()) {
    ScreenPixels shot(h, "welcome_back");
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(PersistentUiPaths::kWelcomeCollect, {-200, 0}), UiKit::kGold));
    EXPECT_TRUE(ScreenPixels::Near(shot.AtObject(PersistentUiPaths::kWelcomeDouble, {-200, 0}), UiKit::kGreen));
  }
  // These 20 seconds with the screen open would mine about 0.022 coins more. The exact 4.5 below
  // shows that the amount fixed at the return is paid, while the mine's new start is the moment of
  // collecting.
  h.clock().Advance(20);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kWelcomeCollect));
  h.Frames(1);
  // Paying again here would give 7.5 instead of 4.5.
  h.ui().CloseWelcomeScreen();  // a late second press
  EXPECT_FALSE(WelcomeShown(h));
  EXPECT_NEAR(h.ui().myBTC, 4.5, 1e-9);
  EXPECT_EQ(h.prefs().GetString("btcAmount"), "4.5");
  EXPECT_FALSE(h.ui().popUpOn);
  EXPECT_TRUE(h.ui().menus[0]->activeSelf());
  // The mine starts over from the collection.
  EXPECT_EQ(BitcoinManager::instance->startTime, h.clock().NowUtcSeconds());
  EXPECT_EQ(Epoch::Load("savedTime").value_or(0), h.clock().NowUtcSeconds());
  EXPECT_DOUBLE_EQ(BitcoinManager::instance->GetBitcoinEarned(), 0);
}

// Half an hour mines 2 coins, doubled to 4 on top of the 1.5 held.
TEST(ReturnBonus, TheDoubleRewardPaysTwice) {
  GameHarness h;
  Arrange(h);
  h.Boot();
  h.Advance(0.6f);
  h.engine().SendFocus(false);
  h.clock().Advance(30 * 60);
  h.engine().SendFocus(true);
  ASSERT_TRUE(WelcomeShown(h));
  h.ui().CloseWelcomeScreenWithDouble();
  EXPECT_NEAR(h.ui().myBTC, 1.5 + 4.0, 1e-9);
  EXPECT_FALSE(WelcomeShown(h));
}

// The double through its rewarded ad, as the player gets it: the ad watched pays twice.
TEST(ReturnBonus, TheWelcomeBackAdPaysDouble) {
  GameHarness h;
  Arrange(h);
  h.Boot();
  h.Advance(0.6f);
  h.engine().SendFocus(false);
  h.clock().Advance(30 * 60);
  h.engine().SendFocus(true);
  ASSERT_TRUE(WelcomeShown(h));
  h.ui().ShowRewarded(UIManager::RewardedAds::WelcomeBack);
  // The reward does not have to land within the call, so frames run until the screen closes, and
  // only then is the balance read.
  ASSERT_TRUE(h.RunUntil([&] { return !WelcomeShown(h); }, 5));
  EXPECT_NEAR(h.ui().myBTC, 1.5 + 4.0, 1e-9);
}

TEST(ReturnBonus, AwayFromTheTradingDayTheCheckWaitsForItsNextLoad) {
  GameHarness h;
  Arrange(h);
  h.Boot();
  h.Advance(0.6f);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kHome));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Home); }, 3));
  h.engine().SendFocus(false);
  // 900 seconds is well past the limit, so only being on another scene can hold the screen back.
  h.clock().Advance(900);
  h.engine().SendFocus(true);
  h.Advance(0.6f);
  EXPECT_FALSE(WelcomeShown(h));
  h.ui().SelectScene(Scenes::Gameplay);
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(Scenes::Gameplay); }, 3));
  h.Frames(1);
  EXPECT_TRUE(WelcomeShown(h));
  // The absence at home still counts in full: a quarter of an hour at 4 coins an hour is 1 coin.
  EXPECT_NEAR(h.ui().btcEarnedWhileAway, 1.0, 1e-9);
}

// Three runs hand the save on through stored, each harness ending with its block. Quitting comes
// before StoredPrefs, so the save taken holds what the quit wrote.
TEST(ReturnBonus, QuittingAndStartingAgainCountsAsAwayAndKeepsWhatWasMinedBefore) {
  std::string stored;
  int64_t quitAt = 0;
  {
    GameHarness h;
    Arrange(h);
    h.Boot();
    h.Advance(0.6f);
    // An hour of play before quitting: the mine keeps accruing meanwhile.
    h.clock().Advance(3600);
    h.engine().SendQuit();
    quitAt = h.clock().NowUtcSeconds();
    stored = h.StoredPrefs();
  }
  {
    GameHarness next(stored);
    // Set before Boot, since the start itself checks how long the player was away.
    next.clock().Set(quitAt + 301);
    next.Boot();
    next.Frames(1);
    ASSERT_TRUE(WelcomeShown(next));
    // The hour before the quit and the five minutes after it.
    EXPECT_NEAR(next.ui().btcEarnedWhileAway, 4.0 * (3600 + 301) / 3600.0, 1e-9);
    // Pays the 3901 seconds, about 4.334 coins, and restarts the mine, so the third run counts
    // from here.
    next.ui().CloseWelcomeScreen();
    EXPECT_NEAR(next.ui().myBTC, 1.5 + 4.0 * 3901 / 3600.0, 1e-9);
    next.engine().SendQuit();
    stored = next.StoredPrefs();
    quitAt = next.clock().NowUtcSeconds();
  }
  {
    // Back within five minutes: nothing to show, the coins stay with the mine.
    GameHarness third(stored);
    third.clock().Set(quitAt + 300);
    third.Boot();
    third.Frames(1);
    EXPECT_FALSE(WelcomeShown(third));
    EXPECT_NEAR(third.ui().myBTC, 1.5 + 4.0 * 3901 / 3600.0, 1e-9);
    // Exactly 300 seconds leaves about 0.333 coins accrued in the mine, neither paid out nor lost.
    EXPECT_NEAR(BitcoinManager::instance->GetBitcoinEarned(), 4.0 * 300 / 3600.0, 1e-9);
  }
}

}  // namespace
