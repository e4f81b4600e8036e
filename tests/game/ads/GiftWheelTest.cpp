// The gift box and the prize wheel: filling, the weighted draw, labels, payouts (the car and boat
// segments included, when there is a gift to give and when every one is owned), the spins' end.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/GiftScript.h"
#include "game/possessions/SpinTheWheel.h"
#include "game/ui/GiftWindowPaths.h"
#include "tests/support/GameHarness.h"

namespace {

// ---- the weighted draw ----

struct DrawCase {
  // Weights in segment order. The draw r is compared with their running total, and index is the
  // segment expected for it.
  std::vector<int32_t> weights;
  int32_t r;
  int32_t index;
  friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << "r=" << c.r << " -> " << c.index; }
};
class WheelDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(WheelDraw, FirstSegmentWhoseRunningTotalExceedsR) {
  EXPECT_EQ(SpinTheWheel::IndexForDraw(GetParam().weights, GetParam().r), GetParam().index);
}

// The running totals are 1, 151, 166, 181, 331, 336, 416 and 496. A draw of 150 is below 151 and
// gives segment 1; 151 is not, so it moves on to segment 2.
const std::vector<int32_t> kDefault{1, 150, 15, 15, 150, 5, 80, 80};
// Most segments are tested at their first and last draw, where an off-by-one would show. A draw of
// 496 exceeds no total and falls back to the last segment. For weights 3, 0, 5 the totals are 3,
// 3, 8, so a draw of 3 passes over the zero weight and gives segment 2.
INSTANTIATE_TEST_SUITE_P(
    DefaultWeights, WheelDraw,
    ::testing::Values(DrawCase{kDefault, 0, 0}, DrawCase{kDefault, 1, 1}, DrawCase{kDefault, 150, 1},
                      DrawCase{kDefault, 151, 2}, DrawCase{kDefault, 165, 2}, DrawCase{kDefault, 166, 3},
                      DrawCase{kDefault, 180, 3}, DrawCase{kDefault, 181, 4}, DrawCase{kDefault, 330, 4},
                      DrawCase{kDefault, 331, 5}, DrawCase{kDefault, 335, 5}, DrawCase{kDefault, 336, 6},
                      DrawCase{kDefault, 415, 6}, DrawCase{kDefault, 416, 7}, DrawCase{kDefault, 495, 7},
                      // Past the total, and zero weights that can never be drawn.
                      DrawCase{kDefault, 496, 7}, DrawCase{{0, 0, 5}, 0, 2}, DrawCase{{3, 0, 5}, 3, 2}));

// ---- the window ----

using P = GiftWindowPaths;

class GiftWheel : public ::testing::Test {
 protected:
  void Start(int gift, const std::string& cash = "100", const std::string& coins = "0") {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetString("pc", "11111");
    h.prefs().SetInt("level", 5);
    h.prefs().SetInt("weekday", 2);
    h.prefs().SetString("longmoney", cash);
    h.prefs().SetString("btcAmount", coins);
    h.prefs().SetInt("gift", gift);
    h.Boot();
    h.Advance(0.6f);
  }
  SpinTheWheel& wheel() { return *h.ui().giftScript; }
  void Open() {
    h.ui().ShowGiftWindow();
    h.Advance(1.1f);  // the fill tween
  }
  bool Shown(const char* path) {
    auto* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  // Spins with a scripted draw r and offset, and lets the wheel stop.
  void SpinTo(int r) {
    h.random().Script({r, 20.0f});
    wheel().UnlockGiftAfterAd();
    h.Advance(8.1f);
  }
  GameHarness h;
};

// What the window exports is what it builds: every exported path names one of its objects, the
// ones the wheel drives among them, and each segment and prize is on the wheel.
TEST_F(GiftWheel, EveryExportedPathNamesAnObjectOfTheWindow) {
  Start(80);
  for (const char* path : {P::kWindow, P::kTitle, P::kRim, P::kWheel, P::kHub, P::kPointer, P::kBox, P::kBoxCaption,
                           P::kPercent, P::kOpenGift, P::kAccelerate, P::kContinue})
    EXPECT_NE(engine::GameObject::Find(path), nullptr) << path;
  for (int i = 0; i < SpinTheWheel::kSegments; ++i) {
    EXPECT_NE(engine::GameObject::Find(P::Segment(i)), nullptr) << P::Segment(i);
    EXPECT_NE(engine::GameObject::Find(P::Prize(i)), nullptr) << P::Prize(i);
  }
  EXPECT_EQ(engine::GameObject::Find(P::kWindow), wheel().gameObject());
  EXPECT_EQ(engine::GameObject::Find(P::kWheel), wheel().wheel->gameObject());
  EXPECT_EQ(engine::GameObject::Find(P::kBox), wheel().giftObject->gameObject());
  EXPECT_EQ(engine::GameObject::Find(P::kPercent), wheel().percentText->gameObject());
  EXPECT_EQ(engine::GameObject::Find(P::kOpenGift), wheel().openGiftButton->gameObject());
  EXPECT_EQ(engine::GameObject::Find(P::kAccelerate), wheel().accelerateButton->gameObject());
  EXPECT_EQ(engine::GameObject::Find(P::kContinue), wheel().continueButton.Get());
}

TEST_F(GiftWheel, OpeningAtEightyFillsTheBoxAndOffersTheSpin) {
  Start(80);
  Open();
  EXPECT_EQ(wheel().percent, 100);
  EXPECT_EQ(wheel().percentText->text, "");
  EXPECT_FLOAT_EQ(wheel().fillImage->fillAmount, 0);
  EXPECT_EQ(h.prefs().GetInt("gift"), 100);
  EXPECT_TRUE(Shown(P::kOpenGift));
  EXPECT_FALSE(Shown(P::kAccelerate));
  EXPECT_EQ(wheel().spinButtonText->text, "旋转轮盘");
  EXPECT_TRUE(Shown(P::kContinue));
  EXPECT_EQ(h.publisher().loadMsgs.size(), 1u) << "the window brings the native ad panel";
  // Closed without opening: a full box is used up.
  ASSERT_TRUE(h.Click(P::kContinue));
  EXPECT_EQ(h.prefs().GetInt("gift"), 0);
  EXPECT_FALSE(Shown(P::kWindow));
  EXPECT_EQ(h.publisher().openedAds.back(), "level_win");
}

TEST_F(GiftWheel, OpeningAtZeroShowsTwentyAndOneAdBringsFifty) {
  Start(0);
  Open();
  EXPECT_EQ(wheel().percentText->text, "20%");
  EXPECT_TRUE(Shown(P::kAccelerate));
  EXPECT_FALSE(Shown(P::kOpenGift));
  ASSERT_TRUE(h.Click(P::kAccelerate));
  EXPECT_TRUE(SpinTheWheel::AdState);
  EXPECT_EQ(h.publisher().openedAds.back(), "extra_kpra");
  EXPECT_EQ(wheel().percentText->text, "50%");
  h.Advance(1.1f);
  EXPECT_FLOAT_EQ(wheel().fillImage->fillAmount, 0.5f);
  EXPECT_EQ(h.prefs().GetInt("gift"), 50);
  // A watched ad from the window suppresses the closing interstitial.
  const size_t opened = h.publisher().openedAds.size();
  ASSERT_TRUE(h.Click(P::kContinue));
  EXPECT_EQ(h.publisher().openedAds.size(), opened);
  EXPECT_EQ(h.prefs().GetInt("gift"), 50) << "only a full box is used up";
}

TEST_F(GiftWheel, WithoutReadyPlacementsTheWindowClosesAtOnce) {
  Start(0);
  h.publisher().adsReady = false;
  h.ui().ShowGiftWindow();
  EXPECT_FALSE(Shown(P::kWindow));
  h.Advance(0.6f);
  EXPECT_FALSE(h.ui().popUpOn);
}

TEST_F(GiftWheel, AWindowThatCannotOpenOwesNothingToTheLastOne) {
  Start(0);
  // Yesterday's window: an ad watched from it (no closing interstitial), the box left at 50.
  Open();
  ASSERT_TRUE(h.Click(P::kAccelerate));
  h.Advance(1.1f);
  ASSERT_TRUE(h.Click(P::kContinue));
  ASSERT_EQ(wheel().percent, 50);
  // Today's cannot open. The box filled up meanwhile (the plain gift box shares its key).
  h.prefs().SetInt("gift", 100);
  h.publisher().adsReady = false;
  const size_t opened = h.publisher().openedAds.size();
  h.ui().ShowGiftWindow();
  EXPECT_FALSE(Shown(P::kWindow));
  EXPECT_FALSE(h.ui().popUpOn);
  // No ad was watched from a window today: the day's interstitial comes.
  ASSERT_EQ(h.publisher().openedAds.size(), opened + 1);
  EXPECT_EQ(h.publisher().openedAds.back(), "level_win");
  // A box nobody saw is neither filled nor used up.
  EXPECT_EQ(h.prefs().GetInt("gift"), 100);
}

TEST_F(GiftWheel, LabelsForNoCoinsAndAHundredDollars) {
  Start(80, "100", "0");
  Open();
  auto text = [&](const std::array<engine::Ref<engine::Text>, 3>& t) {
    return std::vector<std::string>{t[0]->text, t[1]->text, t[2]->text};
  };
  EXPECT_EQ(text(wheel().btcTexts), (std::vector<std::string>{"1 Btc", "2 Btc", "4 Btc"}));
  EXPECT_EQ(text(wheel().moneyTexts), (std::vector<std::string>{"$250", "$500", "$1K"}));
  // The labels sit on the segments that pay them.
  EXPECT_EQ(wheel().btcTexts[2]->gameObject()->name, P::PrizeName(2));
  EXPECT_EQ(wheel().moneyTexts[0]->gameObject()->name, P::PrizeName(1));
}

// At rest no prize on the wheel reads upside down: each one's up points up the screen, the
// lower half's turned about to face the hub.
TEST_F(GiftWheel, NoPrizeReadsUpsideDownAtRest) {
  Start(80, "100", "0");
  Open();
  h.Screenshot("gift_wheel");
  for (int i = 0; i < SpinTheWheel::kSegments; ++i) {
    const std::string path = P::Prize(i);
    engine::GameObject* prize = engine::GameObject::Find(path);
    ASSERT_NE(prize, nullptr) << path;
    const engine::Vector3 up = prize->transform()->localToWorldMatrix().MultiplyVector({0, 1, 0});
    EXPECT_GT(up.y, 0.3f * up.Magnitude()) << path << " reads upside down or on its side";
  }
}

// One spin: the draw, the segment it must land on, the purse before it, and the expected gains as
// differences instead of totals.
struct PayCase {
  int r;  // the draw
  int segment;
  const char* cash;
  const char* coins;
  int64_t cashGain;
  double coinGain;
  friend void PrintTo(const PayCase& c, std::ostream* os) { *os << "segment " << c.segment << " cash " << c.cash; }
};
class WheelPayout : public GiftWheel, public ::testing::WithParamInterface<PayCase> {};

TEST_P(WheelPayout, SegmentPaysItsPrize) {
  const PayCase& c = GetParam();
  Start(80, c.cash, c.coins);
  Open();
  // Read after the window has opened and before the spin, so the differences below contain the
  // prize alone.
  const int64_t cash = h.ui().longMoney;
  const double coins = h.ui().myBTC;
  SpinTo(c.r);
  EXPECT_EQ(wheel().rewardIndex, c.segment);
  EXPECT_EQ(h.ui().longMoney - cash, c.cashGain);
  EXPECT_DOUBLE_EQ(h.ui().myBTC - coins, c.coinGain);
}

// The prize depends on the purse. Segment 3 pays 1000 with $100 in hand but 2500, a quarter, with
// $10000. Segment 2 pays 25 of 100 coins and segment 6 half of that, 12.5. With no coins segment 4
// still pays 1, and a negative purse of -7 still gets 500 from segment 7. Segments 0 and 5 give
// goods and are covered by WheelGift.
INSTANTIATE_TEST_SUITE_P(Segments, WheelPayout,
                         ::testing::Values(PayCase{1, 1, "100", "0", 250, 0}, PayCase{151, 2, "100", "100", 0, 25},
                                           PayCase{166, 3, "100", "0", 1000, 0}, PayCase{166, 3, "10000", "0", 2500, 0},
                                           PayCase{181, 4, "100", "0", 0, 1}, PayCase{336, 6, "100", "100", 0, 12.5},
                                           PayCase{416, 7, "100", "0", 500, 0}, PayCase{416, 7, "-7", "0", 500, 0}));

struct GiftCase {
  int r;
  const char* key;  // the kind the segment gives
  friend void PrintTo(const GiftCase& c, std::ostream* os) { *os << c.key; }
};
class WheelGift : public GiftWheel, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(WheelGift, AGiftToGiveGoesToTheShowcase) {
  Start(80);
  h.prefs().SetString(GetParam().key, "0000");
  Open();
  const int64_t cash = h.ui().longMoney;
  SpinTo(GetParam().r);
  EXPECT_TRUE(h.ui().giftGiven);
  EXPECT_EQ(h.prefs().GetString(GetParam().key).substr(0, 4), "1000");
  EXPECT_EQ(h.ui().longMoney, cash);
  EXPECT_FALSE(Shown(P::kWindow)) << "the showcase finishes the window";
  EXPECT_EQ(h.prefs().GetInt("gift"), 0);
}

TEST_P(WheelGift, EverythingOwnedPaysTheCashPrizeAndFinishesTheWindow) {
  Start(80, "20000");
  h.prefs().SetString(GetParam().key, std::string(64, '1'));
  Open();
  const int64_t cash = h.ui().longMoney;
  const int level = h.ui().level;
  SpinTo(GetParam().r);
  EXPECT_FALSE(h.ui().giftGiven);
  EXPECT_EQ(h.ui().longMoney, cash + 5000);
  EXPECT_TRUE(h.ui().levelText->gameObject()->activeSelf() || h.ui().myMoneyBar->activeSelf())
      << "the game's UI stays on";
  EXPECT_FALSE(Shown(P::kOpenGift));
  h.Advance(2.1f);
  EXPECT_FALSE(Shown(P::kWindow));
  h.Advance(1.5f);
  EXPECT_EQ(h.ui().level, level) << "the day was already counted";
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_FALSE(h.ui().popUpOn);
}

// Draw 0 is below the first total, 1, and gives segment 0. Draw 331 is not below the total 331 of
// segment 4, so it falls to segment 5.
INSTANTIATE_TEST_SUITE_P(CarAndBoat, WheelGift, ::testing::Values(GiftCase{0, "boat"}, GiftCase{331, "car"}));

TEST_F(GiftWheel, CaptionAfterASpinAndTheThirdSpinCloses) {
  Start(80);
  Open();
  SpinTo(1);
  EXPECT_EQ(wheel().spinButtonText->text, "再次旋转！\n1/2");
  EXPECT_TRUE(Shown(P::kOpenGift));
  EXPECT_FALSE(Shown(P::kContinue));
  h.Advance(2.1f);
  EXPECT_TRUE(Shown(P::kContinue));
  SpinTo(1);
  EXPECT_EQ(wheel().spinButtonText->text, "再次旋转！\n2/2");
  SpinTo(1);
  EXPECT_EQ(wheel().spinCount, 3);
  EXPECT_TRUE(Shown(P::kWindow)) << "still open right after the third stop";
  EXPECT_FALSE(Shown(P::kOpenGift));
  h.Advance(2.1f);
  EXPECT_FALSE(Shown(P::kWindow));
  EXPECT_EQ(h.prefs().GetInt("gift"), 0);
  wheel().Spin();  // a stray spin after the window closed changes nothing
  EXPECT_EQ(wheel().spinCount, 3);
}

TEST_F(GiftWheel, TheWheelStopsOnTheDrawnSegment) {
  Start(80);
  Open();
  SpinTo(166);  // segment 3, offset 20 degrees
  const float z = wheel().wheel->localEulerAngles().z;
  // Eight segments take 45 degrees each, so segment 3 with an offset of 20 rests at 155 degrees.
  // The tolerance allows for rounding in the rotation.
  EXPECT_NEAR(z, 3 * 45 + 20, 0.05f);
}

TEST_F(GiftWheel, TheUnlockButtonSpinsThroughTheRewardedAd) {
  Start(80);
  Open();
  h.random().Script({416, 10.0f});
  ASSERT_TRUE(h.Click(P::kOpenGift));
  EXPECT_EQ(h.publisher().openedAds.back(), "rotary_kpra");
  EXPECT_TRUE(SpinTheWheel::AdState);
  EXPECT_EQ(wheel().spinCount, 1);
  EXPECT_TRUE(h.log().Contains("抽中奖品:7"));
  h.Advance(8.1f);
  EXPECT_TRUE(h.log().Contains("发放奖励：7"));
}

}  // namespace

namespace {

// The plain box: 10 % per opening, the number always shown, no prize of its own.
TEST(PlainGiftBox, FillsByTenAndOpensWithoutAPrize) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("pc", "11111");
  h.prefs().SetInt("gift", 90);
  h.Boot();
  h.Advance(0.6f);
  engine::GameObject* go = engine::GameObject::CreateUI("PlainGift");
  // Kept inactive until its references are set, because activating the box counts as an opening.
  // Here that adds 10 to the stored 90 and fills it.
  go->SetActive(false);
  auto* box = go->AddComponent<GiftScript>();
  auto* fill = engine::GameObject::CreateUI("Fill", go->transform())->AddComponent<engine::Image>();
  auto* pct = engine::GameObject::CreateUI("Pct", go->transform())->AddComponent<engine::Text>();
  box->fillImage = fill;
  box->percentText = pct;
  go->SetActive(true);
  EXPECT_EQ(box->percent, 100);
  EXPECT_EQ(pct->text, "100%");
  h.Advance(1.1f);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);
  const int64_t cash = h.ui().longMoney;
  // Opening the full box empties the stored value and hides the box, and the cash stays as it was.
  box->UnlockGiftAfterAd();
  EXPECT_EQ(h.prefs().GetInt("gift"), 0);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(h.ui().longMoney, cash);
  // Activating it again is a new opening, from 0 to 10. The ad below then adds 30, which makes 40.
  go->SetActive(true);
  EXPECT_EQ(pct->text, "10%");
  box->IncreaseAfterAd();
  EXPECT_EQ(pct->text, "40%");
  box->CloseWindow();
  EXPECT_EQ(h.prefs().GetInt("gift"), 40) << "only a full box is cleared";
}

// The plain box shakes after an opening only while it is not yet full; an ad's fill never shakes.
struct PlainShakeCase {
  const char* name;
  // The fill before the opening adds its 10, so 90 becomes full on opening and 50 becomes 60.
  int stored;
  // When true, the ad's fill is tested after the opening's own shake has ended.
  bool byAd;
  bool shakes;
};

class PlainGiftShake : public ::testing::TestWithParam<PlainShakeCase> {};

TEST_P(PlainGiftShake, OnlyABoxStillFillingShakes) {
  const PlainShakeCase& c = GetParam();
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("pc", "11111");
  h.prefs().SetInt("gift", c.stored);
  h.Boot();
  h.Advance(0.6f);
  engine::GameObject* go = engine::GameObject::CreateUI("PlainGift");
  go->SetActive(false);
  auto* box = go->AddComponent<GiftScript>();
  box->fillImage = engine::GameObject::CreateUI("Fill", go->transform())->AddComponent<engine::Image>();
  box->giftObject = engine::GameObject::CreateUI("Box", go->transform())->transform()->AsRect();
  go->SetActive(true);
  if (c.byAd) {
    h.Advance(3.5f);  // the opening's fill and shake are over
    box->IncreaseAfterAd();
  }
  h.Advance(1.25f);  // the fill, then a quarter of a second of the shake if there is one
  const float z = box->giftObject->localEulerAngles().z;
  // A tilt to the other side reads as an angle just under 360. Taking the shorter way round turns
  // 355 into 5, so both directions are measured alike.
  const float tilt = std::min(z, 360 - z);
  if (c.shakes)
    EXPECT_GT(tilt, 0.05f);
  else
    EXPECT_NEAR(tilt, 0, 1e-4f);
}

// The ad case goes from 10 to 20 on opening and to 50 by the ad. It is still not full, so the ad
// and not a full box is why it stays still. The lambda turns name into the gtest case name, so
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fill, PlainGiftShake,
                         ::testing::Values(PlainShakeCase{"HalfFullShakes", 50, false, true},
                                           PlainShakeCase{"TheOpeningThatFillsItDoesNot", 90, false, false},
                                           PlainShakeCase{"AFullBoxDoesNot", 100, false, false},
                                           PlainShakeCase{"AnAdsFillDoesNot", 10, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
