#pragma once
// Paints a flat picture lying in the world (a sprite, a text mesh) into the depth-sorted 3D
// batch: the local plane maps through `localToView` into view space, all at one sort depth, so
// the picture's own layers keep their order.
#include <vector>

#include "engine/backend/sdl/PaintTarget.h"
#include "engine/backend/sdl/WorldBatch.h"

namespace engine {

class WorldPaintTarget : public PaintTarget {
 public:
  WorldPaintTarget(WorldBatch& batch, const Matrix4x4& localToView, float depth, float pixelsPerUnit, float rasterScale)
      : batch_(batch), m_(localToView), depth_(depth), pixelsPerUnit_(pixelsPerUnit), rasterScale_(rasterScale) {}

  void Triangles(SDL_Texture* texture, const PaintVertex* v, size_t count) override;
  float PixelsPerUnit() const override { return pixelsPerUnit_; }
  float RasterScale() const override { return rasterScale_; }

 private:
  WorldBatch& batch_;
  Matrix4x4 m_;
  float depth_, pixelsPerUnit_, rasterScale_;
  WorldBatch::ViewVertex tri_[3];
};

}  // namespace engine
