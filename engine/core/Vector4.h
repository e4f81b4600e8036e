#pragma once
// Homogeneous coordinates for the matrix maths.

namespace engine {

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
};

}  // namespace engine
