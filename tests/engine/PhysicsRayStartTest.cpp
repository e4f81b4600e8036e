// A ray that starts inside a collider does not hit that collider, whatever its shape; from
// outside, the same ray hits it where its surface is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Each shape reaches exactly 1 from the origin along Z, so one test body with fixed ray starts
// serves them all. The test builds an Engine, lets the case add its collider to a fresh object,
// then casts from inside both ways and from outside at either end.
struct ShapeCase {
  const char* name;
  std::function<void(GameObject*)> add;  // a collider around the origin reaching 1 along +Z
};

class RayStart : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(RayStart, FromInsideMissesAndFromOutsideHitsTheSurface) {
  Engine eng;
  auto* go = GameObject::Create("Shape");
  GetParam().add(go);
  RaycastHit hit;
  // The starts at 0.9 lie close under the surface; for the capsule they are inside a cap rather
  // than the straight middle.
  for (Vector3 inside : {Vector3{0, 0, 0}, Vector3{0, 0, 0.9f}, Vector3{0, 0, -0.9f}}) {
    // Both directions are tried, since the way out is near on one side and far on the other.
    EXPECT_FALSE(Physics::Raycast(inside, Vector3{0, 0, 1}, hit, 100)) << "from inside at z=" << inside.z;
    EXPECT_FALSE(Physics::Raycast(inside, Vector3{0, 0, -1}, hit, 100)) << "from inside at z=" << inside.z;
  }
  // From z -5 to the surface at -1 is a distance of 4; the cast from +5 mirrors it.
  ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, -5}, Vector3{0, 0, 1}, hit, 100));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  EXPECT_EQ(hit.collider->gameObject(), go);
  ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 5}, Vector3{0, 0, -1}, hit, 100));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RayStart,
    ::testing::Values(ShapeCase{"Sphere", [](GameObject* g) { g->AddComponent<SphereCollider>()->radius = 1; }},
                      ShapeCase{"Capsule",
                                [](GameObject* g) {
                                  auto* c = g->AddComponent<CapsuleCollider>();
                                  // Height includes the caps, so half of 2 gives the reach of 1.
                                  c->radius = 0.5f;
                                  c->height = 2;
                                  c->direction = 2;  // along Z
                                }},
                      ShapeCase{"Box",
                                [](GameObject* g) {
                                  g->AddComponent<BoxCollider>()->size = {2, 2, 2};
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
