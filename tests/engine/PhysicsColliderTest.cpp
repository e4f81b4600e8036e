// Ray casts, bounds and containment of each collider kind under moved, turned and scaled
// transforms, against values worked out by hand.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Tables of hand-worked cases drive the ray cast, bounds and containment tests for box, sphere and
// capsule colliders. A row pairs a Solid, which Build turns into a live object with one collider,
// with the expected answer, which a parameterised test compares within a small tolerance. The
// tests call the collider directly rather than the scene-wide query. An Engine must be alive
// before objects are created, so the fixtures hold one and the plain tests open with one. Those
// plain tests cover what a single object cannot show: parent transforms and the lookup of the
// owning rigidbody.
enum class Kind { kBox, kSphere, kCapsule };

struct Solid {
  Kind kind = Kind::kBox;
  Vector3 position{};
  Vector3 euler{};
  Vector3 scale{1, 1, 1};
  Vector3 center{};
  Vector3 size{1, 1, 1};
  float radius = 0.5f;
  float height = 2;
  // Axis the capsule lies along: 0 is X, 1 is Y, 2 is Z.
  int direction = 1;
};

// Sets the transform first, then adds the collider and copies the fields of its kind. The result
// is a plain pointer that the tests do not free.
Collider* Build(const Solid& s) {
  GameObject* go = GameObject::Create("Solid");
  go->transform()->SetPosition(s.position);
  go->transform()->SetEulerAngles(s.euler);
  go->transform()->SetLocalScale(s.scale);
  Collider* c = nullptr;
  switch (s.kind) {
    case Kind::kBox: {
      auto* box = go->AddComponent<BoxCollider>();
      box->size = s.size;
      c = box;
      break;
    }
    case Kind::kSphere: {
      auto* sphere = go->AddComponent<SphereCollider>();
      sphere->radius = s.radius;
      c = sphere;
      break;
    }
    case Kind::kCapsule: {
      auto* capsule = go->AddComponent<CapsuleCollider>();
      capsule->radius = s.radius;
      capsule->height = s.height;
      capsule->direction = s.direction;
      c = capsule;
      break;
    }
  }
  // The center is a base class field, so one assignment after the switch serves the three kinds.
  // It is a local offset that turns and scales with the object: at z 5 with scale 2, a center of
  // -1 puts a unit box's middle at z 3 and its front face at z 2.
  c->center = s.center;
  return c;
}

// Compares component by component, so a failure shows which axis is off; the label tells apart
// several calls in one test.
void ExpectNear(Vector3 actual, Vector3 expected, float tol, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tol) << what;
  EXPECT_NEAR(actual.y, expected.y, tol) << what;
  EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

// The defaults describe a miss, so a row that should not hit can stop after the direction or the
// distance limit. Distance and normal are read just for rows that hit.
struct RayCase {
  const char* name;
  Solid solid;
  Vector3 origin;
  Vector3 direction;
  float maxDistance = kInfinity;
  bool hits = false;
  float distance = 0;
  Vector3 normal{};
};
// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

constexpr Vector3 kFwd{0, 0, 1};
constexpr Vector3 kDown{0, -1, 0};
constexpr Vector3 kUp{0, 1, 0};
constexpr float kR2 = 0.70710678f;

// clang-format off
const RayCase kRayCases[] = {
    // Boxes.
    {"BoxFace", {.kind = Kind::kBox, .position = {0, 0, 5}}, {0, 0, 0}, kFwd, kInfinity, true, 4.5f, {0, 0, -1}},
    {"BoxFromBelow", {.kind = Kind::kBox, .position = {0, 0, 5}}, {0.2f, -3, 5}, kUp, kInfinity, true, 2.5f,
     {0, -1, 0}},
    {"BoxMissBeside", {.kind = Kind::kBox, .position = {0, 0, 5}}, {0.6f, 0, 0}, kFwd},
    {"BoxBehindRay", {.kind = Kind::kBox, .position = {0, 0, 5}}, {0, 0, 10}, kFwd},
    {"BoxStartInside", {.kind = Kind::kBox, .position = {0, 0, 5}}, {0, 0, 5}, kFwd},
    {"BoxBeyondMaxDistance", {.kind = Kind::kBox, .position = {0, 0, 5}}, {0, 0, 0}, kFwd, 4.4f},
    {"BoxWithinMaxDistance", {.kind = Kind::kBox, .position = {0, 0, 5}}, {0, 0, 0}, kFwd, 4.6f, true, 4.5f,
     {0, 0, -1}},
    // Yawed a quarter turn, the long local X axis runs along the ray.
    {"BoxTurnedAndStretched", {.kind = Kind::kBox, .position = {0, 0, 10}, .euler = {0, 90, 0}, .scale = {2, 1, 1}},
     {0, 0, 0}, kFwd, kInfinity, true, 9, {0, 0, -1}},
    {"BoxTurnedNarrowSideMisses",
     {.kind = Kind::kBox, .position = {0, 0, 10}, .euler = {0, 90, 0}, .scale = {2, 1, 1}}, {0.8f, 0, 0}, kFwd},
    {"BoxYawed45HitsSlantedFace", {.kind = Kind::kBox, .position = {0, 0, 5}, .euler = {0, 45, 0}}, {0.2f, 0, 0},
     kFwd, kInfinity, true, 5 + 0.2f - kR2, {kR2, 0, -kR2}},
    {"BoxCentreOffsetScaled", {.kind = Kind::kBox, .position = {0, 0, 5}, .scale = {2, 2, 2}, .center = {0, 0, -1}},
     {0, 0, 0}, kFwd, kInfinity, true, 2, {0, 0, -1}},
    {"BoxFlatAsAQuad", {.kind = Kind::kBox, .position = {0, 0, 5}, .size = {1, 1, 0}}, {0.3f, 0.3f, 0}, kFwd,
     kInfinity, true, 5, {0, 0, -1}},
    // Spheres.
    {"SphereFront", {.kind = Kind::kSphere, .position = {0, 0, 5}}, {0, 0, 0}, kFwd, kInfinity, true, 4.5f,
     {0, 0, -1}},
    {"SphereOffCentre", {.kind = Kind::kSphere, .position = {0, 0, 5}}, {0.3f, 0, 0}, kFwd, kInfinity, true, 4.6f,
     {0.6f, 0, -0.8f}},
    // The radius follows the largest scale axis, whichever it is.
    {"SphereScaledByLargestAxis", {.kind = Kind::kSphere, .position = {0, 0, 5}, .scale = {1, 3, 1}},
     {1.2f, 0, 0}, kFwd, kInfinity, true, 4.1f, {0.8f, 0, -0.6f}},
    {"SphereCentreOffset", {.kind = Kind::kSphere, .position = {0, 0, 5}, .center = {0, 0, 2}}, {0, 0, 0}, kFwd,
     kInfinity, true, 6.5f, {0, 0, -1}},
    {"SphereMissBeside", {.kind = Kind::kSphere, .position = {0, 0, 5}}, {0.51f, 0, 0}, kFwd},
    {"SphereStartInside", {.kind = Kind::kSphere, .position = {0, 0, 5}}, {0, 0.2f, 5}, kFwd},
    {"SphereBeyondMaxDistance", {.kind = Kind::kSphere, .position = {0, 0, 5}}, {0, 0, 0}, kFwd, 4.4f},
    // Capsules: height includes both caps.
    {"CapsuleSide", {.kind = Kind::kCapsule, .position = {0, 0, 5}}, {0, 0, 0}, kFwd, kInfinity, true, 4.5f,
     {0, 0, -1}},
    {"CapsuleCap", {.kind = Kind::kCapsule, .position = {0, 0, 5}}, {0, 0.9f, 0}, kFwd, kInfinity, true, 4.7f,
     {0, 0.8f, -0.6f}},
    {"CapsuleAboveTopMisses", {.kind = Kind::kCapsule, .position = {0, 0, 5}}, {0, 1.1f, 0}, kFwd},
    {"CapsuleTopFromAbove", {.kind = Kind::kCapsule, .position = {0, 0, 5}}, {0, 10, 5}, kDown, kInfinity, true, 9,
     {0, 1, 0}},
    {"CapsuleAlongX", {.kind = Kind::kCapsule, .position = {0, 0, 5}, .direction = 0}, {0.9f, 10, 5}, kDown,
     kInfinity, true, 9.7f, {0.8f, 0.6f, 0}},
    {"CapsuleAlongZEndOn", {.kind = Kind::kCapsule, .position = {0, 0, 5}, .direction = 2}, {0, 0, 0}, kFwd,
     kInfinity, true, 4, {0, 0, -1}},
    {"CapsuleHeightScaled", {.kind = Kind::kCapsule, .position = {0, 0, 5}, .scale = {1, 2, 1}}, {0, 10, 5}, kDown,
     kInfinity, true, 8, {0, 1, 0}},
    // A radius scaled past half the height leaves a sphere.
    {"CapsuleRadiusScaled", {.kind = Kind::kCapsule, .position = {0, 0, 5}, .scale = {2, 1, 1}}, {0, 0, 0}, kFwd,
     kInfinity, true, 4, {0, 0, -1}},
    {"CapsuleRolledOntoX", {.kind = Kind::kCapsule, .position = {0, 0, 5}, .euler = {0, 0, 90}}, {0.9f, 0, 0}, kFwd,
     kInfinity, true, 4.7f, {0.8f, 0, -0.6f}},
    {"CapsuleStartInsideCap", {.kind = Kind::kCapsule, .position = {0, 0, 5}}, {0, 0.8f, 5}, kFwd},
    {"CapsuleBeyondMaxDistance", {.kind = Kind::kCapsule, .position = {0, 0, 5}}, {0, 0, 0}, kFwd, 4.4f},
};
// clang-format on

class ColliderRaycast : public ::testing::TestWithParam<RayCase> {
 protected:
  // Built anew for each case and destroyed after the test body, so no collider carries over from
  // one row to the next.
  Engine engine;
};

// Checks the returned flag and then the whole hit record. As an example of the expected values, a
// ray 0.3 beside the centre of a sphere of radius 0.5 at z 5 meets it 0.4 before the centre, since
// 0.3, 0.4 and 0.5 form a right triangle. The distance is then 4.6 and the normal (0.3, 0, -0.4) /
// 0.5 = (0.6, 0, -0.8).
TEST_P(ColliderRaycast, FindsTheFirstSurfaceAlongTheRay) {
  const RayCase& c = GetParam();
  Collider* collider = Build(c.solid);
  RaycastHit hit;
  Ray ray{c.origin, c.direction};
  // An ASSERT, because after a wrong result the checks below would read a hit that does not belong
  // to this case.
  ASSERT_EQ(collider->Raycast(ray, c.maxDistance, hit), c.hits);
  if (!c.hits) return;
  EXPECT_EQ(hit.collider, collider);
  // These objects have no Rigidbody, so the hit names the collider's own transform; with a body it
  // would name the body's.
  EXPECT_EQ(hit.transform, collider->transform());
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  ExpectNear(hit.normal, c.normal, 1e-4f, "normal");
  // Uses the tabled distance rather than hit.distance, so an error in the reported distance cannot
  // hide a matching error in the point.
  ExpectNear(hit.point, ray.GetPoint(c.distance), 1e-4f, "point");
}

// The lambda makes the case name the test's suffix, so names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Kinds, ColliderRaycast, ::testing::ValuesIn(kRayCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct VolumeCase {
  const char* name;
  Solid solid;
  // Corners of the axis-aligned world box around the solid. The test expects a tight fit, not just
  // an enclosing one.
  Vector3 min, max;
  Vector3 inside;
  Vector3 outside;  // near the solid, inside its bounds where its shape allows
};
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const VolumeCase kVolumeCases[] = {
    {"TurnedBox", {.kind = Kind::kBox, .position = {1, 2, 3}, .euler = {0, 90, 0}, .size = {2, 1, 1}},
     {0.5f, 1.5f, 2}, {1.5f, 2.5f, 4}, {1, 2, 3.9f}, {1.9f, 2, 3}},
    {"DiamondBox", {.kind = Kind::kBox, .euler = {0, 0, 45}}, {-kR2, -kR2, -0.5f}, {kR2, kR2, 0.5f}, {0.6f, 0, 0},
     {0.5f, 0.5f, 0}},
    {"StretchedSphere", {.kind = Kind::kSphere, .scale = {1, 3, 1}}, {-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f},
     {1.4f, 0, 0}, {1.1f, 1.1f, 0}},
    {"CapsuleAlongZ", {.kind = Kind::kCapsule, .height = 3, .direction = 2}, {-0.5f, -0.5f, -1.5f},
     {0.5f, 0.5f, 1.5f}, {0, 0.45f, 1}, {0.4f, 0.4f, 1.4f}},
    {"CapsuleOffCentre", {.kind = Kind::kCapsule, .position = {0, 1, 0}, .center = {1, 0, 0}}, {0.5f, 0, -0.5f},
     {1.5f, 2, 0.5f}, {1, 1.9f, 0}, {1.45f, 1.95f, 0}},
};
// clang-format on

class ColliderVolume : public ::testing::TestWithParam<VolumeCase> {
 protected:
  Engine engine;
};

// The outside points show that Contains follows the shape and not its bounds. For the sphere of
// radius 1.5, (1.1, 1.1, 0) is within the bounds but 1.556 from the centre.
TEST_P(ColliderVolume, BoundsEncloseAndContainsFollowsTheSolid) {
  const VolumeCase& c = GetParam();
  Collider* collider = Build(c.solid);
  Vector3 min, max;
  collider->Bounds(min, max);
  ExpectNear(min, c.min, 1e-4f, "min");
  ExpectNear(max, c.max, 1e-4f, "max");
  EXPECT_TRUE(collider->Contains(c.inside));
  EXPECT_FALSE(collider->Contains(c.outside));
  // Just past the largest corner lies outside the bounds, and so outside a solid of whatever kind.
  EXPECT_FALSE(collider->Contains(c.max + Vector3{0.01f, 0.01f, 0.01f}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColliderVolume, ::testing::ValuesIn(kVolumeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The parent's scale of 2 doubles both the child's offset and its box: the centre lands at (2, 0,
// 10) with a half edge of 1, giving x 1 to 3, y -1 to 1 and z 9 to 11.
TEST(ColliderTransformTest, ParentScaleAndPositionCarryIntoWorldSpace) {
  Engine engine;
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({0, 0, 10});
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("Child", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  auto* box = child->AddComponent<BoxCollider>();

  Vector3 min, max;
  box->Bounds(min, max);
  ExpectNear(min, {1, -1, 9}, 1e-4f, "min");
  ExpectNear(max, {3, 1, 11}, 1e-4f, "max");
  RaycastHit hit;
  ASSERT_TRUE(box->Raycast(Ray{{2, 0, 0}, kFwd}, kInfinity, hit));
  EXPECT_NEAR(hit.distance, 9, 1e-4f);

  // Moving the parent moves the solid with no refresh step.
  parent->transform()->SetPosition({0, 0, 20});
  // The cast is repeated with no engine step in between; the centre is now at z 20, so the near
  // face is at 19.
  ASSERT_TRUE(box->Raycast(Ray{{2, 0, 0}, kFwd}, kInfinity, hit));
  EXPECT_NEAR(hit.distance, 19, 1e-4f);
}

// Builds Body, Part and Tip as a chain, with the collider under test at the bottom, and adds the
// second body last.
TEST(ColliderRigidbodyTest, AttachedRigidbodyIsOnTheObjectOrAParent) {
  Engine engine;
  GameObject* loose = GameObject::Create("Loose");
  auto* looseCollider = loose->AddComponent<SphereCollider>();
  EXPECT_EQ(looseCollider->attachedRigidbody(), nullptr);

  GameObject* body = GameObject::Create("Body");
  auto* rb = body->AddComponent<Rigidbody>();
  auto* own = body->AddComponent<BoxCollider>();
  GameObject* part = GameObject::Create("Part", body->transform());
  GameObject* tip = GameObject::Create("Tip", part->transform());
  auto* tipCollider = tip->AddComponent<CapsuleCollider>();
  EXPECT_EQ(own->attachedRigidbody(), rb);
  // Part has no body at this point, so the search has to pass it and go on up to Body.
  EXPECT_EQ(tipCollider->attachedRigidbody(), rb);

  // A body nearer the collider wins.
  auto* partBody = part->AddComponent<Rigidbody>();
  // The same collider gave a different answer a moment ago, so the lookup must notice bodies added
  // later.
  EXPECT_EQ(tipCollider->attachedRigidbody(), partBody);

  // A hit reports the body's transform, as the pointer dispatch expects for compound objects.
  tip->transform()->SetPosition({0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(tipCollider->Raycast(Ray{{0, 0, 0}, kFwd}, kInfinity, hit));
  EXPECT_EQ(hit.collider, tipCollider);
  // The collider sits on Tip, but the hit carries the transform of Part, the nearest object with a
  // body.
  EXPECT_EQ(hit.transform, part->transform());
}

}  // namespace
}  // namespace engine
