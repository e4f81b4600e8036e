// Sort money on its bonus day (day 15): picking up, putting down, the cool-down, the full-slot
// hop, the win and the skip button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "game/bonus/SortManager.h"
#include "game/bonus/StackObject.h"
#include "game/core/UIManager.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/SortMoneyPaths.h"
#include "tests/game/bonus/BonusDay.h"
#include "tests/game/bonus/BonusShot.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

constexpr int kSortDay = 15;

// Drives the real scene through the harness and then reads SortManager's public fields. A test
// calls Open first, which sets sort, and Start if taps should move bundles. Arrange, if used,
// follows and replaces the dealt layout with a known one. Time passes only through h.Advance and
// h.Frames, so a test decides whether it looks during a move or after it.
class SortMoney : public ::testing::Test {
 protected:
  // Returns void because the ASSERT macros need it, so the manager reaches the tests through the
  // sort member.
  void Open(int64_t cash = 1'000'000) {
    ASSERT_TRUE(OpenBonusDay(h, kSortDay, cash));
    ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::SortMoney));
    sort = GameObject::Find(BonusUiPaths::kCanvas)->GetComponent<SortManager>();
    ASSERT_TRUE(sort);
  }
  void Start() {
    ASSERT_TRUE(h.Click(BonusUiPaths::kStartButton));
    h.Advance(0.6f);
    ASSERT_TRUE(sort->gameStarted);
  }
  // Lays the bundles out by colour code, bottom first: {{0, 1, 2}, {2, 1, 0}, {}}.
  void Arrange(const std::vector<std::vector<int>>& layout) {
    // The dealt bundles are reused, not created. They are grouped here by colorCode, which must be
    // 0, 1 or 2 to index the pool.
    std::vector<std::vector<Ref<StackObject>>> pool(3);
    for (auto& stack : sort->stackObjects)
      for (auto& o : stack)
        if (o) pool[static_cast<size_t>(o->colorCode)].push_back(o);
    // Every place is cleared before refilling, since the loop below writes only the places the
    // layout names. With {{0, 1, 2}, {2, 1, 0}, {}} the third stack would otherwise keep its old
    // bundles.
    for (auto& stack : sort->stackObjects)
      for (auto& o : stack) o = nullptr;
    for (size_t s = 0; s < layout.size(); ++s)
      for (size_t i = 0; i < layout[s].size(); ++i) {
        auto& kind = pool[static_cast<size_t>(layout[s][i])];
        ASSERT_FALSE(kind.empty()) << "more bundles of colour " << layout[s][i] << " than there are";
        // Taking from the back and popping uses each bundle once. The deal holds two of each
        // colour, so a layout asking for a third 1 fails the assertion above.
        sort->stackObjects[s][i] = kind.back();
        kind.pop_back();
      }
    // Comes last, when the stacks already hold their new contents.
    sort->PlaceAll();
  }
  // Taps slot k (through its collider on the screen) and lets the move and the cool-down pass.
  void Tap(int k) {
    sort->ClickSlot(k);
    h.Advance(0.6f);
  }
  // Lists the stack bottom first and skips empty places, so an empty stack gives an empty vector.
  std::vector<int> Colours(int k) const {
    std::vector<int> out;
    for (auto& o : sort->stackObjects[static_cast<size_t>(k)])
      if (o) out.push_back(o->colorCode);
    return out;
  }
  float HeightOf(const Ref<StackObject>& o) const { return o->transform()->position().y; }

  GameHarness h;
  SortManager* sort = nullptr;
};

// Six bundles are dealt, two of each colour, and never already sorted. Bundles lie 0.15 apart, so
// the third in a stack sits 0.30 above its slot. GetTopOfStack gives the index of the top bundle,
// or -1 for an empty stack.
TEST_F(SortMoney, DealsTwoStacksOfThreeAndLeavesTheLastSlotEmpty) {
  Open();
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kStartMenu)->activeInHierarchy());
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kFinger)->activeInHierarchy());
  int counts[3] = {0, 0, 0};
  for (int s = 0; s < 2; ++s) {
    ASSERT_EQ(sort->GetTopOfStack(s), 2);
    for (int i = 0; i < 3; ++i) {
      const auto& o = sort->stackObjects[static_cast<size_t>(s)][static_cast<size_t>(i)];
      ++counts[o->colorCode];
      EXPECT_NEAR(HeightOf(o), sort->slots[static_cast<size_t>(s)]->position().y + 0.15f * static_cast<float>(i), 1e-4);
    }
  }
  EXPECT_EQ(sort->GetTopOfStack(2), -1);
  for (int c : counts) EXPECT_EQ(c, 2);
  EXPECT_FALSE(sort->IsSorted());
}

TEST_F(SortMoney, TapsBeforeTheStartOnlyStartTheCoolDown) {
  Open();
  sort->ClickSlot(0);
  // state is true while the cool-down runs.
  EXPECT_TRUE(sort->state);
  EXPECT_FALSE(sort->held);
  EXPECT_EQ(sort->GetTopOfStack(0), 2);
  h.Advance(0.6f);
  EXPECT_FALSE(sort->state);
}

TEST_F(SortMoney, PickUpPutDownAndTheCoolDown) {
  Open();
  Start();
  Arrange({{0, 1, 2}, {2, 1, 0}, {}});
  EXPECT_EQ(sort->tutorialText->text, "点击拿起资金");
  sort->ClickSlot(0);
  EXPECT_TRUE(sort->held);
  EXPECT_EQ(sort->lastStack, 0);
  EXPECT_EQ(sort->moneyHeld->colorCode, 2);
  EXPECT_EQ(sort->GetTopOfStack(0), 1);
  EXPECT_EQ(sort->tutorialText->text, "点击区域放置");
  // A second tap inside the cool-down is ignored.
  h.Advance(0.3f);
  sort->ClickSlot(2);
  EXPECT_TRUE(sort->held);
  // Brings the time since the pick-up to 0.6 s, past the cool-down that swallowed the tap at 0.3
  // s. The held bundle now hovers 0.75 above the slot it left.
  h.Advance(0.3f);
  EXPECT_NEAR(HeightOf(sort->moneyHeld), sort->slots[0]->position().y + 0.75f, 1e-3);
  sort->ClickSlot(2);
  EXPECT_FALSE(sort->held);
  EXPECT_EQ(Colours(2), std::vector<int>{2});
  EXPECT_EQ(sort->tutorialText->text, "点击拿起资金");
  h.Advance(0.6f);
  const auto& dropped = sort->stackObjects[2][0];
  EXPECT_NEAR(dropped->transform()->position().x, sort->slots[2]->position().x, 1e-3);
  EXPECT_NEAR(HeightOf(dropped), sort->slots[2]->position().y, 1e-3);
  // Putting a bundle back where it came from.
  Tap(1);
  // The first tap took colour 0 off {2, 1, 0}; this one returns it to the same stack, which is
  // allowed and restores the order.
  Tap(1);
  EXPECT_EQ(Colours(1), (std::vector<int>{2, 1, 0}));
  EXPECT_FALSE(sort->held);
}

TEST_F(SortMoney, EmptySlotWithNothingInHandDoesNothing) {
  Open();
  Start();
  const size_t before = h.haptics().played.size();
  Tap(2);
  EXPECT_FALSE(sort->held);
  EXPECT_EQ(sort->GetTopOfStack(2), -1);
  // The tap moves nothing but still plays one haptic.
  EXPECT_EQ(h.haptics().played.size(), before + 1);
}

TEST_F(SortMoney, FullSlotMakesTheBundleHopAndStayInHand) {
  Open();
  Start();
  Arrange({{0, 1, 2}, {2, 1, 0}, {}});
  Tap(0);
  // Kept to prove that the same bundle is still in hand after the refused drop.
  Ref<StackObject> inHand = sort->moneyHeld;
  Tap(1);  // full
  EXPECT_TRUE(sort->held);
  EXPECT_EQ(sort->moneyHeld.Get(), inHand.Get());
  EXPECT_EQ(sort->GetTopOfStack(1), 2);
  // It settled over its own stack, on the first free place.
  EXPECT_NEAR(HeightOf(inHand), sort->slots[0]->position().y + 0.15f * 2, 1e-3);
  Tap(2);  // the next tap puts it down
  EXPECT_FALSE(sort->held);
  EXPECT_EQ(Colours(2), std::vector<int>{2});
}

TEST_F(SortMoney, SortingEveryColourWinsAfterTheLastMoveEnds) {
  Open(1'000'000);
  Start();
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kFinger)->activeInHierarchy());
  // Two moves from sorted: 0 0 1 | 2 2 1 | -.
  Arrange({{0, 0, 1}, {2, 2, 1}, {}});
  Tap(0);
  // Puts the first 1 on the empty slot, giving 0 0 | 2 2 1 | 1, which is not sorted yet.
  sort->ClickSlot(2);
  h.Advance(0.6f);
  EXPECT_FALSE(sort->ended());
  sort->ClickSlot(1);
  h.Advance(0.6f);
  // Completes 0 0 | 2 2 | 1 1. ClickSlot is used without Tap's wait so that the next check falls
  // while the bundle is still moving.
  sort->ClickSlot(2);
  h.Frames(2);
  // The test waits for the move to end.
  EXPECT_FALSE(sort->ended());
  h.Advance(0.6f);
  ASSERT_TRUE(sort->ended());
  EXPECT_TRUE(sort->IsSorted());
  EXPECT_FALSE(sort->gameStarted);
  EXPECT_EQ(sort->rewardMoney, 200'000);
  EXPECT_EQ(sort->levelResultText->text, "成功!");
  EXPECT_FALSE(sort->skipLevelButton->activeSelf());
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kEndMenu)->activeInHierarchy());  // at once
  sort->ClickSlot(0);                                                          // taps after the end move nothing
  h.Advance(0.6f);
  EXPECT_FALSE(sort->held);
  // A move still running when the player continues is stopped.
  Transform* bundle = sort->stackObjects[0][0]->transform();
  // Five seconds is long enough for the tween to be running when Continue is clicked.
  DOMoveY(*bundle, 3.0f, 5.0f);
  ASSERT_TRUE(h.engine().tweens().IsTweening(static_cast<const Object*>(bundle)));
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  EXPECT_FALSE(h.engine().tweens().IsTweening(static_cast<const Object*>(bundle)));
  // The level changes about 2 s after Continue: still day 15 at 1.9 s, day 16 by 2.1 s. The last
  // second leaves time for the gameplay scene to open.
  h.Advance(1.9f);
  EXPECT_EQ(h.ui().level, kSortDay);
  h.Advance(0.2f);
  EXPECT_EQ(h.ui().level, kSortDay + 1);
  h.Advance(1.0f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  // The 1,000,000 given to Open plus the 200,000 reward.
  EXPECT_EQ(h.ui().longMoney, 1'200'000);
}

TEST_F(SortMoney, SkipButtonAfterFiveSecondsAsksForTheSkipOffer) {
  Open();
  EXPECT_FALSE(sort->skipLevelButton->activeSelf());
  // About 4.2 s after opening the button is still hidden; one more second makes 5.2 s, past the
  // five-second mark.
  h.Advance(3.5f);  // the scene opened about 0.7 s ago
  EXPECT_FALSE(sort->skipLevelButton->activeSelf());
  h.Advance(1.0f);
  EXPECT_TRUE(sort->skipLevelButton->activeSelf());
  // Cleared so that the search below can match only an ad opened by this click.
  h.publisher().openedAds.clear();
  ASSERT_TRUE(h.Click(SortMoneyPaths::kSkip));
  auto& ads = h.publisher().openedAds;
  EXPECT_NE(std::find(ads.begin(), ads.end(), "pass_kpra"), ads.end());
}

TEST_F(SortMoney, ScreenshotsInPlayAndAtTheEnd) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  Open();
  Start();
  Arrange({{0, 0, 1}, {2, 2, 1}, {}});
  // Leaves one bundle in hand, so the first picture shows the game in the middle of a move.
  Tap(0);
  {
    BonusShot shot(h, "bonus_sort_play");
    ASSERT_TRUE(shot.ok());
    // The three colours of bundle on the table.
    BonusShot::Region table{0, 380, 540, 760};
    EXPECT_GT(shot.Share(table, Color::Hex(0x2ECC71), 0.15f), 0.005);
    EXPECT_GT(shot.Share(table, Color::Hex(0x3E8EF3), 0.15f), 0.005);
    EXPECT_GT(shot.Share(table, Color::Hex(0xF5B841), 0.15f), 0.005);
  }
  sort->ClickSlot(2);
  h.Advance(0.6f);
  sort->ClickSlot(1);
  h.Advance(0.6f);
  sort->ClickSlot(2);
  // Much longer than the 0.6 s the last move needs, so the end menu has been up for a while when
  // the picture is taken.
  h.Advance(2.5f);
  ASSERT_TRUE(sort->ended());
  {
    BonusShot shot(h, "bonus_sort_end");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(BonusUiPaths::kEndPanel, Color::Hex(0x2A3350), 0.05f), 0.4);
    EXPECT_GT(shot.Share(BonusUiPaths::kBanner, Color::Hex(0xF5B841)), 0.5);
  }
}

}  // namespace
