// The pulling rope on the untangle level: grabbed at any time, left where it is let go, bending
// round the level's posts and lighting the ones it rests on.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/bonus/RopePull.h"
#include "game/bonus/TangleManager.h"
#include "game/core/UIManager.h"
#include "game/trading/ShineCylinder.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/UntanglePaths.h"
#include "tests/game/bonus/BonusDay.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RopePlane.h"

using namespace engine;

namespace {

constexpr int kUntangleDay = 10;

class RopePullLevel : public ::testing::Test {
 protected:
  // Opens the untangle day and hangs a pulling rope from (300, 470) with its end at `end`. Two
  // thin pins stand in its way at (200, 300) and (59, 249); the pins and the level's lowest
  // post are its lights.
  void Open(Vector3 end = {300, 200, 0}) {
    ASSERT_TRUE(OpenBonusDay(h, kUntangleDay, 1'000'000));
    ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::UntangleGraph));
    tangle = GameObject::Find(UntanglePaths::kManager)->GetComponent<TangleManager>();
    const int obstacles = LayerMask::NameToLayer(UntanglePaths::kObstacleLayer);
    ASSERT_GE(obstacles, 0);
    World& world = h.engine().world();
    world.BeginBuild();
    auto light = [](GameObject* go) {
      auto* shine = go->AddComponent<ShineCylinder>();
      shine->mats = {std::make_shared<Material>(Color::Hex(0xB8C0D8), "PostOff"),
                     std::make_shared<Material>(Color::Hex(0xFFE066), "PostOn")};
      return shine;
    };
    const Vector3 pins[2] = {{200, 300, 0}, {59, 249, 0}};
    for (int i = 0; i < 2; ++i) {
      GameObject* pin =
          CreatePrimitive(PrimitiveType::Cylinder, "Pin" + std::to_string(i + 1), nullptr, Color::Hex(0xB8C0D8));
      pin->transform()->SetPosition(pins[i]);
      pin->transform()->SetLocalScale({1, 30, 1});
      pin->transform()->SetLocalEulerAngles({90, 0, 0});
      pin->layer = obstacles;
      auto* c = pin->AddComponent<CapsuleCollider>();
      c->radius = 0.5f;
      c->height = 2;
      c->direction = 1;
      posts[i] = light(pin);
    }
    GameObject* post = GameObject::Find(UntanglePaths::Post(2));
    ASSERT_NE(post, nullptr);
    posts[2] = light(post);
    GameObject* anchor = GameObject::Create("PullAnchor");
    anchor->transform()->SetPosition({300, 470, 0});
    GameObject* endGo = GameObject::Create("PullEnd");
    endGo->transform()->SetPosition(end);
    endGo->AddComponent<SphereCollider>()->radius = 40;
    endGo->AddComponent<Rigidbody>();
    rope = endGo->AddComponent<RopePull>();
    rope->p0 = anchor->transform();
    rope->ropePiece = Prefab(
        [](Transform* parent) {
          return CreatePrimitive(PrimitiveType::Cylinder, "PullPiece", parent, Color::Hex(0xFF8C42));
        },
        "PullPiece");
    rope->layerMask = 1 << obstacles;
    for (auto* p : posts) rope->cylinders.emplace_back(p);
    world.EndBuild();
  }
  Vector3 End() const { return rope->transform()->position(); }
  Vector3 PostAt(int i) const { return posts[i]->transform()->position(); }
  bool Lit(int i) const { return posts[i]->rend && posts[i]->rend->sharedMaterial == posts[i]->mats[1]; }
  // Presses on the end, moves the pointer to where `to` lies on screen in `seconds` and lets go.
  void Pull(Vector3 to, float seconds = 3) {
    DragOnRopePlane(h, End(), to, seconds);
    h.Frames(3);
  }

  GameHarness h;
  TangleManager* tangle = nullptr;
  RopePull* rope = nullptr;
  ShineCylinder* posts[3] = {};
};

TEST_F(RopePullLevel, StartSetsTheFixedStepAndShapesOnlyWithThePhysics) {
  Open();
  h.Frames(1);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), RopePull::kFixedStep);
  EXPECT_EQ(rope->ropePool.size(), static_cast<size_t>(Rope::kPoolSize));
  EXPECT_EQ(rope->index, 0);
  ASSERT_EQ(rope->points.size(), 2u);
  EXPECT_EQ(rope->points[0], (Vector3{300, 470, 0}));
  EXPECT_EQ(rope->pos, (Vector3{300, 200, 0}));
  // Left alone it stays put.
  h.Advance(0.5f);
  EXPECT_LT(Vector3::Distance(End(), {300, 200, 0}), 1e-3f);
}

TEST_F(RopePullLevel, GrabbedBeforeTheLevelStartsAndLeftWhereLetGo) {
  Open();
  tangle->gameStarted = false;  // the level's own ropes cannot be grabbed now
  h.Frames(1);
  const Vector3 to{250, 120, 0};  // clear of every pin
  Pull(to);
  EXPECT_LT(Vector3::Distance(End(), to), 1.0f) << "follows the finger one to one";
  EXPECT_FALSE(rope->holding);
  EXPECT_EQ(rope->delta, (Vector2{0, 0}));
  EXPECT_LT(Vector3::Distance(rope->pos, to), 1.0f);
  EXPECT_TRUE(GameObject::Find(BonusUiPaths::kFinger)->activeInHierarchy()) << "the level's hint stays";
  // No snapping to an end point: a second later it is where it was let go.
  h.Advance(1.0f);
  EXPECT_LT(Vector3::Distance(End(), to), 1.0f);
  EXPECT_EQ(rope->index, 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Lit(i)) << i;
}

TEST_F(RopePullLevel, BendsOnThePinItTouchesAndLightsIt) {
  Open();
  h.Frames(1);
  Pull({100, 200, 0});  // swung left under the first pin
  ASSERT_EQ(rope->index, 1);
  // The bend is the hit point itself, on the pin's surface.
  EXPECT_NEAR(Vector3::Distance(rope->points[1], PostAt(0)), 0.5f, 0.05f);
  EXPECT_EQ(rope->points.back(), End());
  EXPECT_EQ(rope->ropePieces.size(), 1u);
  EXPECT_TRUE(h.log().Contains("Add 1"));
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  EXPECT_FALSE(Lit(2));
  EXPECT_EQ(rope->lastActiveCylinder, PostAt(0));
  // Pulled back past the straight line, the first bend stays: unbending needs two.
  Pull({300, 200, 0});
  EXPECT_EQ(rope->index, 1);
  EXPECT_TRUE(Lit(0));
}

// The last lit post in array order is the one the unbend test looks at.
TEST_F(RopePullLevel, TheLastLitPostInOrderWins) {
  Open();
  h.Frames(1);
  const Vector3 post3 = PostAt(2);
  const Vector3 onPost3 = post3 + Vector3{28, 0, 0};  // on the level post's rim
  const Vector3 onPin1 = PostAt(0) + Vector3{0, -0.5f, 0};
  rope->points = {rope->points[0], onPin1, onPost3, End()};
  rope->index = 2;
  rope->LightPosts();
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  EXPECT_TRUE(Lit(2));
  EXPECT_EQ(rope->lastActiveCylinder, post3);
  std::swap(rope->cylinders[0], rope->cylinders[2]);
  rope->LightPosts();
  EXPECT_EQ(rope->lastActiveCylinder, PostAt(0));
  // A point a little off the rim touches nothing; the end itself never lights a post.
  rope->points = {rope->points[0], post3 + Vector3{28.2f, 0, 0}, post3 + Vector3{28, 0, 0}};
  rope->index = 1;
  rope->LightPosts();
  EXPECT_FALSE(Lit(2));
}

struct UnbendCase {
  const char* name;
  bool blocker;  // something stands beside the ray turned toward the last lit post
  int32_t index;
};
class RopePullUnbend : public RopePullLevel, public ::testing::WithParamInterface<UnbendCase> {};

// With two bends and a clear view of the one before the last, the last bend goes unless the
// single ray turned toward the last lit post finds something.
TEST_P(RopePullUnbend, TheLastBendGoesWhenNothingLiesTowardTheLastLitPost) {
  Open({100, 200, 0});
  h.Frames(1);
  World& world = h.engine().world();
  if (GetParam().blocker) {
    world.BeginBuild();
    GameObject* block = GameObject::Create("Blocker");
    block->transform()->SetPosition({60, 240, 0});
    block->AddComponent<SphereCollider>()->radius = 6;
    world.EndBuild();
  }
  // Anchor, a bend the end sees straight on, and a last bend beside it.
  rope->points = {rope->points[0], {150, 380, 0}, {40, 260, 0}, End()};
  rope->index = 2;
  rope->lastActiveCylinder = {20, 280, 0};
  rope->ShapeStep();
  EXPECT_EQ(rope->index, GetParam().index);
  EXPECT_EQ(h.log().Contains("remove 2"), GetParam().index == 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RopePullUnbend,
                         ::testing::Values(UnbendCase{"Clear", false, 1}, UnbendCase{"Blocked", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
