// Components and objects reach the engine of their own world, whichever engine is current; the
// static accessors reach the current one.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Adds nothing of its own; the tests need some component to call Invoke and context() on.
struct Probe : Behaviour {};

class ContextTest : public ::testing::Test {
 protected:
  // `first` owns the object; `second` is made afterwards, so it is the current context.
  std::unique_ptr<Engine> first = std::make_unique<Engine>();
  // Members are initialised in the order they are declared, so this runs while the first engine is
  // the only one. Below the next line it would land in the second engine's world.
  GameObject* object = GameObject::Create("Owned by the first");
  std::unique_ptr<Engine> second = std::make_unique<Engine>();

  void TearDown() override {
    // The engine made last goes first. A test may have reset either one already, and resetting an
    // empty pointer does nothing.
    second.reset();
    first.reset();
  }
};

TEST_F(ContextTest, StaticAccessorsForwardToTheContextMadeLast) {
  EXPECT_EQ(&Engine::Current(), second.get());
  GameObject* made = GameObject::Create("Made while the second is current");
  EXPECT_EQ(&made->world(), &second->world());
  second->Step(0.25f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.25f);
}

TEST_F(ContextTest, TheServicesStaticAccessorsFollowTheCurrentEngine) {
  struct Seen {
    TweenManager* tweens;
    PrefsStore* prefs;
    RandomSource* random;
    Clock* clock;
  };
  // Asks the accessors anew at each call, so the same lambda shows what is current before and
  // after an engine goes.
  auto seen = [] {
    return Seen{TweenManager::Current(), PlayerPrefs::Current(), &Random::Current(), &UtcClock::Current()};
  };
  auto expectOf = [](const Seen& s, Engine& e, const char* which) {
    EXPECT_EQ(s.tweens, &e.tweens()) << which;
    EXPECT_EQ(s.prefs, &e.prefs()) << which;
    EXPECT_EQ(s.random, &e.random()) << which;
    EXPECT_EQ(s.clock, &e.clock()) << which;
  };
  expectOf(seen(), *second, "the engine made last");
  // Destroying the current engine makes the one before it current again.
  second.reset();
  expectOf(seen(), *first, "the first, current again");
  first.reset();
  // With no engine left these two return null. The random source and clock accessors return
  // references, which have no null to give, so they are not asked here.
  EXPECT_EQ(TweenManager::Current(), nullptr);
  EXPECT_EQ(PlayerPrefs::Current(), nullptr);
}

TEST_F(ContextTest, AmbientLightBelongsToOneEngine) {
  const Color warm(0.9f, 0.6f, 0.3f);
  RenderSettings::SetAmbientLight(warm);
  EXPECT_EQ(RenderSettings::ambientLight(), warm);
  // The colour went to the second engine and goes with it.
  second.reset();
  EXPECT_EQ(RenderSettings::ambientLight(), RenderSettings::kDefaultAmbient) << "the first engine never set it";
  // Made while the first engine still lives, so it becomes the current one. It is destroyed at the
  // end of this body, before TearDown resets the first.
  Engine next;
  EXPECT_EQ(RenderSettings::ambientLight(), RenderSettings::kDefaultAmbient) << "a new engine starts from the default";
}

TEST_F(ContextTest, AComponentsDelayedCallsAndRoutinesRunInItsOwnEngine) {
  // The second engine is current here, yet the component belongs to the first, through its object.
  auto* probe = object->AddComponent<Probe>();
  int calls = 0;
  probe->Invoke("Count", 0.1f, [&] { ++calls; });
  EXPECT_EQ(first->invokes().Count(), 1u);
  EXPECT_EQ(second->invokes().Count(), 0u);
  // 0.2 s is past the 0.1 s delay, but it passes in the wrong engine, so the call must stay
  // pending.
  second->Step(0.2f);
  EXPECT_EQ(calls, 0);
  first->Step(0.2f);
  EXPECT_EQ(calls, 1);
}

TEST_F(ContextTest, ChildrenJoinTheirParentsWorld) {
  // The parent decides the world here; without one the child would join the current, second
  // engine.
  GameObject* child = GameObject::Create("Child", object->transform());
  EXPECT_EQ(&child->world(), &first->world());
  EXPECT_EQ(&child->AddComponent<Probe>()->context(), first.get());
}

TEST_F(ContextTest, AColliderJoinsThePhysicsOfItsOwnEngine) {
  object->transform()->SetPosition({0, 0, 5});
  object->AddComponent<BoxCollider>();
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  RaycastHit hit;
  // The box lies on the ray, five units out. No step comes between adding the collider and
  // casting, so it must be found straight away.
  EXPECT_TRUE(first->physics().Raycast(ray, hit, 100, ~0, false));
  EXPECT_FALSE(second->physics().Raycast(ray, hit, 100, ~0, false));
}

}  // namespace
}  // namespace engine
