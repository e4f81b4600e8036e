// The rotate graph on its bonus day (day 25): the winning side, the flips, the end and the
// reward.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bonus/RotateGraphManager.h"
#include "game/bonus/RotateGraphUI.h"
#include "game/bonus/WindowGraphRotate.h"
#include "game/core/UIManager.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/RotateGraphPaths.h"
#include "tests/game/bonus/BonusDay.h"
#include "tests/game/bonus/BonusShot.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// Checks the win rule and line colour as plain functions first, then plays the level in a booted
// game. In the played tests Open enters the day, fetches the manager and its UI and scripts the
// random draws; Start presses the button and waits for the line to flow; Flip turns the screen;
// RunToEnd runs on until the UI reports the end. Open has to come first, since the fixture's
// pointers are null until then, and the draws must be scripted before Start because the opening
// price is the first of them.
constexpr int kRotateDay = 25;
constexpr Vector2 kScreenTap{540, 1090};

// Win and colour are expected separately because they part at exactly 150. In the table an upright
// screen wins from 150 up and an upside-down one below 150, while green needs the price strictly
// on the winning side: 151 upright or 149 upside down.
struct SideCase {
  int32_t value;
  bool rotated;
  bool wins;
  bool green;
  friend void PrintTo(const SideCase& c, std::ostream* os) {
    *os << c.value << (c.rotated ? " upside down" : " upright");
  }
};

class RotateSides : public ::testing::TestWithParam<SideCase> {};

// Both functions are static, so no game is booted here.
TEST_P(RotateSides, WinningSideAndLineColour) {
  const SideCase& c = GetParam();
  EXPECT_EQ(RotateGraphManager::Wins(c.value, c.rotated), c.wins);
  EXPECT_EQ(RotateGraphManager::LineColor(c.value, c.rotated),
            c.green ? RotateGraphManager::kWinColor : RotateGraphManager::kLoseColor);
}

// At the middle an upright screen wins although its line is drawn red.
INSTANTIATE_TEST_SUITE_P(Middle, RotateSides,
                         ::testing::Values(SideCase{150, false, true, false}, SideCase{150, true, false, false},
                                           SideCase{151, false, true, true}, SideCase{149, true, true, true},
                                           SideCase{149, false, false, false}, SideCase{151, true, false, false},
                                           SideCase{0, true, true, true}, SideCase{290, false, true, true}));

class RotateGraph : public ::testing::Test {
 protected:
  // The draws are scripted only once the scene is open, so whatever the boot and the scene load
  // draw cannot use them up. Tests that pass none check ranges instead of exact prices.
  void Open(int64_t cash, std::vector<RandomSource::Draw> draws = {}) {
    ASSERT_TRUE(OpenBonusDay(h, kRotateDay, cash));
    ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::RotateGraph));
    // These pointers reach into the level's scene; the tests stop using them once Continue has
    // been pressed and read h.ui() from then on.
    manager = GameObject::Find(RotateGraphPaths::kManager)->GetComponent<RotateGraphManager>();
    ui = manager->ui.Get();
    h.random().Script(draws);
  }
  void Start() {
    ASSERT_TRUE(h.Click(BonusUiPaths::kStartButton));
    // The line starts a second after the click, so 1.1 s is just past it.
    h.Advance(1.1f);
    ASSERT_TRUE(manager->window_Graph->IsFlowing());
  }
  // An opening price, then steps that land on `last` and stay there. The head writes whole
  // prices dropping the fraction, so a rising segment ends a unit short of its target while a
  // falling one ends on it: overshoot by 10 (the head stops at last + 9), then come down 9.
  static std::vector<RandomSource::Draw> EndingAt(int opening, int last) {
    // EndingAt(140, 150) scripts 140, 20, -9 and then zeros: the rise aims at 160 and stops at
    // 159, and the fall of 9 lands on 150.
    std::vector<RandomSource::Draw> d{opening};
    if (last != opening) {
      // This step must be a rise for the sum to come out, so `last` has to be greater than opening
      // - 10. From 150 to 100 it would be -40, a fall that ends on 110 itself, and the -9 would
      // then give 101.
      d.emplace_back(last + 10 - opening);
      d.emplace_back(-9);
    }
    // Zero steps hold the price where it is for the rest of the run.
    for (int i = 0; i < 200; ++i) d.emplace_back(0);
    return d;
  }
  // The wait outlasts the turn. A tap during a turn is dropped, so without it a second Flip right
  // after the first would not count.
  void Flip() {
    h.Tap(kScreenTap);
    h.Advance(0.4f);
  }
  // The scripted steps cover the line; what is left over is not meant for the draws after it.
  bool RunToEnd() {
    // Gives up after 60 s and returns false, which the callers assert on.
    const bool ended = h.RunUntil([&] { return ui->ended(); }, 60);
    h.random().ClearScript();
    return ended;
  }

  GameHarness h;
  RotateGraphManager* manager = nullptr;
  RotateGraphUI* ui = nullptr;
};

TEST_F(RotateGraph, StartShowsTheHintAndTheLineFollowsASecondLater) {
  Open(1000);
  Flip();  // before the start nothing turns
  EXPECT_EQ(manager->flips, 0);
  ASSERT_TRUE(h.Click(BonusUiPaths::kStartButton));
  EXPECT_TRUE(manager->gameStarted);
  EXPECT_EQ(ui->tutorialText->text, "点击上下翻转");
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kFinger)->activeInHierarchy());
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kBanner)->activeInHierarchy());
  // 0.9 s and then 0.2 s more put the one-second delay between the two checks.
  h.Advance(0.9f);
  EXPECT_FALSE(manager->window_Graph->IsFlowing());
  h.Advance(0.2f);
  EXPECT_TRUE(manager->window_Graph->IsFlowing());
  const int32_t opening = manager->window_Graph->valueList.front();
  // The opening price is not scripted here, so only its range, 10 to 149, can be checked.
  EXPECT_GE(opening, 10);
  EXPECT_LT(opening, 150);
  // The first tap hides the finger.
  Flip();
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kFinger)->activeInHierarchy());
}

TEST_F(RotateGraph, TapsFlipTheScreenAndATapDuringAFlipIsIgnored) {
  Open(1000);
  Start();
  Transform* screen = manager->rotatableScreen.Get();
  // Where the screen's own up axis points at the start. Later rotations are compared with it by
  // dot product, 1 for the same way up and -1 for upside down, so the test does not depend on the
  // starting angle.
  const Vector3 up = screen->localRotation() * Vector3{0, 1, 0};
  h.Tap(kScreenTap);
  // A few frames only, so that the next tap falls in the middle of the turn.
  h.Frames(3);
  EXPECT_TRUE(manager->isRotating);
  h.Tap(kScreenTap);  // still turning
  h.Advance(0.4f);
  EXPECT_FALSE(manager->isRotating);
  // One flip after two taps shows that the second was dropped, not queued for later.
  EXPECT_EQ(manager->flips, 1);
  EXPECT_TRUE(manager->rotated);
  EXPECT_LT(Vector3::Dot(screen->localRotation() * Vector3{0, 1, 0}, up), -0.99f);  // upside down
  Flip();
  EXPECT_EQ(manager->flips, 2);
  EXPECT_FALSE(manager->rotated);
  EXPECT_GT(Vector3::Dot(screen->localRotation() * Vector3{0, 1, 0}, up), 0.99f);
}

TEST_F(RotateGraph, UprightAtTheMiddleWinsAFifthOfTheCash) {
  Open(1'000'000, EndingAt(140, 150));
  Start();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(manager->currentValue, 150);
  EXPECT_FALSE(manager->rotated);
  EXPECT_EQ(ui->levelResultText->text, "成功!");
  // A fifth of 1,000,000; after Continue the cash is 1,000,000 + 200,000.
  EXPECT_EQ(ui->rewardMoney, 200'000);
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kEndMenu)->activeInHierarchy());  // at once
  // Taps after the end do not turn the screen.
  h.Tap(kScreenTap);
  h.Advance(0.4f);
  EXPECT_EQ(manager->flips, 0);
  h.Advance(0.5f);
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  h.Advance(3.5f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_EQ(h.ui().level, kRotateDay + 1);
  EXPECT_EQ(h.ui().longMoney, 1'200'000);
}

TEST_F(RotateGraph, UpsideDownAtTheMiddleLosesAndLeavesAfterTwoSeconds) {
  Open(1'000'000, EndingAt(140, 150));
  Start();
  Flip();
  ASSERT_TRUE(manager->rotated);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(manager->currentValue, 150);
  EXPECT_EQ(ui->levelResultText->text, "失败!");
  EXPECT_EQ(ui->rewardMoney, 0);
  h.Advance(0.5f);
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  // The checks at 1.8 s and 2.2 s after Continue enclose the two-second wait before the day
  // advances.
  h.Advance(1.8f);
  EXPECT_EQ(h.ui().level, kRotateDay);
  h.Advance(0.4f);
  EXPECT_EQ(h.ui().level, kRotateDay + 1);
  h.Advance(1.0f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_EQ(h.ui().longMoney, 1'000'000);
}

TEST_F(RotateGraph, UpsideDownBelowTheMiddleWinsInGreen) {
  Open(1'000'000, EndingAt(149, 149));
  Start();
  Flip();
  // Gives the line a moment to take its new colour after the flip.
  h.Frames(2);
  EXPECT_EQ(manager->window_Graph->lineColor, RotateGraphManager::kWinColor);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(manager->currentValue, 149);
  EXPECT_EQ(ui->levelResultText->text, "成功!");
  EXPECT_EQ(ui->rewardMoney, 200'000);
}

TEST_F(RotateGraph, PricesStayInsideTheCeiling) {
  Open(1000);
  Start();
  ASSERT_TRUE(RunToEnd());
  for (int32_t v : manager->window_Graph->valueList) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 290);
  }
  // Makes sure the loop above looked at a real run of prices and not at a nearly empty list.
  EXPECT_GT(manager->window_Graph->valueList.size(), 10u);
}

TEST_F(RotateGraph, ScreenshotsInPlayFlippedAndAtTheEnd) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  // The price climbs from 100 to 220, so later in the run it lies above the middle, where upright
  // is green and upside down is red.
  Open(1'000'000, EndingAt(100, 220));
  {
    BonusShot shot(h, "bonus_rotate_start");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(BonusUiPaths::kStartButton, Color::Hex(0xF5B841)), 0.5);
  }
  Start();
  h.Advance(4.0f);
  BonusShot::Region screen{50, 300, 490, 600};
  {
    BonusShot shot(h, "bonus_rotate_play");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(screen, Color::Hex(0x101729), 0.04f), 0.5);             // the screen's glass
    // The line is thin, so 0.15% of the region in its colour is enough.
    EXPECT_GT(shot.Share(screen, RotateGraphManager::kWinColor, 0.1f), 0.0015);  // the line, above the middle
  }
  Flip();
  h.Frames(1);
  {
    BonusShot shot(h, "bonus_rotate_flipped");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(screen, Color::Hex(0x101729), 0.04f), 0.5);
    EXPECT_GT(shot.Share(screen, RotateGraphManager::kLoseColor, 0.1f), 0.0015);  // now on the losing side
  }
  // Turns the screen upright again, so the run ends at 220 on the winning side.
  Flip();
  ASSERT_TRUE(RunToEnd());
  h.Advance(0.5f);
  {
    BonusShot shot(h, "bonus_rotate_end");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(BonusUiPaths::kTriple, Color::Hex(0x2ECC71)), 0.4);
    EXPECT_GT(shot.Share(BonusUiPaths::kBanner, Color::Hex(0xF5B841)), 0.5);
  }
}

}  // namespace
