#pragma once
// The primitive meshes, generated once: positions and triangles whose cross(b - a, c - a)
// points out of the surface. Sizes are the engine's unit primitives: cube 1 x 1 x 1, sphere of
// diameter 1, cylinder and capsule of diameter 1 and height 2 (as CapsuleCollider's defaults),
// quad 1 x 1 in XY facing -Z, plane 10 x 10 in XZ facing +Y; all centred on the origin.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class MeshLibrary {
 public:
  struct Mesh {
    std::vector<Vector3> positions;
    std::vector<uint16_t> indices;  // three per triangle
    size_t triangleCount() const { return indices.size() / 3; }
  };
  static const Mesh& Get(PrimitiveType type);
};

}  // namespace engine
