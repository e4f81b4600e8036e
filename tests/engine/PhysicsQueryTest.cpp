// Scene ray casts: nearest and all hits, layer masks, triggers, colliders leaving the scene, and
// the layer name table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Scene-wide ray casts are run against small sets of colliders, and the hits are compared by
// object name and distance. Place creates a named object with one collider, Names turns a hit list
// into names in order, and a shared ray from the origin along +Z keeps the expected distances easy
// to work out. The fixtures give each test its own Engine, so a query sees just what that test
// placed. The layer name table is different: it is shared by the whole process, so the test that
// names a layer must clear it again.
constexpr Vector3 kFwd{0, 0, 1};
const Ray kRay{{0, 0, 0}, kFwd};

// Creates an object with a single component T and returns that component, so a caller can set its
// fields in the same statement. The position is set in world space after parenting, so a parent's
// offset does not shift it.
template <class T>
T* Place(const std::string& name, Vector3 at, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition(at);
  return go->AddComponent<T>();
}

// Keeps the order of the hits, so comparing the result also checks the sorting.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> out;
  for (const RaycastHit& h : hits) out.push_back(h.collider->name());
  return out;
}

class PhysicsQueryTest : public ::testing::Test {
 protected:
  Engine engine;
};

// The colliders reach 0.5 towards the ray, so centres at z 3, 6 and 9 give hits at 2.5, 5.5 and
// 8.5. Aside stands 3 off the line and must not appear.
TEST_F(PhysicsQueryTest, RaycastTakesTheNearestAndRaycastAllSortsByDistance) {
  // Created far to near, so registration order is not the answer.
  Place<BoxCollider>("Far", {0, 0, 9});
  Place<SphereCollider>("Near", {0, 0, 3});
  Place<CapsuleCollider>("Middle", {0, 0, 6});
  Place<BoxCollider>("Aside", {3, 0, 6});

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kRay, hit));
  EXPECT_EQ(hit.collider->name(), "Near");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);

  std::vector<RaycastHit> all = Physics::RaycastAll(kRay);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"Near", "Middle", "Far"}));
  // Stops the test before the indexing below if a hit is absent.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_NEAR(all[1].distance, 5.5f, 1e-4f);
  EXPECT_NEAR(all[2].distance, 8.5f, 1e-4f);

  // A limit of 7 keeps the hits at 2.5 and 5.5 and drops the one at 8.5.
  EXPECT_EQ(Names(Physics::RaycastAll(kRay, 7)), (std::vector<std::string>{"Near", "Middle"}));
  EXPECT_FALSE(Physics::Raycast(kRay, hit, 2.4f));
}

// Distances are in world units, not multiples of the direction's length. The box face is at 4.5,
// so a limit of 4 falls short; if the length of 10 counted, the ray would reach 40 and hit.
TEST_F(PhysicsQueryTest, DirectionNeedNotBeUnitLength) {
  Place<BoxCollider>("Box", {0, 0, 5});
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 10}, hit, 4));
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 10}, hit, 5));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
  // A zero direction defines no line, so the query reports no hit even though a box is in the
  // scene.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

// One row puts the nearer box on a layer and names the box that a query with the given mask should
// find first.
struct LayerCase {
  const char* name;
  int frontLayer;
  // Bit n admits layer n, so 1 << 2 lets through layer 2 alone.
  int mask;
  const char* expected;  // "Front", "Back" (always on Default) or "" for no hit
};
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const LayerCase kLayerCases[] = {
    {"DefaultLayerDefaultMask", 0, kDefaultRaycastLayers, "Front"},
    {"IgnoreRaycastPassedByDefault", 2, kDefaultRaycastLayers, "Back"},
    {"IgnoreRaycastWhenAskedFor", 2, 1 << 2, "Front"},
    {"UiByName", 5, LayerMask::GetMask({"UI"}), "Front"},
    {"WaterOutsideDefaultOnlyMask", 4, LayerMask::GetMask({"Default"}), "Back"},
    {"BothOutsideMask", 1, LayerMask::GetMask({"UI"}), ""},
    {"EmptyMask", 0, 0, ""},
    {"HighestLayerAllMask", 31, ~0, "Front"},
    {"HighestLayerDefaultMask", 31, kDefaultRaycastLayers, "Front"},
};
// clang-format on

class PhysicsLayerFilter : public ::testing::TestWithParam<LayerCase> {
 protected:
  Engine engine;
};

// Front hides Back from the ray unless the mask leaves Front out, so the name of the first hit
// tells whether filtering happened before the nearest was picked. Single and all-hits queries must
// agree.
TEST_P(PhysicsLayerFilter, RayPassesObjectsOutsideTheMask) {
  const LayerCase& c = GetParam();
  // The layer is changed after the collider was added, so the query has to use the object's
  // current layer.
  Place<BoxCollider>("Front", {0, 0, 3})->gameObject()->layer = c.frontLayer;
  Place<BoxCollider>("Back", {0, 0, 6});
  RaycastHit hit;
  bool hitSomething = Physics::Raycast(kRay, hit, kInfinity, c.mask);
  // The hit is read just when the query succeeded; its collider means nothing after a miss.
  EXPECT_EQ(hitSomething ? hit.collider->name() : std::string(), c.expected);
  std::vector<RaycastHit> all = Physics::RaycastAll(kRay, kInfinity, c.mask);
  EXPECT_EQ(all.empty() ? std::string() : all.front().collider->name(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Masks, PhysicsLayerFilter, ::testing::ValuesIn(kLayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A trigger stands in front of a solid. By default the ray passes it and reaches the solid behind;
// with the last argument true it stops at the trigger.
TEST_F(PhysicsQueryTest, TriggersAreSkippedUnlessAskedFor) {
  Place<BoxCollider>("Trigger", {0, 0, 3})->isTrigger = true;
  Place<SphereCollider>("Solid", {0, 0, 6});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kRay, hit));
  EXPECT_EQ(hit.collider->name(), "Solid");
  ASSERT_TRUE(Physics::Raycast(kRay, hit, kInfinity, kDefaultRaycastLayers, true));
  EXPECT_EQ(hit.collider->name(), "Trigger");
  EXPECT_EQ(Names(Physics::RaycastAll(kRay)), (std::vector<std::string>{"Solid"}));
}

// Each way a collider can leave the scene, and (where it can) come back.
struct Removal {
  const char* name;
  // A plain function pointer, so the lambdas capture nothing and get both objects they may act on
  // as arguments.
  void (*remove)(BoxCollider*, GameObject* parent);
  void (*restore)(BoxCollider*, GameObject* parent);  // null when gone for good
};

// clang-format off
const Removal kRemovals[] = {
    {"DisableCollider", [](BoxCollider* c, GameObject*) { c->SetEnabled(false); },
     [](BoxCollider* c, GameObject*) { c->SetEnabled(true); }},
    {"DeactivateObject", [](BoxCollider* c, GameObject*) { c->gameObject()->SetActive(false); },
     [](BoxCollider* c, GameObject*) { c->gameObject()->SetActive(true); }},
    {"DeactivateParent", [](BoxCollider*, GameObject* p) { p->SetActive(false); },
     [](BoxCollider*, GameObject* p) { p->SetActive(true); }},
    {"DestroyObject", [](BoxCollider* c, GameObject*) { Destroy(c->gameObject()); }, nullptr},
    {"DestroyParent", [](BoxCollider*, GameObject* p) { Destroy(p); }, nullptr},
    {"DestroyCollider", [](BoxCollider* c, GameObject*) { Destroy(c); }, nullptr},
};
// clang-format on

TEST_F(PhysicsQueryTest, CollidersThatLeaveTheSceneAreNotHit) {
  // The cases share one engine, so each pass must leave the scene empty for the next.
  for (const Removal& r : kRemovals) {
    SCOPED_TRACE(r.name);
    GameObject* parent = GameObject::Create("Parent");
    Ref<GameObject> parentRef(parent);
    auto* box = Place<BoxCollider>("Box", {0, 0, 5}, parent->transform());
    // A Ref tests false once its object is destroyed, while the raw pointer would not show it.
    Ref<BoxCollider> ref(box);
    RaycastHit hit;
    // Proves the ray meets the box beforehand, so that the later miss is due to the removal.
    ASSERT_TRUE(Physics::Raycast(kRay, hit));
    r.remove(box, parent);
    engine.Step(1 / 60.0f);  // destroys take effect at the end of the frame
    EXPECT_FALSE(Physics::Raycast(kRay, hit));
    EXPECT_TRUE(Physics::RaycastAll(kRay).empty());
    if (r.restore) {
      // The raw pointer is used next, so the collider must still exist.
      ASSERT_TRUE(ref);
      r.restore(box, parent);
      ASSERT_TRUE(Physics::Raycast(kRay, hit));
      EXPECT_EQ(hit.collider, box);
    } else {
      EXPECT_FALSE(ref);
    }
    // A box left behind would be hit in the next pass and spoil its checks; the step carries the
    // destroy out.
    Destroy(parentRef);
    engine.Step(1 / 60.0f);
  }
}

// Checks the names in both directions, then the answers for a layer without a name, for numbers
// outside 0 to 31 and for unknown names.
TEST(LayerMaskTest, BuiltInLayersHaveTheirNames) {
  const std::pair<int, const char*> kBuiltIn[] = {
      {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
  for (auto [layer, name] : kBuiltIn) {
    EXPECT_EQ(LayerMask::LayerToName(layer), name);
    EXPECT_EQ(LayerMask::NameToLayer(name), layer);
  }
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::NameToLayer("No Such Layer"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), (1 << 0) | (1 << 5));
  // An unknown name adds no bit to the mask, although NameToLayer answers -1 for it, which could
  // not be used as a shift count.
  EXPECT_EQ(LayerMask::GetMask({"No Such Layer"}), 0);
  EXPECT_EQ(kDefaultRaycastLayers & (1 << LayerMask::NameToLayer("Ignore Raycast")), 0);
}

TEST(LayerMaskTest, GameLayersCanBeNamedButBuiltInsCannot) {
  LogCapture log;
  constexpr int kCoins = 21;
  LayerMask::SetLayerName(kCoins, "PhysicsTestCoins");
  EXPECT_EQ(LayerMask::NameToLayer("PhysicsTestCoins"), kCoins);
  EXPECT_EQ(LayerMask::LayerToName(kCoins), "PhysicsTestCoins");
  // Bits 21 and 5 are set; the unknown name is dropped without spoiling the others.
  EXPECT_EQ(LayerMask::GetMask({"PhysicsTestCoins", "UI", "No Such Layer"}), (1 << kCoins) | (1 << 5));

  // The count so far is the baseline: the three refused calls that follow, for a built-in layer, a
  // number out of range and a name already taken, must add one warning each.
  const size_t warningsBefore = log.Count(LogLevel::Warn);
  LayerMask::SetLayerName(2, "Coins Instead");
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  LayerMask::SetLayerName(32, "Out Of Range");
  EXPECT_EQ(LayerMask::NameToLayer("Out Of Range"), -1);
  // One name, one layer: a second layer cannot take a name already in use.
  LayerMask::SetLayerName(22, "PhysicsTestCoins");
  EXPECT_EQ(LayerMask::LayerToName(22), "");
  EXPECT_EQ(LayerMask::NameToLayer("PhysicsTestCoins"), kCoins);
  EXPECT_EQ(log.Count(LogLevel::Warn), warningsBefore + 3);

  // The table is process-wide; leave it as found.
  LayerMask::SetLayerName(kCoins, "");
  EXPECT_EQ(LayerMask::NameToLayer("PhysicsTestCoins"), -1);
}

}  // namespace
}  // namespace engine
