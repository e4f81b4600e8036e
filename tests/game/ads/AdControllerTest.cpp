// The advertising controller and the ad wrapper: the reward table's unknown names, the cooldown,
// the network events and the native "load_msg" rectangle.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/services/AdManager.h"
#include "game/services/DesktopPublisher.h"
#include "game/services/Publisher.h"
#include "game/services/VekADManager.h"
#include "tests/support/GameHarness.h"

namespace {

// Boots day 4 with 5000 in cash and feeds the ad manager the events a network would send, then
// checks time scale, cooldown, cash and the free-money offer. Opening an ad stops game time and
// closing it starts it again, while money moves only through ShowRewarded. The native panel tests
// read what the harness's publisher recorded, and the last test swaps in the desktop publisher to
// check its load delay.
class AdController : public ::testing::Test {
 protected:
  void SetUp() override {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetString("pc", "11111");
    h.prefs().SetInt("level", 4);
    h.prefs().SetString("longmoney", "5000");
    h.Boot();
    h.Advance(0.6f);
  }
  AdManager& ads() { return *AdManager::instance; }
  GameHarness h;
};

TEST_F(AdController, AnUnknownRewardNameGrantsNothingButRestartsTheCooldown) {
  // The first value is the cooldown in seconds and the second the level, which LoadAds copies into
  // ABcooldown and ABlevel.
  h.ui().SetABValues(30, 2, 0);
  h.Advance(2.1f);  // loading copies the values 2 s after start-up
  ads().LoadAds();
  EXPECT_FLOAT_EQ(ads().ABcooldown, 30);
  EXPECT_EQ(ads().ABlevel, 2);
  h.Advance(5.0f);
  // The countdown runs from LoadAds: 30 minus 5 s leaves 25. The unknown reward below must lift it
  // back to 30.
  EXPECT_NEAR(ads().timer, 25, 0.05);
  const int64_t cash = h.ui().longMoney;
  const int level = h.ui().level;
  ads().ShowRewarded("no_such_reward");
  EXPECT_EQ(h.ui().longMoney, cash);
  EXPECT_EQ(h.ui().level, level);
  EXPECT_FLOAT_EQ(ads().timer, 30);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the reward's pause ends at once";
  EXPECT_TRUE(h.log().Contains("OnRewardedVideoClosedEvent. Give reward: no_such_reward"));
}

TEST_F(AdController, AvailabilityShowsAndHidesTheFreeMoneyOffer) {
  // The amount has to be set before availability changes, since the offer's label is checked
  // against it.
  h.ui().freeMoneyRewardAmount = 300;
  EXPECT_FALSE(h.ui().getFreeMoney->activeSelf());
  ads().RewardedVideoAvailabilityChangedEvent(true);
  EXPECT_TRUE(ads().CheckReadiness());
  EXPECT_TRUE(h.ui().getFreeMoney->activeSelf());
  EXPECT_EQ(h.ui().freeMoneyText->text, "$300");
  ads().RewardedVideoAvailabilityChangedEvent(false);
  EXPECT_FALSE(h.ui().getFreeMoney->activeSelf());
}

// A rewarded ad on screen pauses the game; the result, whichever way it comes, resumes it, and
// the reward is paid only through the wrapper's callback.
TEST_F(AdController, NetworkEventsPauseAndResumeWithoutPayingTwice) {
  h.ui().freeMoneyRewardAmount = 300;
  ads().RewardedVideoAdOpenedEvent();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  ads().RewardedVideoAdRewardedEvent();
  ads().RewardedVideoAdClosedEvent();
  ads().ShowRewarded("store_coins_RV");  // the wrapper's callback
  h.Advance(1.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  // 5000 + 300 = 5300: the rewarded and closed events added nothing, and ShowRewarded paid once.
  EXPECT_EQ(h.ui().longMoney, 5300);

  // Closed without a result: counts as not rewarded and time runs again.
  ads().RewardedVideoAdOpenedEvent();
  // Forces the undecided state, so that closing has to settle it. The wait of 0.7 s is needed
  // because the result becomes 1 only after a delay.
  ads().rewardResultStatus = 0;
  ads().RewardedVideoAdClosedEvent();
  h.Advance(0.7f);
  EXPECT_EQ(ads().rewardResultStatus, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(h.ui().longMoney, 5300);

  ads().InterstitialAdShowSucceededEvent();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  ads().InterstitialAdClosedEvent();
  // Checked with no time advanced, so an interstitial must resume the game at once.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The expected rectangle for one rate. There is no height because the panel is square and the test
// compares height with width as well.
struct LoadMsgCase {
  float rate;
  float width, x, y;
};
class LoadMsgRect : public AdController, public ::testing::WithParamInterface<LoadMsgCase> {};

TEST_P(LoadMsgRect, SquareAtTheBottomOfTheLogicalScreen) {
  const LoadMsgCase& c = GetParam();
  Vek::ADManager::OpenLoadMsg(c.rate);
  ASSERT_FALSE(h.publisher().loadMsgs.empty());
  const auto& m = h.publisher().loadMsgs.back();
  EXPECT_FLOAT_EQ(m.width, c.width);
  EXPECT_FLOAT_EQ(m.height, c.width);
  EXPECT_FLOAT_EQ(m.x, c.x);
  EXPECT_FLOAT_EQ(m.y, c.y);
  EXPECT_FLOAT_EQ(m.winSizeW, 1080);
  EXPECT_FLOAT_EQ(m.winSizeH, 1920);
  EXPECT_TRUE(Vek::ADManager::isLoadMsgOpened);
  Vek::ADManager::CloseLoadMsg();
  EXPECT_FALSE(Vek::ADManager::isLoadMsgOpened);
  EXPECT_EQ(h.publisher().closedAds.back(), "load_msg");
}

// The rate is held between 0 and 1, so 3 acts as 1 and -1 as 0. Width is 95 percent of 1080 times
// the rate, x centres it and y is 1908 minus the width, 12 above the bottom edge. For 0.5: width
// 513, x = 567 / 2 = 283.5 cut to 283, y = 1908 - 513 = 1395.
INSTANTIATE_TEST_SUITE_P(Rates, LoadMsgRect,
                         ::testing::Values(LoadMsgCase{1, 1026, 27, 882}, LoadMsgCase{0.5f, 513, 283, 1395},
                                           LoadMsgCase{3, 1026, 27, 882}, LoadMsgCase{-1, 0, 540, 1908}));

TEST_F(AdController, ClosingANativePanelThatIsNotOpenDoesNothing) {
  // The opened flag is static and can outlive a test, so this first call makes sure the panel is
  // closed before the count is taken.
  Vek::ADManager::CloseLoadMsg();
  const size_t closed = h.publisher().closedAds.size();
  Vek::ADManager::CloseLoadMsg();
  EXPECT_EQ(h.publisher().closedAds.size(), closed);
}

}  // namespace

namespace {

// The desktop's ads report themselves available after the settings' load delay.
TEST(DesktopAdNetwork, RewardedAdsBecomeAvailableAfterTheLoadDelay) {
  DesktopPublisher desktop;
  GameHarness h;
  h.config().adLoadSeconds = 1.5f;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("pc", "11111");
  h.prefs().SetInt("level", 4);
  h.Boot();
  Publisher::SetCurrent(&desktop);
  h.ui().freeMoneyRewardAmount = 200;
  AdManager::instance->StartLoadingAds();
  // 1.4 s is just short of the 1.5 s delay, and the next 0.2 s carries the total to 1.6 s, just
  // past it.
  h.Advance(1.4f);
  EXPECT_FALSE(AdManager::instance->hasRewarded);
  h.Advance(0.2f);
  EXPECT_TRUE(AdManager::instance->hasRewarded);
  EXPECT_TRUE(h.ui().getFreeMoney->activeSelf()) << "the free-money offer appears";
  // Puts the harness's own publisher back before the local desktop one goes out of scope.
  Publisher::SetCurrent(&h.publisher());
}

}  // namespace
