// Meshes and clipping: the geometry the renderer builds its frames from.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/backend/sdl/ClipPaintTarget.h"
#include "engine/backend/sdl/MeshLibrary.h"
#include "engine/backend/sdl/WorldBatch.h"

namespace engine {
namespace {

// Checks three pieces of geometry as plain numbers, without drawing a pixel: the built-in meshes,
// the clipping of view-space polygons against a plane, and the clipping of flat polygons against a
// half-plane. The mesh cases run one body over a table of primitives with their expected extents.
// The clip tests feed small polygons whose cut points are easy to work out by hand, then check
// vertex counts, interpolated values and area. WorldBatch is also run through Begin, AddPolygon
// and Project, in that order.
struct MeshCase {
  const char* name;
  PrimitiveType type;
  Vector3 size;  // extent of the bounding box
};
void PrintTo(const MeshCase& c, std::ostream* os) { *os << c.name; }

class RenderMeshTest : public ::testing::TestWithParam<MeshCase> {};

TEST_P(RenderMeshTest, IsCentredSizedAndFacesOutward) {
  const MeshCase& c = GetParam();
  const auto& mesh = MeshLibrary::Get(c.type);
  ASSERT_GT(mesh.triangleCount(), 0u);
  // The bounds start inside out, so the first position replaces both of them.
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (Vector3 p : mesh.positions) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  for (float v : {hi.x - lo.x - c.size.x, hi.y - lo.y - c.size.y, hi.z - lo.z - c.size.z})
    EXPECT_NEAR(v, 0, 1e-4f) << c.name;
  Vector3 centre = (lo + hi) * 0.5f;
  EXPECT_NEAR(centre.Magnitude(), 0, 1e-4f) << c.name;
  double area = 0;
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    Vector3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
            d = mesh.positions[mesh.indices[t + 2]];
    Vector3 n = Vector3::Cross(b - a, d - a);
    area += n.Magnitude() * 0.5;
    // A flat mesh lies in a plane through the origin, so the dot product used for solids would be
    // zero; its normal is checked against a fixed direction instead.
    if (c.size.z == 0) {
      EXPECT_LT(n.z, 0) << c.name << ": faces -Z";
    } else if (c.size.y == 0) {
      EXPECT_GT(n.y, 0) << c.name << ": faces up";
    } else {
      // The solids are convex and centred on the origin, so an outward normal points the same way
      // as the triangle's centroid. A triangle wound backwards gives a negative product.
      EXPECT_GT(Vector3::Dot(n, (a + b + d) / 3.0f), 0) << c.name << " triangle " << t / 3;
    }
  }
  EXPECT_GT(area, 0.5) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderMeshTest,
                         ::testing::Values(MeshCase{"Cube", PrimitiveType::Cube, {1, 1, 1}},
                                           MeshCase{"Sphere", PrimitiveType::Sphere, {1, 1, 1}},
                                           MeshCase{"Cylinder", PrimitiveType::Cylinder, {1, 2, 1}},
                                           MeshCase{"Capsule", PrimitiveType::Capsule, {1, 2, 1}},
                                           MeshCase{"Quad", PrimitiveType::Quad, {1, 1, 0}},
                                           MeshCase{"Plane", PrimitiveType::Plane, {10, 0, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderClipTest, NearPlaneCutsAPolygonAndInterpolates) {
  std::vector<WorldBatch::ViewVertex> tri{{{0, 0, -1}, {0, 0, 0, 255}, {0, 0}},
                                          {{0, 1, 3}, {200, 0, 0, 255}, {1, 0}},
                                          {{1, 0, 3}, {200, 0, 0, 255}, {1, 1}}};
  // The plane sits halfway along both cut edges: (1 - -1) / (3 - -1) = 0.5. Losing one corner and
  // gaining two cut points turns three vertices into four.
  auto out = WorldBatch::ClipToPlane(tri, {0, 0, 1}, -1);  // keep z >= 1
  ASSERT_EQ(out.size(), 4u);
  for (const auto& v : out) {
    EXPECT_GE(v.pos.z, 1 - 1e-5f);
    if (std::abs(v.pos.z - 1) < 1e-5f) {
      EXPECT_EQ(v.color.r, 100);  // halfway from z -1 to 3
      EXPECT_NEAR(v.uv.x, 0.5f, 1e-5f);
    }
  }
  // An offset of -5 keeps z >= 5, beyond the whole triangle; the offset of 2 below keeps z >= -2,
  // which holds all of it uncut.
  EXPECT_TRUE(WorldBatch::ClipToPlane(tri, {0, 0, 1}, -5).empty());
  EXPECT_EQ(WorldBatch::ClipToPlane(tri, {0, 0, 1}, 2).size(), 3u);
}

TEST(RenderClipTest, BatchDropsWhatIsBehindTheCameraAndKeepsTheRest) {
  WorldBatch batch;
  batch.Begin(60, 0.3f, 100);
  WorldBatch::ViewVertex behind[3] = {{{0, 0, -2}}, {{1, 0, -2}}, {{0, 1, -2}}};
  batch.AddPolygon(nullptr, behind, 3, 0);
  EXPECT_EQ(batch.itemCount(), 0u);
  WorldBatch::ViewVertex crossing[3] = {{{0, 0, -2}}, {{1, 0, 5}}, {{0, 1, 5}}};
  batch.AddPolygon(nullptr, crossing, 3, 0);
  EXPECT_EQ(batch.itemCount(), 1u);
  EXPECT_EQ(batch.vertexCount(), 6u);  // clipped to a quadrilateral: two triangles
  SDL_FPoint p;
  ASSERT_TRUE(batch.Project({0, 0, 5}, p));
  EXPECT_FLOAT_EQ(p.x, 540);
  EXPECT_FLOAT_EQ(p.y, 960);
  // A depth of 0.1 is nearer than the 0.3 given to Begin, so there is no screen point.
  EXPECT_FALSE(batch.Project({0, 0, 0.1f}, p));
}

TEST(RenderClipTest, HalfPlaneClipsA2DPolygon) {
  std::vector<PaintVertex> square{{{0, 0}}, {{2, 0}}, {{2, 2}}, {{0, 2}}};
  auto out = ClipPaintTarget::ClipPolygon(square, {-1, 0}, 0.5f);  // keep x <= 0.5
  ASSERT_EQ(out.size(), 4u);
  float area = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    Vector2 a = out[i].pos, b = out[(i + 1) % out.size()].pos;
    area += a.x * b.y - b.x * a.y;
    EXPECT_LE(a.x, 0.5f + 1e-6f);
  }
  // The sum is twice the signed area, and abs makes the winding irrelevant. The strip left is 0.5
  // wide and 2 high, so its area is 1.
  EXPECT_NEAR(std::abs(area) * 0.5f, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
