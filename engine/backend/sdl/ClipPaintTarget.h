#pragma once
// Keeps only the part of the painting inside a convex region (half-planes of the local plane)
// and hands it on: filled images (horizontal, vertical and radial fill) clip their sprite so.
#include <vector>

#include "engine/backend/sdl/PaintTarget.h"

namespace engine {

class ClipPaintTarget : public PaintTarget {
 public:
  explicit ClipPaintTarget(PaintTarget& inner) : inner_(inner) {}
  // Keeps points p with Dot(normal, p) + offset >= 0.
  void AddHalfPlane(Vector2 normal, float offset) { planes_.push_back({normal, offset}); }
  // The half-plane left of the line through `a` towards `b`.
  void KeepLeftOf(Vector2 a, Vector2 b);
  void ClearPlanes() { planes_.clear(); }

  void Triangles(SDL_Texture* texture, const PaintVertex* v, size_t count) override;
  bool Rect(const engine::Rect& r, SDL_Color c) override;
  bool Blit(SDL_Texture* texture, const SDL_Rect& src, const engine::Rect& local, SDL_Color mod) override;
  float PixelsPerUnit() const override { return inner_.PixelsPerUnit(); }
  float RasterScale() const override { return inner_.RasterScale(); }

  // Clips one convex polygon; exposed for tests.
  static std::vector<PaintVertex> ClipPolygon(std::vector<PaintVertex> poly, Vector2 normal, float offset);

 private:
  struct Plane {
    Vector2 n;
    float d;
  };
  bool Inside(const engine::Rect& r) const;
  PaintTarget& inner_;
  std::vector<Plane> planes_;
  std::vector<PaintVertex> out_;
};

}  // namespace engine
