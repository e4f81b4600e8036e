// The fake-money level through the whole game: the lamp's sweep and the marks it reveals,
// shredding bills, the score over 5 and the bills collected into the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/bonus/FakeMoneyChanger.h"
#include "game/bonus/FakeMoneyManager.h"
#include "game/bonus/UIFakeMoney.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/UIManager.h"
#include "game/services/EventManager.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/FakeMoneyPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/UiKit.h"
#include "tests/game/bonus/ShotProbe.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

using namespace engine;

namespace {

constexpr int kFakeMoneyDay = 35;  // day 35 lays out the bills in the bonus rotation

bool Near(Vector3 a, Vector3 b, float tolerance) { return (a - b).Magnitude() < tolerance; }

class FakeMoneyLevel : public ::testing::Test {
 protected:
  // Boots on the bills' day, presses play and waits for the scene; the level draws `fakeCount`.
  void Enter(int fakeCount, int64_t cash = 1000000) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", kFakeMoneyDay);
    h.prefs().SetString("longmoney", std::to_string(cash));
    h.Boot();
    h.Advance(1.0f);
    ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::FakeMoney); }, 3));
    h.random().ClearScript();
    h.random().Script({fakeCount});
    h.Frames(1);
    ASSERT_NE(FakeMoneyManager::instance, nullptr);
    ASSERT_EQ(manager().fakeCount, fakeCount);
    ASSERT_EQ(manager().moneyList.size(), 5u);
  }
  // Waits until the camera has arrived and the lamp sweeps.
  void Approach() {
    ASSERT_TRUE(h.RunUntil([&] { return manager().blackLightTween != nullptr; }, 3));
  }
  FakeMoneyManager& manager() { return *FakeMoneyManager::instance; }
  UIFakeMoney& menu() { return *manager().ui; }
  std::vector<FakeMoneyChanger*> Bills(bool fake) {
    std::vector<FakeMoneyChanger*> out;
    for (auto& b : manager().moneyList)
      if (b->IsFake == fake) out.push_back(b.Get());
    return out;
  }
  // Taps the bill where the player sees it.
  void Shred(FakeMoneyChanger* bill) { h.Tap(ShotProbe::ScreenOf(bill->transform()->position())); }
  bool Marked(FakeMoneyChanger* bill) { return bill->moneys[1]->activeSelf(); }
  bool Plain(FakeMoneyChanger* bill) { return bill->moneys[0]->activeSelf(); }
  std::string ScoreText() { return GameObject::Find(FakeMoneyPaths::kScore)->GetComponent<Text>()->text; }
  bool Active(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  // Runs until the end menu's score has stopped counting, recording each text it showed.
  std::vector<std::string> CountUp(float maxSeconds = 6) {
    std::vector<std::string> seen;
    h.RunUntil(
        [&] {
          const std::string t = ScoreText();
          if (!t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
          return false;
        },
        maxSeconds);
    return seen;
  }
  GameHarness h;
};

class FakeMoneyDeal : public FakeMoneyLevel, public ::testing::WithParamInterface<int> {};

TEST_P(FakeMoneyDeal, FiveBillsInARowWithTwoOrThreeForgeries) {
  Enter(GetParam());
  const Vector3 first = manager().slots[0]->position();
  std::vector<float> xs;
  for (auto& b : manager().moneyList) {
    const Vector3 p = b->transform()->position();
    EXPECT_NEAR(p.y, first.y, 1e-5f);
    EXPECT_NEAR(p.z, first.z, 1e-5f);
    xs.push_back(p.x);
  }
  // Whatever the shuffled order, the row runs left from the first slot, 0.37 apart.
  std::sort(xs.begin(), xs.end());
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(xs[static_cast<size_t>(4 - i)], first.x - 0.37f * i, 1e-4f) << i;
  EXPECT_EQ(Bills(true).size(), static_cast<size_t>(GetParam()));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(manager().moneyList[static_cast<size_t>(i)]->IsFake, i < GetParam()) << i;
  for (FakeMoneyChanger* b : Bills(true)) EXPECT_TRUE(Plain(b)) << "no mark before the lamp comes";
  EXPECT_FLOAT_EQ(manager().directLight->intensity, FakeMoneyManager::kRoomLight);
}

INSTANTIATE_TEST_SUITE_P(Counts, FakeMoneyDeal, ::testing::Values(2, 3));

TEST_F(FakeMoneyLevel, TheApproachEndsInTheHintTheSweepAndADimmerRoom) {
  Enter(2);
  EXPECT_TRUE(Active(BonusUiPaths::kStartMenu));
  EXPECT_FALSE(Active(BonusUiPaths::kTutorial));
  const Vector3 lampStart = manager().blackLight->position();
  // 0.5 s wait and 1 s move: the lamp does not move before the camera has arrived.
  h.Advance(1.4f);
  EXPECT_TRUE(Near(manager().blackLight->position(), lampStart, 1e-5f));
  EXPECT_EQ(manager().blackLightTween, nullptr);
  Approach();
  EXPECT_TRUE(Near(manager().cam->position(), FakeMoneyManager::kCameraPosition, 1e-3f));
  EXPECT_FALSE(Active(BonusUiPaths::kStartMenu));
  EXPECT_TRUE(Active(BonusUiPaths::kTutorial));
  EXPECT_TRUE(Active(BonusUiPaths::kFinger));
  EXPECT_EQ(GameObject::Find(BonusUiPaths::kTutorialText)->GetComponent<Text>()->text, "点击假币");
  h.Advance(1.0f);
  EXPECT_NEAR(manager().directLight->intensity, FakeMoneyManager::kRoomLightDimmed, 1e-4f);
}

TEST_F(FakeMoneyLevel, TheLampSweepsFiveSecondsEachWayForever) {
  Enter(2);
  Approach();
  const Vector3 start = manager().blackLight->position();
  const Vector3 end = FakeMoneyManager::kLampSweepEnd;
  // InOutSine: half way at half time; at the far end after 5 s; back home after 10 s; again.
  h.Advance(2.5f);
  EXPECT_TRUE(Near(manager().blackLight->position(), Vector3::Lerp(start, end, 0.5f), 0.03f));
  h.Advance(2.5f);
  EXPECT_TRUE(Near(manager().blackLight->position(), end, 0.03f));
  h.Advance(5.0f);
  EXPECT_TRUE(Near(manager().blackLight->position(), start, 0.03f));
  h.Advance(5.0f);
  EXPECT_TRUE(Near(manager().blackLight->position(), end, 0.03f));
}

TEST_F(FakeMoneyLevel, TheLampRevealsForgeriesOnlyWhileOverThem) {
  Enter(3);
  Approach();
  std::vector<int> markedFrames(5, 0), plainFrames(5, 0);
  // One sweep across the row and back.
  for (int f = 0; f < 600; ++f) {
    h.Frames(1);
    for (size_t i = 0; i < 5; ++i) {
      FakeMoneyChanger* b = manager().moneyList[i].Get();
      EXPECT_NE(Marked(b), Plain(b)) << "one look at a time";
      (Marked(b) ? markedFrames : plainFrames)[i]++;
      // Under the lamp means inside its trigger volume.
      if (b->IsFake) {
        const float dx = std::abs(manager().blackLight->position().x - b->transform()->position().x);
        if (dx < 0.05f) {
          EXPECT_TRUE(Marked(b)) << "forgery " << i << " under the lamp";
        }
        if (dx > 0.35f) {
          EXPECT_FALSE(Marked(b)) << "forgery " << i << " away from the lamp";
        }
      }
    }
  }
  for (size_t i = 0; i < 5; ++i) {
    FakeMoneyChanger* b = manager().moneyList[i].Get();
    if (b->IsFake) {
      EXPECT_GT(markedFrames[i], 0) << i;
      EXPECT_GT(plainFrames[i], markedFrames[i]) << i;
    } else {
      EXPECT_EQ(markedFrames[i], 0) << "a genuine bill never changes, " << i;
    }
  }
}

TEST_F(FakeMoneyLevel, ShreddingOnlyTheForgeriesCountsUpToFive) {
  Enter(2);
  Approach();
  const auto fakes = Bills(true);
  Shred(fakes[0]);
  EXPECT_TRUE(fakes[0]->exploded);
  EXPECT_FALSE(Plain(fakes[0]));
  EXPECT_FALSE(Marked(fakes[0]));
  EXPECT_FALSE(fakes[0]->coll->enabled());
  EXPECT_TRUE(manager().moneyExplosion->isPlaying());
  EXPECT_TRUE(Near(manager().moneyExplosion->transform()->position(), fakes[0]->transform()->position(), 1e-4f));
  // The first shred hides the hint.
  EXPECT_FALSE(Active(BonusUiPaths::kTutorial));
  EXPECT_FALSE(Active(BonusUiPaths::kFinger));
  EXPECT_EQ(manager().moneyAdded, 1);
  Shred(fakes[1]);
  EXPECT_EQ(manager().moneyAdded, 2);
  EXPECT_EQ(manager().score, 0);
  EXPECT_TRUE(h.log().Contains("score0"));

  // 1 s later the genuine bills are collected one by one, 0.25 s apart, and the level is won.
  h.Advance(0.95f);
  for (FakeMoneyChanger* b : Bills(false))
    EXPECT_NEAR(b->transform()->position().y, manager().slots[0]->position().y, 1e-4f);
  EXPECT_FALSE(menu().ended());
  ASSERT_TRUE(h.RunUntil([&] { return menu().ended(); }, 0.1f));
  EXPECT_TRUE(menu().ended_success());
  const std::vector<std::string> shown = CountUp();
  EXPECT_EQ(shown, (std::vector<std::string>{"1/5", "2/5", "3/5", "4/5", "5/5"}));
  for (FakeMoneyChanger* b : Bills(false)) {
    EXPECT_TRUE(Near(b->transform()->position(), manager().GetSlotPosition(), 1e-3f)) << "in the box";
    EXPECT_TRUE(std::abs(Quaternion::Dot(b->transform()->rotation(), Quaternion::Euler(0, 90, 0))) > 0.9999f);
  }
  for (FakeMoneyChanger* b : fakes) EXPECT_FALSE(Near(b->transform()->position(), manager().GetSlotPosition(), 0.2f));
}

struct ScoreCase {
  int fakes, genuineShredded, finalCount;
};
std::ostream& operator<<(std::ostream& os, const ScoreCase& c) {
  return os << c.fakes << " forgeries, " << c.genuineShredded << " genuine shredded";
}

class FakeMoneyScore : public FakeMoneyLevel, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(FakeMoneyScore, EachGenuineBillShreddedCostsOne) {
  const ScoreCase c = GetParam();
  Enter(c.fakes);
  Approach();
  // The genuine bills first, then the forgeries.
  const auto genuine = Bills(false);
  for (int i = 0; i < c.genuineShredded; ++i) Shred(genuine[static_cast<size_t>(i)]);
  EXPECT_EQ(manager().score, -c.genuineShredded);
  EXPECT_EQ(manager().moneyAdded, 0);
  EXPECT_FALSE(h.RunUntil([&] { return menu().ended(); }, 1.5f)) << "the level goes on while forgeries lie";
  for (FakeMoneyChanger* b : Bills(true)) Shred(b);
  ASSERT_TRUE(h.RunUntil([&] { return menu().ended(); }, 3));
  // Always won, whatever was lost.
  EXPECT_TRUE(menu().ended_success());
  const auto shown = CountUp();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "1/5");
  EXPECT_EQ(shown.back(), std::to_string(c.finalCount) + "/5");
  EXPECT_EQ(shown.size(), static_cast<size_t>(c.finalCount));
}

INSTANTIATE_TEST_SUITE_P(Table, FakeMoneyScore,
                         ::testing::Values(ScoreCase{2, 0, 5}, ScoreCase{2, 1, 4},
                                           // Two forgeries and all three genuine bills shredded first.
                                           ScoreCase{2, 3, 2}, ScoreCase{3, 0, 5}, ScoreCase{3, 1, 4},
                                           ScoreCase{3, 2, 3}));

TEST_F(FakeMoneyLevel, LateShredsCountUntilTheScoreIsShown) {
  Enter(2);
  Approach();
  const auto genuine = Bills(false);
  for (FakeMoneyChanger* b : Bills(true)) Shred(b);
  // Within the second before collecting: still counted.
  h.Advance(0.5f);
  Shred(genuine[0]);
  EXPECT_EQ(manager().score, -1);
  ASSERT_TRUE(h.RunUntil([&] { return menu().ended(); }, 3));
  const auto shown = CountUp(1.0f);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "4/5");
  // The bills now lie in the box; a tap on one changes the shown score no more.
  Shred(genuine[1]);
  h.Advance(1.0f);
  EXPECT_EQ(ScoreText(), "4/5");
}

TEST_F(FakeMoneyLevel, TheResultComesWithTheCollectNotAfterIt) {
  Enter(2);
  Approach();
  for (FakeMoneyChanger* b : Bills(true)) Shred(b);
  h.Advance(0.95f);
  EXPECT_FALSE(menu().ended());
  // A second after the last forgery: won and counting while the first bill only starts to rise.
  ASSERT_TRUE(h.RunUntil([&] { return menu().ended(); }, 0.1f));
  EXPECT_EQ(ScoreText(), "1/5");
  FakeMoneyChanger* last = manager().moneyList.back().Get();
  ASSERT_FALSE(last->IsFake);
  EXPECT_NEAR(last->transform()->position().y, manager().slots[0]->position().y, 1e-4f) << "not lifted yet";
  // The end menu 2 s after the result.
  h.Advance(1.9f);
  EXPECT_FALSE(Active(BonusUiPaths::kEndMenu));
  EXPECT_TRUE(h.RunUntil([&] { return Active(BonusUiPaths::kEndMenu); }, 0.2f));
}

TEST_F(FakeMoneyLevel, AGenuineBillTappedOnItsWayToTheBoxCountsNothing) {
  Enter(2);
  Approach();
  for (FakeMoneyChanger* b : Bills(true)) Shred(b);
  ASSERT_TRUE(h.RunUntil([&] { return menu().ended(); }, 1.2f));
  // The last bill still lies in the row while the count runs: tapping it takes nothing away
  // and does not start the count again.
  FakeMoneyChanger* last = manager().moneyList.back().Get();
  ASSERT_FALSE(last->IsFake);
  Shred(last);
  EXPECT_FALSE(last->exploded);
  EXPECT_EQ(manager().score, 0);
  const auto shown = CountUp();
  EXPECT_EQ(shown, (std::vector<std::string>{"1/5", "2/5", "3/5", "4/5", "5/5"}));
  EXPECT_TRUE(Near(last->transform()->position(), manager().GetSlotPosition(), 1e-3f)) << "in the box";
}

TEST_F(FakeMoneyLevel, AShreddedBillTakesNoSecondTapAndNoLight) {
  Enter(3);
  Approach();
  FakeMoneyChanger* fake = Bills(true)[0];
  Shred(fake);
  Shred(fake);
  EXPECT_EQ(manager().moneyAdded, 1);
  EXPECT_EQ(manager().score, 0);
  // A whole sweep there and back passes over it without a mark.
  for (int f = 0; f < 600; ++f) {
    h.Frames(1);
    ASSERT_FALSE(Marked(fake));
    ASSERT_FALSE(Plain(fake));
  }
}

TEST_F(FakeMoneyLevel, WinningPaysAndReturnsWithoutTheNativeAdBox) {
  Enter(2);
  int yuans = 0;
  auto listener = Vek::EventManager::MakeListener([&](const std::any&) { ++yuans; });
  Vek::EventManager::eventManager.AddEventListener("OPENYUANS", listener);
  Approach();
  for (FakeMoneyChanger* b : Bills(true)) Shred(b);
  ASSERT_TRUE(h.RunUntil([&] { return Active(BonusUiPaths::kEndMenu); }, 6));
  EXPECT_EQ(GameObject::Find(BonusUiPaths::kReward)->GetComponent<Text>()->text, AbbrevationUtility::Dollars(200000));
  h.Advance(1.0f);
  EXPECT_EQ(yuans, 0);
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::Gameplay); }, 5));
  h.Advance(1.0f);
  EXPECT_EQ(h.ui().level, kFakeMoneyDay + 1);
  EXPECT_EQ(h.ui().longMoney, 1200000);
  Vek::EventManager::eventManager.RemoveEventListener("OPENYUANS", listener);
}

// ---- screenshots ----

class FakeMoneyShot : public FakeMoneyLevel {
 protected:
  void SetUp() override {
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  }
};

TEST_F(FakeMoneyShot, InPlayTheLampShowsAForgery) {
  Enter(2);
  h.Advance(0.3f);
  ASSERT_TRUE(ShotProbe::Take(h, "bonus_fake_start"));
  Approach();
  // Wait until the lamp stands right over a forgery.
  FakeMoneyChanger* target = nullptr;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        for (FakeMoneyChanger* b : Bills(true))
          if (std::abs(manager().blackLight->position().x - b->transform()->position().x) < 0.02f) target = b;
        return target != nullptr;
      },
      12));
  // The genuine bill furthest from it, at least two places away.
  FakeMoneyChanger* far = nullptr;
  float farthest = 0;
  for (FakeMoneyChanger* b : Bills(false)) {
    const float d = std::abs(b->transform()->position().x - target->transform()->position().x);
    if (d > farthest) {
      farthest = d;
      far = b;
    }
  }
  ASSERT_GT(farthest, 0.7f);
  auto shot = ShotProbe::Take(h, "bonus_fake_play");
  ASSERT_TRUE(shot);
  // The revealed forgery glows violet; a genuine bill away from the lamp stays green. Probe
  // off the bill's centre, between its "$" disc and its printed values.
  const Vector3 off{0, 0, 0.11f};
  const Color mark = shot->AtWorld(target->transform()->position() + off);
  EXPECT_GT(mark.b, mark.g) << "violet";
  EXPECT_GT(mark.r, mark.g) << "violet";
  const Color plain = shot->AtWorld(far->transform()->position() + off);
  EXPECT_GT(plain.g, plain.r + 0.15f) << "green";
  EXPECT_GT(plain.g, plain.b + 0.1f) << "green";
}

TEST_F(FakeMoneyShot, EndMenuWithTheScore) {
  Enter(2);
  Approach();
  Shred(Bills(false)[0]);
  for (FakeMoneyChanger* b : Bills(true)) Shred(b);
  ASSERT_TRUE(h.RunUntil([&] { return Active(BonusUiPaths::kEndMenu); }, 6));
  h.Advance(1.0f);
  ASSERT_EQ(ScoreText(), "4/5");
  ScreenProbe probe = h.Probe("bonus_fake_end");
  ASSERT_TRUE(probe.ok()) << probe.error();
  for (const char* path : {BonusUiPaths::kEndPanel, BonusUiPaths::kResult, BonusUiPaths::kReward,
                           BonusUiPaths::kContinue, BonusUiPaths::kBanner, BonusUiPaths::kBannerTitle})
    EXPECT_TRUE(probe.Shows(path));
  auto shot = ShotProbe::Take(h, "bonus_fake_end");
  ASSERT_TRUE(shot);
  // The score is written in green on the panel: some of its rect is green.
  GameObject* score = GameObject::Find(FakeMoneyPaths::kScore);
  const Vector3 at = score->transform()->position();
  int green = 0;
  for (float dx = -120; dx <= 120; dx += 4)
    for (float dy = -30; dy <= 30; dy += 4) {
      const Color c = shot->At({at.x + dx, at.y + dy});
      if (c.g > 0.6f && c.r < 0.4f) ++green;
    }
  EXPECT_GT(green, 20);
  const Color panel = shot->At({at.x - 380, at.y});
  EXPECT_NEAR(panel.r, UiKit::kPanel.r, 0.1f);
  EXPECT_NEAR(panel.b, UiKit::kPanel.b, 0.1f);
}

}  // namespace
