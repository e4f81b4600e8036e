/*
 * Builds six primitive shapes as indexed triangle lists and hands them out by type. The builders
 * append vertices and index triples through two small helpers. The round shapes are described as
 * rings of height and radius and share one lathe, which fixes the winding at the end. The cube,
 * quad and plane are written with the right winding from the start. The lookup at the bottom
 * builds the whole set on its first call and returns references to it.
 */
#include "engine/backend/sdl/MeshLibrary.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

using Mesh = MeshLibrary::Mesh;

// The index is 16 bits wide, so a mesh must stay within 65536 vertices; the largest here, the
// sphere, has 222.
uint16_t Add(Mesh& m, Vector3 p) {
  m.positions.push_back(p);
  return static_cast<uint16_t>(m.positions.size() - 1);
}

void Tri(Mesh& m, uint16_t a, uint16_t b, uint16_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }

// Turns every triangle of a closed convex mesh centred on the origin to face away from it.
void OrientOutward(Mesh& m) {
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    // With the origin inside a convex shape, the triangle's centroid points outward, so a negative
    // dot product means the normal points inward. Swapping two corners reverses it.
    Vector3 n = Vector3::Cross(b - a, c - a);
    if (Vector3::Dot(n, (a + b + c) / 3.0f) < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
  }
}

Mesh Cube() {
  Mesh m;
  const Vector3 faces[6][3] = {// normal, u, v with cross(u, v) = normal
                               {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                               {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                               {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
  for (const auto& f : faces) {
    Vector3 c = f[0] * 0.5f, u = f[1] * 0.5f, v = f[2] * 0.5f;
    // Corners are not shared between faces, which gives 24 vertices. For +X, a = (0.5, -0.5,
    // -0.5), and a, b, cc run counter-clockwise seen from outside.
    uint16_t a = Add(m, c - u - v), b = Add(m, c + u - v), cc = Add(m, c + u + v), d = Add(m, c - u + v);
    Tri(m, a, b, cc);
    Tri(m, a, cc, d);
  }
  return m;
}

// A surface of revolution about Y through rings of (height, radius), top to bottom.
Mesh Lathe(const std::vector<std::pair<float, float>>& rings, int segments) {
  Mesh m;
  std::vector<std::vector<uint16_t>> idx;
  for (auto [y, r] : rings) {
    std::vector<uint16_t> ring;
    // A ring of radius 0 is a pole and gets one vertex instead of a full circle of coincident
    // ones.
    int n = r > 0 ? segments : 1;
    for (int k = 0; k < n; ++k) {
      float a = 6.2831855f * static_cast<float>(k) / static_cast<float>(segments);
      ring.push_back(Add(m, {r * std::cos(a), y, r * std::sin(a)}));
    }
    idx.push_back(ring);
  }
  auto at = [&](size_t ring, int k) {
    // The modulo closes the ring: at k = segments - 1 the neighbour k + 1 wraps to vertex 0. A
    // pole returns its one vertex for every k.
    return idx[ring].size() == 1 ? idx[ring][0] : idx[ring][static_cast<size_t>(k % segments)];
  };
  for (size_t i = 0; i + 1 < idx.size(); ++i) {
    bool top = idx[i].size() == 1, bottom = idx[i + 1].size() == 1;
    for (int k = 0; k < segments; ++k) {
      uint16_t a = at(i, k), b = at(i, k + 1), c = at(i + 1, k + 1), d = at(i + 1, k);
      // At a pole two of the quad's corners coincide, so the triangle that would have no area is
      // left out.
      if (!top) Tri(m, a, b, c);
      if (!bottom) Tri(m, a, c, d);
      if (top && bottom) break;
    }
  }
  OrientOutward(m);
  return m;
}

Mesh Sphere() {
  std::vector<std::pair<float, float>> rings;
  const int n = 12;
  for (int i = 0; i <= n; ++i) {
    float t = kPi * static_cast<float>(i) / static_cast<float>(n);
    // The poles are set to exactly 0 because sin(t) in floats may leave a tiny positive radius,
    // which Lathe would turn into a full ring.
    rings.push_back({0.5f * std::cos(t), i == 0 || i == n ? 0.0f : 0.5f * std::sin(t)});
  }
  return Lathe(rings, 20);
}

Mesh Capsule() {
  std::vector<std::pair<float, float>> rings;
  const int n = 5;  // rings per hemisphere, pole to equator
  for (int i = 0; i <= n; ++i) {
    float t = 1.5707964f * static_cast<float>(i) / static_cast<float>(n);
    rings.push_back({0.5f + 0.5f * std::cos(t), i == 0 ? 0.0f : 0.5f * std::sin(t)});
  }
  // The equator is added a second time at y = -0.5, so the band between the two equator rings
  // forms the straight side.
  for (int i = n; i >= 0; --i) {
    float t = 1.5707964f * static_cast<float>(i) / static_cast<float>(n);
    rings.push_back({-0.5f - 0.5f * std::cos(t), i == 0 ? 0.0f : 0.5f * std::sin(t)});
  }
  return Lathe(rings, 20);
}

Mesh Cylinder() { return Lathe({{1, 0}, {1, 0.5f}, {-1, 0.5f}, {-1, 0}}, 24); }

Mesh Quad() {
  Mesh m;
  // Facing -Z: seen by a camera that looks along +Z.
  uint16_t a = Add(m, {-0.5f, -0.5f, 0}), b = Add(m, {-0.5f, 0.5f, 0}), c = Add(m, {0.5f, 0.5f, 0}),
           d = Add(m, {0.5f, -0.5f, 0});
  // The winding is set by hand: OrientOutward cannot judge a flat mesh through the origin, where
  // its dot product is 0.
  Tri(m, a, b, c);
  Tri(m, a, c, d);
  return m;
}

Mesh Plane() {
  Mesh m;
  // One-unit cells, so depth sorting sees a floor piece by piece.
  const int n = 10;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) Add(m, {static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f});
  // Vertices lie in rows of 11 along x, so id(3, 2) = 25, the point (-2, 0, -3).
  auto id = [](int x, int z) { return static_cast<uint16_t>(z * (n + 1) + x); };
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      // cross((0,0,1), (1,0,1)) = +Y
      Tri(m, id(x, z), id(x, z + 1), id(x + 1, z + 1));
      Tri(m, id(x, z), id(x + 1, z + 1), id(x + 1, z));
    }
  return m;
}

}  // namespace

const MeshLibrary::Mesh& MeshLibrary::Get(PrimitiveType type) {
  // Function-local statics are initialised once, even with several threads calling, and the
  // returned references stay valid until the program exits.
  static const Mesh cube = Cube(), sphere = Sphere(), cylinder = Cylinder(), capsule = Capsule(), quad = Quad(),
                    plane = Plane();
  switch (type) {
    case PrimitiveType::Sphere:
      return sphere;
    case PrimitiveType::Cylinder:
      return cylinder;
    case PrimitiveType::Capsule:
      return capsule;
    case PrimitiveType::Quad:
      return quad;
    case PrimitiveType::Plane:
      return plane;
    case PrimitiveType::Cube:
      break;
  }
  return cube;
}

}  // namespace engine
