/*
 * Drives the engine frame by frame and checks the order in which objects and their behaviours are
 * woken, started, updated and destroyed. A Spy appends its callbacks to the fixture's log through
 * a global pointer, and the tests compare that log with the exact sequence they expect. Creating,
 * activating and enabling act at once, while Destroy and LoadScene wait for the end of the next
 * Frame, so many checks sit on both sides of a Frame call. The later tests cover lookup by path,
 * reparenting and prefabs, which are read straight from the objects without stepping a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// AddComponent<Spy>() passes no arguments, so a Spy finds the current test's log through this
// pointer. It is null outside a test body, and Rec then drops the call.
std::vector<std::string>* g_log = nullptr;

// Records every callback as "<object>.<Callback>".
class Spy : public Behaviour {
 public:
  void Awake() override { Rec("Awake"); }
  void OnEnable() override { Rec("OnEnable"); }
  void Start() override { Rec("Start"); }
  // Counted but not logged, so frames add no entries of their own; a test that wants updates in
  // the sequence pushes them from onUpdate.
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Rec("OnDisable"); }
  void OnDestroy() override { Rec("OnDestroy"); }
  void Rec(const char* what) {
    if (g_log) g_log->push_back(gameObject()->name + "." + what);
  }
  int updates = 0;
  std::function<void()> onUpdate;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  // Runs before the members are destroyed, so callbacks fired while eng shuts down record nothing.
  void TearDown() override { g_log = nullptr; }
  void Frame() { eng.Step(1.0f / 60); }
  // Declared before eng and so destroyed after it.
  std::vector<std::string> log;
  Engine eng;
};

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdate) {
  auto* go = GameObject::Create("A");
  auto* spy = go->AddComponent<Spy>();
  // Outside a scene or prefab builder, AddComponent runs Awake and OnEnable before it returns;
  // Start waits for the first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  spy->onUpdate = [&] { log.push_back("A.Update"); };
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"}));
  // Disable and re-enable: OnDisable/OnEnable again, never a second Start.
  spy->SetEnabled(false);
  Frame();
  spy->SetEnabled(true);
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.Start"), 1);
  // Two frames before the disable, none while disabled and one after: 2 + 0 + 1 = 3.
  EXPECT_EQ(spy->updates, 3);
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
  auto* parent = GameObject::Create("P");
  parent->SetActive(false);
  // The child is active itself, but its inactive parent holds back even Awake.
  auto* child = GameObject::Create("C", parent->transform());
  auto* spy = child->AddComponent<Spy>();
  Frame();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(spy->updates, 0);
  parent->SetActive(true);
  // SetActive delivers both callbacks at once, with no frame in between.
  EXPECT_EQ(log, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
  Frame();
  EXPECT_EQ(spy->updates, 1);
  parent->SetActive(false);
  EXPECT_EQ(log.back(), "C.OnDisable");
}

TEST_F(LifecycleTest, DestroyDuringAnotherUpdateTakesEffectAtFrameEnd) {
  auto* a = GameObject::Create("A")->AddComponent<Spy>();
  auto* b = GameObject::Create("B")->AddComponent<Spy>();
  Ref<Spy> refB = b;
  Frame();
  a->onUpdate = [&] {
    // The test is needed in the third frame: B is gone by then, and going through a dead Ref would
    // throw.
    if (refB) Destroy(refB->gameObject());
  };
  Frame();
  // B still updated in the frame it was destroyed, then got OnDisable and OnDestroy once.
  EXPECT_FALSE(refB);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.OnDestroy"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.OnDisable"), 1);
  Frame();
  EXPECT_EQ(a->updates, 3);
}

TEST_F(LifecycleTest, RefToDestroyedObjectReadsNullAndThrowsOnUse) {
  auto* go = GameObject::Create("A");
  Ref<GameObject> r = go;
  // Destroying the object must also empty Refs to its components, not just Refs to the object
  // itself.
  Ref<Transform> t = go->transform();
  EXPECT_TRUE(r);
  Destroy(go);
  EXPECT_TRUE(r);  // still there until the end of the frame
  Frame();
  EXPECT_FALSE(r);
  EXPECT_FALSE(t);
  EXPECT_TRUE(r == nullptr);
  EXPECT_THROW(r->SetActive(true), DeadReferenceError);
}

TEST_F(LifecycleTest, DeadReferenceNamesWhatItReachedAndWhatToDo) {
  // The parent is there so that the messages have to give the full path, 'Desk/Panel', for an
  // object that no longer exists.
  auto* panel = GameObject::Create("Panel", GameObject::Create("Desk")->transform());
  Ref<GameObject> object = panel;
  Ref<Spy> component = panel->AddComponent<Spy>();
  Ref<Spy> empty;
  Destroy(panel);
  Frame();
  struct Case {
    std::function<void()> use;
    const char* names;
  };
  const Case cases[] = {{[&] { object->SetActive(true); }, "the GameObject 'Desk/Panel'"},
                        {[&] { component->updates = 1; }, "Spy on 'Desk/Panel'"},
                        {[&] { empty->updates = 1; }, "use of an empty Ref"}};
  for (const Case& c : cases) {
    // Caught by hand because EXPECT_THROW checks the type only, and here the wording matters.
    try {
      c.use();
      ADD_FAILURE() << "no throw for " << c.names;
    } catch (const DeadReferenceError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.names), std::string::npos) << message;
      EXPECT_NE(message.find("test it before use"), std::string::npos) << message;
    }
  }
}

TEST_F(LifecycleTest, ChildrenDestroyedBeforeParents) {
  auto* p = GameObject::Create("P");
  p->AddComponent<Spy>();
  auto* c = GameObject::Create("C", p->transform());
  c->AddComponent<Spy>();
  Frame();
  // Drops the Awake, OnEnable and Start entries, leaving the teardown alone to compare.
  log.clear();
  Destroy(p);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndCallsBackBeforeStart) {
  SceneManager::RegisterScene(0, "Boot", [] {
    auto* keep = GameObject::Create("Keeper");
    keep->AddComponent<Spy>();
    DontDestroyOnLoad(keep);
    GameObject::Create("Old")->AddComponent<Spy>();
  });
  SceneManager::RegisterScene(1, "Next", [] { GameObject::Create("New")->AddComponent<Spy>(); });
  // Connected before scene 0 loads; whatever that load logs is cleared below, so only "loaded 1"
  // is compared.
  auto conn = SceneManager::sceneLoaded().Connect([&](int i) { log.push_back("loaded " + std::to_string(i)); });
  SceneManager::LoadSceneNow(0);
  Frame();
  log.clear();
  SceneManager::LoadScene(1);
  EXPECT_TRUE(GameObject::Find("Old"));  // not before the end of the frame
  Frame();
  // The old scene is torn down completely before the new builder's objects wake, and sceneLoaded
  // fires after they are enabled. New.Start is absent because the switch comes at the end of the
  // frame; it arrives in the next one. Keeper has no entry at all, as it is neither disabled nor
  // destroyed.
  EXPECT_EQ(log, (std::vector<std::string>{"Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable", "loaded 1"}));
  Frame();
  EXPECT_EQ(log.back(), "New.Start");
  EXPECT_TRUE(GameObject::Find("Keeper"));
  EXPECT_FALSE(GameObject::Find("Old"));
  EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 1);
}

TEST_F(LifecycleTest, BuilderFieldsAreSetBeforeAwake) {
  struct NeedsField : Behaviour {
    int value = 0;
    // Starts at -1 so that an Awake that never ran differs from one that saw the default 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  NeedsField* made = nullptr;
  SceneManager::RegisterScene(3, "Fields", [&] {
    made = GameObject::Create("F")->AddComponent<NeedsField>();
    // Set after AddComponent has returned, yet Awake must see 7: during a scene builder, Awake is
    // held back until the builder is done.
    made->value = 7;
  });
  SceneManager::LoadSceneNow(3);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->seenInAwake, 7);
}

TEST_F(LifecycleTest, FindByPathIncludesInactiveChildren) {
  auto* root = GameObject::Create("UI-6");
  auto* start = GameObject::Create("Start", root->transform());
  auto* rent = GameObject::Create("RentMenu", start->transform());
  rent->SetActive(false);
  EXPECT_EQ(GameObject::Find("UI-6/Start/RentMenu"), rent);
  EXPECT_EQ(GameObject::Find("UI-6/Start/Missing"), nullptr);
  // Transform::Find takes a path relative to its own object, so "UI-6" is left out.
  EXPECT_EQ(root->transform()->Find("Start/RentMenu"), rent->transform());
}

TEST_F(LifecycleTest, SetParentKeepsWorldPose) {
  auto* a = GameObject::Create("A");
  a->transform()->SetPosition({1, 2, 3});
  a->transform()->SetLocalEulerAngles({0, 90, 0});
  a->transform()->SetLocalScale({2, 2, 2});
  auto* b = GameObject::Create("B");
  b->transform()->SetPosition({0, 0, 5});
  b->transform()->SetParent(a->transform());
  Vector3 p = b->transform()->position();
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.z, 5, 1e-4);
  // p - a is (-1, -2, 2). Undoing the yaw takes +X to +Z and +Z to -X, giving (-2, -2, -1), and
  // halving for the scale gives (-1, -1, -0.5).
  Vector3 lp = b->transform()->localPosition();
  // local = R^-1 (p - a) / 2 with R the yaw of 90 degrees.
  EXPECT_NEAR(lp.x, -1.0f, 1e-4);
  EXPECT_NEAR(lp.y, -1.0f, 1e-4);
  EXPECT_NEAR(lp.z, -0.5f, 1e-4);
}

}  // namespace

namespace {

// Copies its field and world position in Awake, so a test can tell what was already set at that
// moment.
class Coin : public Behaviour {
 public:
  int value = 0;
  int valueInAwake = -1;
  Vector3 positionInAwake{};
  void Awake() override {
    valueInAwake = value;
    positionInAwake = transform()->position();
  }
};

TEST(PrefabTest, InstantiateRunsTheBuilderAndPlacesTheCopyBeforeAwake) {
  Engine eng;
  Prefab coin(
      [](Transform* parent) {
        GameObject* go = GameObject::Create("Coin", parent);
        // Assigned after AddComponent returns, so valueInAwake is 5 only if Awake waits for the
        // builder.
        go->AddComponent<Coin>()->value = 5;
        GameObject::Create("Face", go->transform());
        return go;
      },
      "Coin");
  auto* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition({10, 0, 0});
  GameObject* a = Instantiate(coin, holder->transform(), {1, 2, 3}, Quaternion::Euler(0, 90, 0));
  GameObject* b = coin(holder->transform());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a, b);
  // Two copies, one from Instantiate and one from calling the prefab; each Face is a grandchild
  // and does not count.
  EXPECT_EQ(holder->transform()->childCount(), 2);
  EXPECT_NE(a->transform()->Find("Face"), nullptr);
  Coin* c = a->GetComponent<Coin>();
  EXPECT_EQ(c->valueInAwake, 5);
  EXPECT_NEAR(c->positionInAwake.x, 1, 1e-4);
  EXPECT_NEAR(c->positionInAwake.z, 3, 1e-4);
  // The position given to Instantiate is in world space: under a holder at x = 10, world x = 1
  // becomes local 1 - 10 = -9.
  EXPECT_NEAR(a->transform()->localPosition().x, -9, 1e-4);
  // A prefab with no builder yields null instead of throwing.
  EXPECT_EQ(Instantiate(Prefab{}, nullptr), nullptr);
}

}  // namespace
