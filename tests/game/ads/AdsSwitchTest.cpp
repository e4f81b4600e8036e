// The settings panel's ads switch: off, every rewarded offer is granted at once without the ad
// panel and no interstitial is shown; on, ads play as before. The choice goes to its store.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/services/AdsSwitch.h"
#include "game/services/PublisherConfig.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/GiftWindowPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/UiKit.h"
#include "tests/support/GameHarness.h"

namespace {

using R = UIManager::RewardedAds;
constexpr const char* kAds = DeskPaths::kSettingsAds;

// Fixture that boots the game into day 5 and records in stored, in order, each value the switch
// hands to its store. The tests change the switch as a player would, by a click in the settings or
// by the A key, then read the outcome from the label, from AdsSwitch::On() and from the ads the
// publisher opened.
class AdsChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    // Hooked up before Boot, so a store call made during start-up would be recorded too and would
    // break the exact {false, true} comparisons below.
    AdsSwitch::Store() = [this](bool on) { stored.push_back(on); };
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetString("pc", "11111");
    h.prefs().SetInt("level", 5);
    h.prefs().SetInt("weekday", 2);
    h.prefs().SetString("longmoney", "10000");
    h.Boot();
    h.Advance(0.6f);
  }
  void TearDown() override {
    // The hook captures this fixture, so it has to go before the fixture is destroyed.
    AdsSwitch::Store() = {};
    // Several tests end with ads off. Putting the flag back gives the next test the "on by
    // default" state it starts from.
    PublisherConfig::Current().adsOn = true;
  }
  std::string AdsLabel() {
    return engine::GameObject::Find(DeskPaths::Under(kAds, UiKit::kLabelName))->GetComponent<engine::Text>()->text;
  }
  // One click flips the switch rather than setting a value, so this means "off" only while ads are
  // still on. The panel is closed again so the test goes on in the game itself.
  void SwitchFromSettings() {
    h.ui().OpenSettings();
    h.Advance(0.5f);
    ASSERT_TRUE(h.Click(kAds));
    ASSERT_TRUE(h.Click(DeskPaths::kSettingsClose));
    h.Advance(0.3f);
  }
  int Opened(const std::string& name) {
    const auto& ads = h.publisher().openedAds;
    return static_cast<int>(std::count(ads.begin(), ads.end(), name));
  }
  GameHarness h;
  std::vector<bool> stored;
};

TEST_F(AdsChoice, TheSettingsSwitchTurnsAdsOffAndOnAndStoresEachChoice) {
  h.ui().OpenSettings();
  h.Advance(0.5f);
  EXPECT_EQ(AdsLabel(), "广告 开") << "on by default";
  ASSERT_TRUE(h.Click(kAds));
  EXPECT_EQ(AdsLabel(), "广告 关");
  EXPECT_FALSE(AdsSwitch::On());
  ASSERT_TRUE(h.Click(kAds));
  EXPECT_EQ(AdsLabel(), "广告 开");
  EXPECT_TRUE(AdsSwitch::On());
  // Two clicks leave exactly two entries: each choice is stored once, and opening the panel stores
  // nothing.
  EXPECT_EQ(stored, (std::vector<bool>{false, true}));
}

TEST_F(AdsChoice, TheAKeySwitchesThemAndSaysHowTheyAreNow) {
  // The key is only queued here; it takes effect in the frame run next.
  h.engine().input().QueueKeyDown(engine::KeyCode::A);
  h.Frames(1);
  EXPECT_FALSE(AdsSwitch::On());
  ASSERT_FALSE(h.toasts().empty());
  EXPECT_EQ(h.toasts().back(), "广告 关");
  h.ui().OpenSettings();
  h.Advance(0.5f);
  EXPECT_EQ(AdsLabel(), "广告 关") << "the panel shows the key's choice";
  // The key must come up before it goes down again, or the second press would not be a new one.
  h.engine().input().QueueKeyUp(engine::KeyCode::A);
  h.engine().input().QueueKeyDown(engine::KeyCode::A);
  h.Frames(1);
  EXPECT_TRUE(AdsSwitch::On());
  EXPECT_EQ(AdsLabel(), "广告 开");
  EXPECT_EQ(stored, (std::vector<bool>{false, true}));
}

TEST_F(AdsChoice, OffARewardedOfferIsGrantedAtOnceWithoutTheAdPanel) {
  SwitchFromSettings();
  // Even with nothing loaded: the offer needs no ad.
  h.publisher().adsReady = false;
  h.ui().ShowRewarded(R::SkipBonusLevel);
  EXPECT_EQ(Opened("pass_kpra"), 0);
  EXPECT_TRUE(h.toasts().empty()) << "no \"not loaded\" toast";
  // Day 5 became day 6 with no frame run since the offer, so the grant happens inside the call.
  EXPECT_EQ(h.ui().level, 6);
}

TEST_F(AdsChoice, OffTheWonDaysRewardPaysWithoutAnAd) {
  SwitchFromSettings();
  h.ui().bidMoney = 1000;
  h.ui().EndGame(true);
  h.Advance(1.1f);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kRewardWin));
  h.Advance(1.1f);
  // A bid of 1000 ends as 1300 once the reward is claimed, while the count below stays 0 because
  // no ad was opened for it.
  EXPECT_EQ(h.ui().teProfit, 1300);
  EXPECT_EQ(Opened("level_win_kpra"), 0);
}

TEST_F(AdsChoice, OffTheOffersShowNoAdMark) {
  h.ui().bidMoney = 1000;
  h.ui().EndGame(true);
  h.Advance(1.1f);
  auto* mark =
      engine::GameObject::Find(PersistentUiPaths::Under(PersistentUiPaths::kRewardWin, PersistentUiPaths::kAdIcon))
          ->GetComponent<engine::Image>();
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->isActiveAndEnabled());
  h.engine().input().QueueKeyDown(engine::KeyCode::A);
  // Two frames, so the mark has one more after the frame that takes the key.
  h.Frames(2);
  EXPECT_FALSE(mark->enabled()) << "ads off: the offer plays no ad";
  h.engine().input().QueueKeyUp(engine::KeyCode::A);
  h.engine().input().QueueKeyDown(engine::KeyCode::A);
  h.Frames(2);
  EXPECT_TRUE(mark->enabled());
}

// The interstitials of a lost day's continue and of the gift wheel's close: shown with ads on,
// never with them off.
struct Occasion {
  // Becomes the test's suffix, so it must be unique and made of letters, digits or underscores.
  const char* name;
  const char* placement;
  bool adsOn;
  friend void PrintTo(const Occasion& o, std::ostream* os) { *os << o.name; }
};
class AdsChoiceInterstitial : public AdsChoice, public ::testing::WithParamInterface<Occasion> {};

TEST_P(AdsChoiceInterstitial, ShowsOnlyWithAdsOn) {
  const Occasion o = GetParam();
  // With ads on nothing is clicked, as a click would turn them off.
  if (!o.adsOn) SwitchFromSettings();
  const std::string placement = o.placement;
  // The placement also picks the route: "level_fail" loses a day, and every other value goes
  // through the gift window. A third occasion would need its own branch.
  if (placement == "level_fail") {
    h.ui().bidMoney = 100;
    h.ui().EndGame(false);
    h.Advance(3.5f);
    ASSERT_TRUE(h.Click(PersistentUiPaths::kContinue));
  } else {
    h.ui().ShowGiftWindow();
    h.Advance(1.5f);
    ASSERT_TRUE(h.Click(GiftWindowPaths::kContinue));
  }
  h.Advance(0.2f);
  EXPECT_EQ(Opened(placement), o.adsOn ? 1 : 0);
}

// Each placement runs with ads on and off. The "on" run proves that the route reaches the
// interstitial, which gives the 0 of the "off" run its meaning.
INSTANTIATE_TEST_SUITE_P(Occasions, AdsChoiceInterstitial,
                         ::testing::Values(Occasion{"lostDayOn", "level_fail", true},
                                           Occasion{"lostDayOff", "level_fail", false},
                                           Occasion{"wheelOn", "level_win", true},
                                           Occasion{"wheelOff", "level_win", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
