// Untangle on its bonus day (day 10): the shuffled start, dragging and snapping, ropes bending
// round the posts, and the win.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/bonus/Rope.h"
#include "game/bonus/TangleManager.h"
#include "game/bonus/UntangleUI.h"
#include "game/core/UIManager.h"
#include "game/trading/ShineCylinder.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/UntanglePaths.h"
#include "tests/game/bonus/BonusDay.h"
#include "tests/game/bonus/BonusShot.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RopePlane.h"

using namespace engine;

namespace {

constexpr int kUntangleDay = 10;

class Untangle : public ::testing::Test {
 protected:
  void Open(int64_t cash = 1'000'000) {
    ASSERT_TRUE(OpenBonusDay(h, kUntangleDay, cash));
    ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::UntangleGraph));
    tangle = GameObject::Find(UntanglePaths::kManager)->GetComponent<TangleManager>();
    ui = tangle->ui.Get();
  }
  Rope& RopeAt(int a) { return *tangle->ropes[static_cast<size_t>(a)]; }
  Vector3 EndPoint(int k) { return tangle->endPoints[static_cast<size_t>(k)]->transform()->position(); }
  Vector3 EndOf(int a) { return RopeAt(a).transform()->position(); }
  // Presses on rope a's end, drags the pointer to `to` (a world point on the rope plane) and
  // lets go, then waits for the snap.
  void Drag(int a, Vector3 to, float seconds = 0.5f) {
    DragOnRopePlane(h, EndOf(a), to, seconds);
    h.Frames(1);
    h.Advance(0.4f);
  }

  GameHarness h;
  TangleManager* tangle = nullptr;
  UntangleUI* ui = nullptr;
};

TEST_F(Untangle, PlayStartsAtOnceWithTheEndsShuffled) {
  Open();
  EXPECT_TRUE(tangle->GetGameStarted());
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kStartMenu)->activeInHierarchy());
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kStartButton)->activeInHierarchy());
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kBanner)->activeInHierarchy());
  EXPECT_EQ(ui->tutorialText->text, "拖动末尾解开缠绕");
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kFinger)->activeInHierarchy());
  EXPECT_FALSE(tangle->CheckWinSituation());
  // Every end sits on its own end point, each taken once; two points stay free.
  std::vector<bool> taken(tangle->endPoints.size(), false);
  for (int a = 0; a < 4; ++a) {
    const int k = tangle->EndPointOf(RopeAt(a));
    ASSERT_GE(k, 0);
    EXPECT_FALSE(taken[static_cast<size_t>(k)]);
    taken[static_cast<size_t>(k)] = true;
    EXPECT_LT(Vector3::Distance(EndOf(a), EndPoint(k)), 1.0f);
  }
  for (size_t k = 0; k < taken.size(); ++k) EXPECT_EQ(tangle->endPoints[k]->attached, taken[k]) << k;
}

struct OrderCase {
  std::vector<int32_t> order;
  bool win;
};

class UntangleOrder : public Untangle, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(UntangleOrder, EndsInTheRopesOrderWin) {
  Open();
  tangle->Arrange(GetParam().order);
  EXPECT_EQ(tangle->CheckWinSituation(), GetParam().win);
}

INSTANTIATE_TEST_SUITE_P(Orders, UntangleOrder,
                         ::testing::Values(OrderCase{{0, 1, 2, 3}, true}, OrderCase{{0, 2, 4, 5}, true},
                                           OrderCase{{1, 0, 2, 3}, false}, OrderCase{{0, 1, 5, 4}, false},
                                           OrderCase{{5, 4, 3, 2}, false}));

TEST_F(Untangle, DraggingFollowsTheFingerAndSnapsToTheNearestFreePoint) {
  Open();
  tangle->Arrange({1, 0, 2, 3});  // free: 4 and 5
  h.Frames(2);
  // Rope 3 carried most of the way to free point 5.
  Drag(3, EndPoint(3) + (EndPoint(5) - EndPoint(3)) * 0.8f + Vector3{0, 30, 0});
  EXPECT_EQ(tangle->EndPointOf(RopeAt(3)), 5);
  EXPECT_LT(Vector3::Distance(EndOf(3), EndPoint(5)), 1.0f);
  EXPECT_FALSE(tangle->endPoints[3]->attached);
  EXPECT_TRUE(tangle->endPoints[5]->attached);
  EXPECT_FALSE(GameObject::Find(BonusUiPaths::kFinger)->activeInHierarchy());  // the first grab hid it
}

TEST_F(Untangle, ItsOwnPointWhenThatIsNearestAndBackFromNowhere) {
  Open();
  tangle->Arrange({1, 0, 2, 3});
  h.Frames(2);
  Drag(2, EndPoint(2) + (EndPoint(4) - EndPoint(2)) * 0.2f);
  EXPECT_EQ(tangle->EndPointOf(RopeAt(2)), 2);
  // Let go far above every point: the end goes home.
  Drag(2, EndPoint(2) + Vector3{0, 500, 0});
  EXPECT_EQ(tangle->EndPointOf(RopeAt(2)), 2);
  EXPECT_LT(Vector3::Distance(EndOf(2), EndPoint(2)), 1.0f);
}

TEST_F(Untangle, HalfwayBetweenTwoFreePointsGoesToTheLowerOne) {
  Open();
  tangle->Arrange({0, 1, 2, 5});  // free: 3 and 4
  RopeAt(3).transform()->SetPosition((EndPoint(3) + EndPoint(4)) * 0.5f);
  tangle->GetClosestEndPoint(RopeAt(3));
  EXPECT_EQ(tangle->EndPointOf(RopeAt(3)), 3);
}

TEST_F(Untangle, OrderingTheEndsWinsOnTheLastRelease) {
  Open(1'000'000);
  tangle->Arrange({1, 0, 2, 3});  // free: 4 and 5
  h.Frames(2);
  Drag(1, EndPoint(5));
  Drag(0, EndPoint(0));
  EXPECT_FALSE(ui->ended());
  Drag(1, EndPoint(1));
  ASSERT_TRUE(ui->ended());
  EXPECT_EQ(ui->levelResultText->text, "成功!");
  EXPECT_EQ(ui->rewardMoney, 200'000);
  EXPECT_TRUE(ui->ps->isPlaying());
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kEndMenu)->activeInHierarchy());  // at once
  h.Advance(2.2f);
  ASSERT_TRUE(h.Click(BonusUiPaths::kContinue));
  h.Advance(3.5f);
  EXPECT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Gameplay));
  EXPECT_EQ(h.ui().level, kUntangleDay + 1);
  EXPECT_EQ(h.ui().longMoney, 1'200'000);
}

TEST_F(Untangle, RopeBendsRoundAPostAndKeepsItsFirstBend) {
  Open();
  tangle->Arrange({0, 1, 2, 3});
  Rope& rope = RopeAt(0);  // anchored at world (300, 470); a post stands at (200, 30), radius 28
  Transform* end = rope.transform();
  auto moveTo = [&](Vector3 to, int steps) {
    const Vector3 from = end->position();
    for (int i = 1; i <= steps; ++i) {
      end->SetPosition(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      h.Frames(1);
    }
    h.Frames(3);  // a fixed step after the last move
  };
  moveTo({300, -200, 0}, 10);  // hanging straight down, clear of every post
  EXPECT_EQ(rope.index, 0);
  EXPECT_EQ(rope.points.size(), 2u);
  // Swing the end left under the post: the rope catches on its right side.
  moveTo({100, -200, 0}, 40);
  ASSERT_GE(rope.index, 1);
  const Vector3 bend = rope.points[1];
  EXPECT_NEAR(Vector3::Distance(bend, {200, 30, 0}), 28.0f, 1.5f);
  EXPECT_GT(bend.x, 200);
  EXPECT_EQ(rope.points.back().x, end->position().x);
  EXPECT_EQ(rope.ropePieces.size(), static_cast<size_t>(rope.index));  // one piece after each bend
  // Swinging back unbends the rope down to its first bend, which stays: unbending needs two.
  moveTo({300, -200, 0}, 40);
  EXPECT_EQ(rope.index, 1);
  EXPECT_EQ(rope.ropePieces.size(), 1u);
}

TEST_F(Untangle, ADraggedRopeCatchesOnEveryPostItIsPulledRound) {
  Open();
  tangle->Arrange({0, 1, 2, 3});  // rope 0 hangs from (300, 470) to its own end point
  Rope& rope = RopeAt(0);
  // The player's own drag, from where the end lies on its end point, through waypoints.
  Vector2 at = RopePlaneToScreen(EndOf(0));
  h.driver().PointerDown(at);
  h.Frames(2);
  auto pullTo = [&](Vector3 world) {
    const Vector2 target = RopePlaneToScreen(world);
    const Vector2 from = at;
    for (int i = 1; i <= 40; ++i) {
      at = from + (target - from) * (static_cast<float>(i) / 40.0f);
      h.driver().PointerMove(at);
      h.Frames(1);
    }
    h.Frames(3);
  };
  // Which post a bend lies on (-1: none); a rope wrapping round a post may take several.
  const std::array<Vector3, 3> posts{Vector3{200, 30, 0}, Vector3{-200, 30, 0}, Vector3{0, -200, 0}};
  auto postOf = [&](Vector3 p) {
    for (size_t i = 0; i < posts.size(); ++i)
      if (std::abs(Vector3::Distance(p, posts[i]) - 28.0f) < 1.5f) return static_cast<int>(i);
    return -1;
  };
  auto bendsOn = [&](int post) {
    int n = 0;
    for (int i = 1; i <= rope.index; ++i) n += postOf(rope.points[static_cast<size_t>(i)]) == post;
    return n;
  };
  // Left under the first post: the rope catches on its right side.
  pullTo({100, -250, 0});
  ASSERT_GE(rope.index, 1);
  EXPECT_EQ(bendsOn(0), rope.index);
  EXPECT_GT(rope.points[1].x, 200);
  const int onFirst = rope.index;
  // On round the lower post: it catches there too, and keeps its hold on the first.
  pullTo({-300, -420, 0});
  EXPECT_GE(bendsOn(0), onFirst);
  EXPECT_GE(bendsOn(2), 1);
  EXPECT_EQ(postOf(rope.points[static_cast<size_t>(rope.index)]), 2);
  EXPECT_EQ(bendsOn(0) + bendsOn(2), rope.index) << "every bend on a post";
  // The whole rope lies in one plane, the posts' middle.
  for (const Vector3& p : rope.points) EXPECT_NEAR(p.z, 0.0f, 1e-3f);
  EXPECT_EQ(rope.ropePieces.size(), static_cast<size_t>(rope.index));
  // Pulled back, it lets go of the lower post and still hangs on the first.
  pullTo({100, -250, 0});
  EXPECT_EQ(bendsOn(2), 0);
  EXPECT_GE(bendsOn(0), 1);
  EXPECT_EQ(bendsOn(0), rope.index);
  EXPECT_EQ(rope.ropePieces.size(), static_cast<size_t>(rope.index));
  h.driver().PointerUp(at);
  h.Frames(1);
}

TEST_F(Untangle, ScreenshotsInPlayAndAtTheEnd) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  Open();
  tangle->Arrange({1, 0, 2, 3});
  h.Frames(3);
  {
    BonusShot shot(h, "bonus_untangle_play");
    ASSERT_TRUE(shot.ok());
    // The four rope colours between the beam and the end points.
    BonusShot::Region ropes{60, 240, 480, 720};
    for (uint32_t c : {0xF5B841u, 0x3EC1F3u, 0xFF6FA5u, 0x2ECC71u})
      EXPECT_GT(shot.Share(ropes, Color::Hex(c), 0.12f), 0.002) << std::hex << c;
  }
  Drag(1, EndPoint(5));
  Drag(0, EndPoint(0));
  Drag(1, EndPoint(1));
  h.Advance(2.5f);
  ASSERT_TRUE(ui->ended());
  {
    BonusShot shot(h, "bonus_untangle_end");
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Share(BonusUiPaths::kEndPanel, Color::Hex(0x2A3350), 0.05f), 0.4);
    EXPECT_GT(shot.Share(BonusUiPaths::kBanner, Color::Hex(0xF5B841)), 0.5);
  }
}

}  // namespace
