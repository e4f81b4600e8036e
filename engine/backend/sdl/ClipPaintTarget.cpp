/*
 * Cuts triangles against each stored half-plane in turn, splits what is left into triangles again
 * and passes them on in one batch. Rectangles and blits are not cut: they go on only when they lie
 * wholly inside, and otherwise the call returns false with nothing drawn. With no planes
 * everything passes.
 */
#include "engine/backend/sdl/ClipPaintTarget.h"

#include <cmath>

namespace engine {

namespace {

PaintVertex Lerp(const PaintVertex& a, const PaintVertex& b, float t) {
  auto mix = [t](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  return {Vector2::Lerp(a.pos, b.pos, t),
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
          {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}};
}

}  // namespace

void ClipPaintTarget::KeepLeftOf(Vector2 a, Vector2 b) {
  Vector2 d = b - a;
  // The direction turned by a quarter: from (0, 0) to (1, 0) the normal is (0, 1), which keeps y
  // >= 0. The offset puts `a` exactly on the border.
  Vector2 n{-d.y, d.x};
  AddHalfPlane(n, -(n.x * a.x + n.y * a.y));
}

// Walks the edges in order, so the result stays convex with the same winding. A point on the
// border counts as inside.
std::vector<PaintVertex> ClipPaintTarget::ClipPolygon(std::vector<PaintVertex> poly, Vector2 n, float offset) {
  std::vector<PaintVertex> out;
  out.reserve(poly.size() + 2);
  size_t count = poly.size();
  for (size_t i = 0; i < count; ++i) {
    const PaintVertex& a = poly[i];
    const PaintVertex& b = poly[(i + 1) % count];
    float da = n.x * a.pos.x + n.y * a.pos.y + offset;
    float db = n.x * b.pos.x + n.y * b.pos.y + offset;
    if (da >= 0) out.push_back(a);
    // The ends lie on different sides, so da - db is not zero. Distances 3 and -1 put the cut at t
    // = 0.75, and the length of the normal cancels out.
    if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
  }
  return out;
}

void ClipPaintTarget::Triangles(SDL_Texture* texture, const PaintVertex* v, size_t count) {
  out_.clear();
  for (size_t t = 0; t + 2 < count; t += 3) {
    std::vector<PaintVertex> poly{v[t], v[t + 1], v[t + 2]};
    for (const Plane& p : planes_) {
      poly = ClipPolygon(std::move(poly), p.n, p.d);
      if (poly.size() < 3) break;
    }
    // A fan around the first corner, valid because the polygon is convex: four corners give 0-1-2
    // and 0-2-3. With fewer than three corners nothing is added.
    for (size_t k = 1; k + 1 < poly.size(); ++k) {
      out_.push_back(poly[0]);
      out_.push_back(poly[k]);
      out_.push_back(poly[k + 1]);
    }
  }
  if (!out_.empty()) inner_.Triangles(texture, out_.data(), out_.size());
}

// The region is convex, so four corners inside mean that the whole rectangle is inside.
bool ClipPaintTarget::Inside(const engine::Rect& r) const {
  for (const Plane& p : planes_)
    for (Vector2 c : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                      Vector2{r.x + r.width, r.y + r.height}})
      if (p.n.x * c.x + p.n.y * c.y + p.d < 0) return false;
  return true;
}

bool ClipPaintTarget::Rect(const engine::Rect& r, SDL_Color c) { return Inside(r) && inner_.Rect(r, c); }

bool ClipPaintTarget::Blit(SDL_Texture* texture, const SDL_Rect& src, const engine::Rect& local, SDL_Color mod) {
  return Inside(local) && inner_.Blit(texture, src, local, mod);
}

}  // namespace engine
