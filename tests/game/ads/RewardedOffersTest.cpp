// Rewarded offers end to end: a reason opens its placement through the ad wrapper, a watched ad
// grants the reward once, a failed or refused one grants nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/BitcoinUpgradeManager.h"
#include "game/services/AdButtonActivator.h"
#include "game/services/AdManager.h"
#include "game/services/VekADManager.h"
#include "game/trading/GameManager.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/GiftWindowPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/support/GameHarness.h"

namespace {

using R = UIManager::RewardedAds;
using Outcome = RecordingPublisher::AdOutcome;
constexpr const char* kRewardWin = PersistentUiPaths::kRewardWin;
constexpr const char* kRewardLose = PersistentUiPaths::kRewardLose;
constexpr const char* kContinue = PersistentUiPaths::kContinue;

// Each test gets its own harness, booted on day 5 with 10000 in cash, so opened ads and money
// start afresh. The tests drive the offers through UIManager or through real clicks and read back
// the publisher's record, the cash and the toasts. An ad counts as watched unless a test sets
// adOutcome.
class Offers : public ::testing::Test {
 protected:
  // The prefs go in before Boot, because the booted game takes its day, weekday and cash from
  // them: later tests count on level 5, weekday 2 and 10000.
  void SetUp() override {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetString("pc", "11111");
    h.prefs().SetInt("level", 5);
    h.prefs().SetInt("weekday", 2);
    h.prefs().SetString("longmoney", "10000");
    h.Boot();
    h.Advance(0.6f);
  }
  // GameDebug is static and outlives the harness. Left on after the debug test, it would let later
  // offers succeed without the publisher, and their opened-ad counts would stay at 0.
  void TearDown() override { GameManager::GameDebug = false; }

  // Ends the day with this purse and waits for the result window.
  void EndDay(bool success, int64_t purse) {
    // The purse has to be set before EndGame, which turns it into the day's result, such as the
    // 1000 or the 80 that the offers then raise.
    h.ui().bidMoney = purse;
    h.ui().EndGame(success);
    h.Advance(1.1f);
  }
  int Opened(const std::string& name) {
    const auto& ads = h.publisher().openedAds;
    return static_cast<int>(std::count(ads.begin(), ads.end(), name));
  }
  bool GiftWindowOpen() const {
    auto* w = engine::GameObject::Find(GiftWindowPaths::kWindow);
    return w && w->activeSelf();
  }

  GameHarness h;
};

TEST_F(Offers, WonDayRewardCountsUpToOnePointThreeTimesAndPaysIt) {
  EndDay(true, 1000);
  const int64_t before = h.ui().longMoney;
  ASSERT_TRUE(h.Click(kRewardWin));
  EXPECT_EQ(Opened("level_win_kpra"), 1);
  EXPECT_FALSE(h.ui().rewardButtonWin->activeSelf()) << "the offer is used up";
  // Half way through the one-second count, the figure must lie strictly between 1000 and its
  // target, 1000 x 1.3 = 1300.
  h.Advance(0.5f);
  EXPECT_GT(h.ui().teProfit, 1000);
  EXPECT_LT(h.ui().teProfit, 1300);
  h.Advance(0.55f);
  EXPECT_EQ(h.ui().teProfit, 1300);
  EXPECT_EQ(h.ui().totalProfitText->text, "$1.3K");
  h.Advance(1.1f);  // the collect effect pays after 1 s
  EXPECT_EQ(h.ui().longMoney, before + 1300);
  EXPECT_FALSE(GiftWindowOpen());
  // The press is now 3.15 s back. The count ended at about 1 s, so the window was due at about 3
  // s; the check before this one, at 2.15 s, was still too early.
  h.Advance(1.0f);  // the gift window 2 s after the count
  EXPECT_TRUE(GiftWindowOpen());
  EXPECT_EQ(h.ui().longMoney, before + 1300) << "paid once";
}

TEST_F(Offers, RewardAfterContinueDoesNothing) {
  EndDay(true, 1000);
  h.Advance(1.0f);
  ASSERT_TRUE(h.Click(kContinue));
  // Calls the reward directly, as if the ad's answer came in after the player had already moved
  // on. The profit must stay at 1000, and the cash ends at 10000 + 1000 = 11000, not 11300.
  h.ui().NextLevelRV();
  h.Advance(1.2f);
  EXPECT_EQ(h.ui().teProfit, 1000);
  EXPECT_EQ(h.ui().longMoney, 10000 + 1000);
}

TEST_F(Offers, LostDayPurseIsPaidTwice) {
  EndDay(false, 80);
  const int64_t before = h.ui().longMoney;
  EXPECT_EQ(h.ui().rewardButtonLoseText->text, " 获得 +$80");
  ASSERT_TRUE(h.Click(kRewardLose));
  EXPECT_EQ(Opened("level_fail_kpra"), 1);
  EXPECT_EQ(h.ui().longMoney, before + 80) << "at once";
  // 1.9 s and then 2.1 s after the press lie on either side of the delayed second payment, so it
  // can be neither early nor late by more than a tenth.
  h.Advance(1.9f);
  EXPECT_EQ(h.ui().longMoney, before + 80);
  h.Advance(0.2f);
  EXPECT_EQ(h.ui().longMoney, before + 160) << "and again 2 s later";
  h.Advance(2.1f);
  EXPECT_TRUE(GiftWindowOpen());
}

TEST_F(Offers, TwoTapsWithinASecondGiveOneAdAndOneReward) {
  EndDay(false, 80);
  const int64_t before = h.ui().longMoney;
  // A held ad stays open until FinishHeldAd, so the second tap arrives while the first one is
  // still unanswered.
  h.publisher().adOutcome = Outcome::Held;
  h.ui().ShowRewarded(R::LevelFail);
  h.Advance(0.3f);
  h.ui().ShowRewarded(R::LevelFail);
  EXPECT_EQ(Opened("level_fail_kpra"), 1);
  EXPECT_TRUE(h.log().Contains("连续点击广告"));
  ASSERT_TRUE(h.publisher().FinishHeldAd(true));
  EXPECT_FALSE(h.publisher().FinishHeldAd(true)) << "the second tap never reached the publisher";
  EXPECT_EQ(h.ui().longMoney, before + 80);
}

TEST_F(Offers, TheLockLastsOneSecondOfGameTime) {
  // Both ads stay held throughout, so the second opening shows that the lock ends by the clock and
  // not when the first ad is answered.
  h.publisher().adOutcome = Outcome::Held;
  h.ui().ShowRewarded(R::RepeatMini);
  // At scale 0 the two seconds add nothing to game time, so the lock has not moved and the second
  // request is refused.
  engine::Time::SetTimeScale(0);
  h.Advance(2.0f);
  h.ui().ShowRewarded(R::RepeatMini);
  EXPECT_EQ(Opened("dj_kpra"), 1) << "paused time keeps the lock";
  engine::Time::SetTimeScale(1);
  h.Advance(1.05f);
  EXPECT_TRUE(h.log().Contains("计时完成"));
  h.ui().ShowRewarded(R::RepeatMini);
  EXPECT_EQ(Opened("dj_kpra"), 2);
}

TEST_F(Offers, AnAdClosedEarlyGrantsNothingAndKeepsTheOffer) {
  EndDay(true, 1000);
  const int64_t before = h.ui().longMoney;
  h.publisher().adOutcome = Outcome::ClosedEarly;
  ASSERT_TRUE(h.Click(kRewardWin));
  // Two seconds are longer than the profit count and the lock. A reward granted by mistake would
  // show up by now, and the second press below is not refused as a double tap.
  h.Advance(2.0f);
  EXPECT_EQ(h.toasts(), std::vector<std::string>{"广告观看失败"});
  EXPECT_EQ(h.ui().teProfit, 1000);
  EXPECT_EQ(h.ui().longMoney, before);
  EXPECT_FALSE(h.ui().clickedNextLevel);
  EXPECT_TRUE(h.ui().rewardButtonWin->activeSelf());
  // Watched on the next try, it pays.
  h.publisher().adOutcome = Outcome::Watched;
  ASSERT_TRUE(h.Click(kRewardWin));
  h.Advance(1.1f);
  EXPECT_EQ(h.ui().teProfit, 1300);
}

TEST_F(Offers, AnUnreadyPlacementSaysSoAndOpensNothing) {
  h.publisher().adsReady = false;
  const size_t opened = h.publisher().openedAds.size();
  h.ui().ShowRewarded(R::SkipBonusLevel);
  EXPECT_EQ(h.publisher().openedAds.size(), opened);
  EXPECT_EQ(h.toasts(), std::vector<std::string>{"广告未加载好"});
  EXPECT_EQ(h.ui().level, 5);
}

TEST_F(Offers, FreeMoneyNeedsNoAdAndAnUnknownReasonDoesNothing) {
  h.ui().freeMoneyRewardAmount = 750;
  const size_t opened = h.publisher().openedAds.size();
  // Reason 6 grants the money directly, without asking the publisher: 10000 + 750 = 10750.
  h.ui().ShowRewarded(6);
  EXPECT_EQ(h.publisher().openedAds.size(), opened);
  EXPECT_EQ(h.ui().longMoney, 10750);
  EXPECT_EQ(h.ui().freeMoneyRewardAmount, 750) << "not reset";
  for (int reason : {12, -1, 99}) {
    h.ui().ShowRewarded(reason);
    // Waits out the lock, so the next reason is judged by itself and not refused as a second tap.
    h.Advance(1.1f);
  }
  EXPECT_EQ(h.publisher().openedAds.size(), opened);
  EXPECT_EQ(h.ui().longMoney, 10750);
  EXPECT_TRUE(h.toasts().empty());
}

TEST_F(Offers, SkipBonusLevelAdvancesTheDayAndReloads) {
  h.haptics().played.clear();
  h.ui().ShowRewarded(R::SkipBonusLevel);
  EXPECT_EQ(Opened("pass_kpra"), 1);
  // The reward's own haptic is a light click; the medium one after it is the scene change's.
  ASSERT_FALSE(h.haptics().played.empty());
  EXPECT_EQ(h.haptics().played.front().pattern, HapticPattern::LightImpact);
  EXPECT_EQ(h.haptics().Count(HapticPattern::LightImpact), 1);
  EXPECT_EQ(h.haptics().Count(HapticPattern::MediumImpact), 1);
  // The day moves from 5 to 6 and the weekday from 2 to 3 at once, and the new level is already
  // saved, so the reload finds it.
  EXPECT_EQ(h.ui().level, 6);
  EXPECT_EQ(h.prefs().GetInt("level"), 6);
  EXPECT_EQ(h.ui().weekDay, 3);
  h.Advance(1.2f);
  EXPECT_EQ(h.ui().level, 6);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
}

TEST_F(Offers, TripleBonusCountsUpAndReportsTheTripledAmount) {
  engine::GameObject* go = engine::GameObject::CreateUI("BonusText");
  auto* text = go->AddComponent<engine::Text>();
  std::vector<int64_t> completed;
  auto conn = UIManager::OnRewardComplete.Connect([&](int64_t v) { completed.push_back(v); });
  // Gives the reward its starting amount and the text it counts on, so this must come before the
  // ad. The count runs for one second from 5000 to 5000 x 3 = 15000.
  h.ui().SetBonusRewardText(5000, text);
  h.ui().ShowRewarded(R::BonusTriple);
  EXPECT_EQ(Opened("double_kpra"), 1);
  h.Advance(0.5f);
  // The signal fires at the end of the count, not when the ad is granted. It must come once, with
  // the full amount.
  EXPECT_TRUE(completed.empty());
  h.Advance(0.55f);
  EXPECT_EQ(completed, std::vector<int64_t>{15000});
  EXPECT_EQ(text->text, "$15K");
  EXPECT_EQ(h.ui().bonusRewardMoneyStart, 15000);
}

TEST_F(Offers, RepeatMiniReplaysOnlyDuringABonusLevel) {
  h.ui().ShowRewarded(R::RepeatMini);
  h.Advance(1.1f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay)) << "not in a bonus level: nothing";
  h.ui().level = 10;
  h.prefs().SetInt("level", 10);
  h.ui().bonusScenePlaying = true;
  h.ui().ShowRewarded(R::RepeatMini);
  h.Advance(0.6f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::UntangleGraph));
  EXPECT_EQ(h.ui().level, 10);
}

// The debug flag: every offer succeeds without the publisher; the wheel's sound still plays.
TEST_F(Offers, DebugFlagGrantsAtOnceAndPlaysTheWheelSound) {
  GameManager::GameDebug = true;
  EndDay(false, 80);
  const int64_t before = h.ui().longMoney;
  const size_t opened = h.publisher().openedAds.size();
  h.audio().ClearRecord();
  h.ui().ShowRewarded(R::LevelFail);
  EXPECT_EQ(h.ui().longMoney, before + 80);
  EXPECT_TRUE(Vek::ADManager::Instance().IsAdReady("anything"));
  // Lets the lock lapse and stays short of the lost day's second payment at 2 s.
  h.Advance(1.1f);
  h.ui().ShowRewarded(R::UnlockGift);
  EXPECT_EQ(h.publisher().openedAds.size(), opened) << "the publisher is never asked";
  const auto& played = h.audio().played();
  EXPECT_EQ(std::count_if(played.begin(), played.end(), [](const auto& p) { return p.clip == "whoosh"; }), 1);
  EXPECT_TRUE(h.log().Contains("当前debug模式OpenAd：rotary_kpra"));
}

TEST_F(Offers, DebugFlagFollowsTheProjectId) {
  h.config().debugProjectIds = {"dbg-1"};
  h.publisher().projectId = "dbg-1";
  EXPECT_TRUE(GameManager::ComputeGameDebug());
  h.publisher().projectId = "release";
  EXPECT_FALSE(GameManager::ComputeGameDebug());
}

TEST_F(Offers, BitcoinPriceOfferRaisesTheUpliftInTheMine) {
  h.ui().SelectScene(UIManager::Scenes::BitcoinMining);
  h.Advance(1.2f);
  ASSERT_NE(BitcoinUpgradeManager::bitcoinUpgradeManager, nullptr);
  const int before = BitcoinUpgradeManager::bitcoinUpgradeManager->btcPriceUplift;
  h.ui().ShowRewarded(R::BtcPriceIncrease);
  EXPECT_EQ(Opened("buff_kpra"), 1);
  EXPECT_EQ(BitcoinUpgradeManager::bitcoinUpgradeManager->btcPriceUplift, before + 1);
  EXPECT_EQ(h.prefs().GetInt("btcPriceUplift"), before + 1);
}

TEST_F(Offers, AllInFromDayEightPlaysTheWholeStake) {
  // Through the controller's reward name, as the watched ad delivers it.
  ASSERT_NE(GameManager::instance, nullptr);
  // The stake is stored before the ad and taken up by the reward, which starts the trade with it:
  // 4321 in, 4321 bid.
  GameManager::instance->SetBidBeforeAd(4321);
  AdManager::instance->ShowRewarded("All_In_RV");
  EXPECT_EQ(GameManager::instance->gameState, GameManager::GameState::Trade);
  EXPECT_EQ(GameManager::instance->biddingAmount, 4321);
}

}  // namespace

namespace {

// The review prompt on the Gameplay load of days 7 to 9, until the player has rated.
struct ReviewCase {
  int level;
  int review;
  bool shown;
};
class ReviewPrompt : public ::testing::TestWithParam<ReviewCase> {};

// The harness is built in the body, because the prefs depend on the case and must be set before
// Boot.
TEST_P(ReviewPrompt, ShowsOnDaysSevenToNineUntilRated) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("pc", "11111");
  h.prefs().SetInt("level", GetParam().level);
  h.prefs().SetInt("review", GetParam().review);
  h.Boot();
  h.Advance(0.6f);
  auto* review = h.ui().reviewMenuObject.Get();
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(review->activeSelf(), GetParam().shown);
  EXPECT_EQ(h.ui().popUpOn, GetParam().shown);
  if (!GetParam().shown) return;
  // The stars and the rate button can be reached in play.
  ASSERT_TRUE(h.Click(DeskPaths::ReviewStar(4)));
  EXPECT_EQ(h.ui().starCount, 4);
  ASSERT_TRUE(h.Click(DeskPaths::kReviewRate));
  EXPECT_EQ(h.prefs().GetInt("review"), 1);
  EXPECT_FALSE(review->activeSelf());
  EXPECT_FALSE(h.ui().popUpOn);
}

// Days 6 and 10 lie just outside the range and 7 and 9 are its ends. Day 8 is inside it, but
// already rated.
INSTANTIATE_TEST_SUITE_P(Days, ReviewPrompt,
                         ::testing::Values(ReviewCase{6, 0, false}, ReviewCase{7, 0, true}, ReviewCase{9, 0, true},
                                           ReviewCase{8, 1, false}, ReviewCase{10, 0, false}));

// A rewarded button stays hidden while its ad cannot be played.
TEST(AdButtons, HiddenWhileTheirAdIsNotReady) {
  for (bool ready : {true, false}) {
    GameHarness h;
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetString("pc", "11111");
    h.prefs().SetInt("level", 5);
    h.Boot();
    h.Advance(0.6f);
    // Set before EndGame, so the button is checked against it when the result window opens. The
    // ready case shows that the button does appear otherwise.
    h.publisher().adsReady = ready;
    h.ui().bidMoney = 100;
    h.ui().EndGame(true);
    h.Advance(1.1f);
    EXPECT_EQ(h.ui().rewardButtonWin->activeSelf(), ready) << "ready " << ready;
  }
}

}  // namespace

namespace {

TEST(RentOffer, TheRentWindowOffersOnePointThreeTimesThroughAnAd) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("pc", "11111");
  h.prefs().SetInt("level", 6);
  h.prefs().SetInt("weekday", 6);
  h.prefs().SetString("realestate", "110000000000");
  h.Boot();
  h.Advance(3.0f);
  ASSERT_TRUE(h.ui().rentWindow->activeInHierarchy());
  const int64_t cash = h.ui().longMoney;
  ASSERT_TRUE(h.Click(PersistentUiPaths::kRentCollectMore));
  // Other ads may have been opened by now, so the placement is searched for anywhere in the list.
  auto& ads = h.publisher().openedAds;
  EXPECT_NE(std::find(ads.begin(), ads.end(), "fast_kpra"), ads.end());
  EXPECT_TRUE(h.ui().rentCollected);
  h.Advance(3.0f);
  EXPECT_GT(h.ui().longMoney, cash);
}

}  // namespace

namespace {

// Every offer button that plays an ad on the start menu and its popups wears the ad mark, so a
// player knows before pressing that an ad follows ("双倍领取" on the welcome back among them).
TEST(OfferMarks, EveryOfferThatPlaysAnAdWearsTheAdMark) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 3);
  h.Boot();
  h.Advance(0.5f);
  int offers = 0;
  for (engine::GameObject* go : h.engine().world().AllObjects()) {
    // The component is what marks an object as an ad offer here, so a new offer button that
    // carries it is checked without changes to this test.
    if (!go->GetComponent<AdButtonActivator>()) continue;
    ++offers;
    engine::Transform* mark = go->transform()->Find(PersistentUiPaths::kAdIcon);
    auto* image = mark ? mark->gameObject()->GetComponent<engine::Image>() : nullptr;
    EXPECT_TRUE(image && image->sprite.kind == engine::SpriteKind::Icon && image->sprite.variant == engine::kIconAd)
        << go->name << " plays an ad without the ad mark";
  }
  // Without a lower bound the test would pass when the loop found no offers at all.
  EXPECT_GE(offers, 5);
}

}  // namespace
