// Destroying objects in any order within one batch, at the end of a frame or when the engine
// itself ends: each object goes once, with its callbacks once, and nothing else goes with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Tally of OnDestroy calls by object name for the test now running. It is null between tests, and
// Counted then skips the count.
std::map<std::string, int>* g_destroyed = nullptr;

class Counted : public Behaviour {
 public:
  std::function<void()> onDestroy;
  void OnDestroy() override {
    // The count is taken before the hook runs, so a hook that destroys, moves or creates objects
    // cannot change what is recorded for this one. Objects sharing a name would share a count, so
    // names within a test must differ.
    if (g_destroyed) ++(*g_destroyed)[gameObject()->name];
    if (onDestroy) onDestroy();
  }
};

// Root "R" with children "A" and "B"; "A" has a child "A1". "Other" is a second root, "Keep" a
// root that no case destroys.
struct Tree {
  GameObject *r, *a, *a1, *b, *other, *keep;
  std::map<std::string, Counted*> parts;
  Tree() {
    r = Make("R", nullptr);
    a = Make("A", r);
    a1 = Make("A1", a);
    b = Make("B", r);
    other = Make("Other", nullptr);
    keep = Make("Keep", nullptr);
  }
  // A null parent makes a root. Cases call this too when they need one more counted object, such
  // as "Leaf".
  GameObject* Make(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    parts[name] = go->AddComponent<Counted>();
    return go;
  }
};

struct Order {
  const char* name;
  // Queues destroys (and arms callbacks) on the tree; runs before the batch.
  std::function<void(Tree&)> arrange;
};

const Order kOrders[] = {
    {"ChildThenParent",
     [](Tree& t) {
       Destroy(t.a);
       Destroy(t.r);
     }},
    {"ParentThenChild",
     [](Tree& t) {
       Destroy(t.r);
       Destroy(t.a);
     }},
    {"GrandchildThenRoot",
     [](Tree& t) {
       Destroy(t.a1);
       Destroy(t.r);
     }},
    {"LastMadeThenItsParent",
     [](Tree& t) {
       Destroy(t.b);
       Destroy(t.a1);
       Destroy(t.a);
     }},
    {"SameObjectTwice",
     [](Tree& t) {
       Destroy(t.a);
       Destroy(t.a);
       Destroy(t.r);
     }},
    {"OnDestroyDestroysAnotherRoot",
     [](Tree& t) {
       t.parts["A"]->onDestroy = [&t] { Destroy(t.other); };
       Destroy(t.r);
     }},
    {"OnDestroyDestroysARootAlreadyGone",
     [](Tree& t) {
       t.parts["A"]->onDestroy = [&t] { Destroy(t.other); };
       Destroy(t.other);
       Destroy(t.r);
     }},
    {"OnDestroyDestroysAChildOfALaterRoot",
     [](Tree& t) {
       GameObject* leaf = t.Make("Leaf", t.other);
       // The leaf is first reached from R's teardown, then again through its own parent, which
       // comes later in the same batch.
       t.parts["A"]->onDestroy = [leaf] { Destroy(leaf); };
       Destroy(t.r);
       Destroy(t.other);
     }},
    {"OnDestroyMovesAChildOut",
     [](Tree& t) {
       // A1 leaves a tree that is being destroyed for one whose destroy is still queued, so two
       // paths could claim it.
       t.parts["A"]->onDestroy = [&t] { t.a1->transform()->SetParent(t.other->transform()); };
       Destroy(t.r);
       Destroy(t.other);
     }},
    {"OnDestroyAddsAChild",
     [](Tree& t) {
       // "Late" carries no Counted and never enters the tally. If it were left behind under a dead
       // A, the parent check in the frame test would find it.
       t.parts["A"]->onDestroy = [&t] { GameObject::Create("Late", t.a->transform()); };
       Destroy(t.a1);
       Destroy(t.r);
     }},
};

std::vector<std::string> LiveNames() {
  std::vector<std::string> names;
  for (GameObject* go : Engine::Current().world().AllObjects()) names.push_back(go->name);
  std::sort(names.begin(), names.end());
  return names;
}

class Teardown : public ::testing::TestWithParam<Order> {
 protected:
  void SetUp() override { g_destroyed = &destroyed; }
  void TearDown() override { g_destroyed = nullptr; }
  std::map<std::string, int> destroyed;
};

TEST_P(Teardown, AtTheEndOfTheFrameEachObjectGoesOnceAndTheRestStays) {
  Engine eng;
  Tree t;
  eng.Step(1.0f / 60);
  GetParam().arrange(t);
  eng.Step(1.0f / 60);
  // A second step gives a destroy queued from inside a callback time to run, whether it joins the
  // same batch or the next.
  eng.Step(1.0f / 60);
  // Only names with at least one call are in the map, so this catches a second call, not a missing
  // one.
  for (const auto& [name, times] : destroyed) EXPECT_EQ(times, 1) << name;
  const std::vector<std::string> live = LiveNames();
  EXPECT_TRUE(std::find(live.begin(), live.end(), "Keep") != live.end());
  EXPECT_EQ(destroyed.count("Keep"), 0u);
  for (const char* gone : {"R", "A", "A1", "B"}) {
    // Which objects go differs by case, for instance when A1 is moved out. Using count rather than
    // [] keeps the lookup from adding names to the tally.
    if (destroyed.count(gone)) {
      EXPECT_TRUE(std::find(live.begin(), live.end(), gone) == live.end()) << gone;
    }
  }
  // Every object left is whole: its transform's parent is alive and lists it.
  for (GameObject* go : eng.world().AllObjects()) {
    Transform* p = go->transform()->parent();
    if (!p) continue;
    EXPECT_TRUE(p->gameObject()->IsAlive()) << go->name;
    EXPECT_TRUE(std::find(p->children().begin(), p->children().end(), go->transform()) != p->children().end())
        << go->name;
  }
}

TEST_P(Teardown, EndingTheEngineWithTheDestroysQueuedFreesEverythingOnce) {
  {
    Engine eng;
    Tree t;
    eng.Step(1.0f / 60);
    GetParam().arrange(t);
  }
  // [] adds a zero for a name that was never counted, so a missed OnDestroy fails here as 0
  // against 1. Keep and Other must go too, since nothing outlives the engine.
  for (const char* name : {"R", "A", "A1", "B", "Other", "Keep"}) EXPECT_EQ(destroyed[name], 1) << name;
  // Covers names beyond the fixed six, such as "Leaf".
  for (const auto& [name, times] : destroyed) EXPECT_EQ(times, 1) << name;
}

TEST(TeardownRoots, ARootMadeByACallbackWhileTheEngineEndsGetsItsCallbacksToo) {
  std::map<std::string, int> destroyed;
  g_destroyed = &destroyed;
  {
    Engine eng;
    auto* maker = GameObject::Create("Maker")->AddComponent<Counted>();
    // Late's own hook is empty, so the chain of new roots stops after one.
    maker->onDestroy = [] { GameObject::Create("Late")->AddComponent<Counted>(); };
  }
  // Cleared only after the engine has ended, because its last callbacks still count through this
  // pointer.
  g_destroyed = nullptr;
  EXPECT_EQ(destroyed["Maker"], 1);
  EXPECT_EQ(destroyed["Late"], 1);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Orders, Teardown, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
