// Overlap of world solids, each pair just touching and just apart, including the cases that a
// bounding-box shortcut would get wrong.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/ColliderShape.h"

namespace engine {
namespace {

constexpr Vector3 kHalf{0.5f, 0.5f, 0.5f};

ColliderShape Cube(Vector3 at, Vector3 euler = {}) { return ColliderShape::Box(at, Quaternion::Euler(euler), kHalf); }
ColliderShape Ball(Vector3 at, float r) { return ColliderShape::Round(at, at, r); }
ColliderShape Pill(Vector3 a, Vector3 b, float r) { return ColliderShape::Round(a, b, r); }

struct OverlapCase {
  const char* name;
  ColliderShape first;
  ColliderShape second;
  bool overlaps;
};
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const OverlapCase kOverlapCases[] = {
    {"SpheresApart", Ball({0, 0, 0}, 0.5f), Ball({1, 0, 0}, 0.49f), false},
    {"SpheresTouching", Ball({0, 0, 0}, 0.5f), Ball({1, 0, 0}, 0.51f), true},
    // Near a cube's corner the sphere's box overlaps the cube long before the sphere does.
    {"SphereNearCubeCornerApart", Cube({0, 0, 0}), Ball({0.9f, 0.9f, 0}, 0.55f), false},
    {"SphereNearCubeCornerTouching", Cube({0, 0, 0}), Ball({0.9f, 0.9f, 0}, 0.58f), true},
    // Turned 45 degrees, the cube's edge reaches out to 0.707, past its unturned face at 0.5.
    {"SphereAtTurnedCubeEdgeApart", Cube({0, 0, 0}, {0, 0, 45}), Ball({0.9f, 0, 0}, 0.18f), false},
    {"SphereAtTurnedCubeEdgeTouching", Cube({0, 0, 0}, {0, 0, 45}), Ball({0.9f, 0, 0}, 0.2f), true},
    {"SphereInsideCube", Cube({0, 0, 0}), Ball({0.1f, 0, 0}, 0.1f), true},
    {"CubeInsideSphere", Ball({0, 0, 0}, 5), Cube({0.5f, 0, 0}), true},
    {"SameCube", Cube({3, 2, 1}), Cube({3, 2, 1}), true},
    {"CubesFaceToFaceApart", Cube({0, 0, 0}), Cube({1.01f, 0, 0}), false},
    {"CubesFaceToFaceTouching", Cube({0, 0, 0}), Cube({0.99f, 0.3f, -0.3f}), true},
    // A diamond beside a cube's corner: separated along the diamond's face normal only.
    {"DiamondBesideCubeCornerApart", Cube({0, 0, 0}), Cube({0.87f, 0.87f, 0}, {0, 0, 45}), false},
    {"DiamondBesideCubeCornerTouching", Cube({0, 0, 0}), Cube({0.84f, 0.84f, 0}, {0, 0, 45}), true},
    // Two ridges crossing at right angles: only the cross product of their edges separates them.
    {"CrossedRidgesApart", Cube({0, 0, 0}, {45, 0, 0}), Cube({0, 1.45f, 0}, {0, 0, 45}), false},
    {"CrossedRidgesTouching", Cube({0, 0, 0}, {45, 0, 0}), Cube({0, 1.38f, 0}, {0, 0, 45}), true},
    {"CapsuleOverCubeApart", Cube({0, 0, 0}), Pill({-1, 0.8f, 0}, {1, 0.8f, 0}, 0.25f), false},
    {"CapsuleOverCubeTouching", Cube({0, 0, 0}), Pill({-1, 0.8f, 0}, {1, 0.8f, 0}, 0.35f), true},
    // The segment passes the corner (0.5, 0.5) at 0.424 with both ends far away.
    {"SlantedCapsulePastCornerApart", Cube({0, 0, 0}), Pill({0, 1.6f, 0}, {1.6f, 0, 0}, 0.40f), false},
    {"SlantedCapsulePastCornerTouching", Cube({0, 0, 0}), Pill({0, 1.6f, 0}, {1.6f, 0, 0}, 0.45f), true},
    {"CapsuleThroughCube", Cube({0, 0, 0}), Pill({-3, 0, 0}, {3, 0, 0}, 0.01f), true},
    {"CrossedCapsulesApart", Pill({-1, 0, 0}, {1, 0, 0}, 0.4f), Pill({0, 0.9f, -1}, {0, 0.9f, 1}, 0.4f), false},
    {"CrossedCapsulesTouching", Pill({-1, 0, 0}, {1, 0, 0}, 0.5f), Pill({0, 0.9f, -1}, {0, 0.9f, 1}, 0.45f), true},
    {"ParallelCapsulesApart", Pill({0, -1, 0}, {0, 1, 0}, 0.3f), Pill({0.7f, 0, 0}, {0.7f, 3, 0}, 0.3f), false},
    {"ParallelCapsulesTouching", Pill({0, -1, 0}, {0, 1, 0}, 0.3f), Pill({0.55f, 0, 0}, {0.55f, 3, 0}, 0.3f), true},
    {"SphereAboveCapsuleEndApart", Pill({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f), Ball({0, 1.2f, 0}, 0.19f), false},
    {"SphereAboveCapsuleEndTouching", Pill({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f), Ball({0, 1.2f, 0}, 0.21f), true},
};
// clang-format on

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, AgreesBothWaysRound) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(c.first.Overlaps(c.second), c.overlaps);
  EXPECT_EQ(c.second.Overlaps(c.first), c.overlaps);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ShapeOverlap, ::testing::ValuesIn(kOverlapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
