/*
 * Maps each whole group of three vertices to view space and hands it to the batch as one triangle;
 * leftover vertices are dropped, so five vertices give one triangle.
 */
#include "engine/backend/sdl/WorldPaintTarget.h"

namespace engine {

void WorldPaintTarget::Triangles(SDL_Texture* texture, const PaintVertex* v, size_t count) {
  for (size_t t = 0; t + 2 < count; t += 3) {
    for (size_t k = 0; k < 3; ++k) {
      const PaintVertex& p = v[t + k];
      tri_[k] = {m_.MultiplyPoint3x4({p.pos.x, p.pos.y, 0}), p.color, p.uv};
    }
    batch_.AddPolygon(texture, tri_, 3, depth_);
  }
}

}  // namespace engine
