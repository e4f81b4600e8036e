/*
 * Paints 2D shapes by mapping local points through one affine transform to y-down render units and
 * handing the result to a DrawList. The constructor folds matrix, origin, flip and scale into six
 * coefficients and decides once whether rects stay upright. The shape calls return false, with
 * nothing painted, when the mapping or the cache can't serve them, and true when the shape is done
 * or has nothing to show. Rounded rects and baked sprites work in whole output pixels, rounded by
 * PixelRect and turned back into render units by PixelFill and PixelCopy.
 */
#include "engine/backend/sdl/ScreenPaintTarget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/sdl/DrawList.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/ShapeCache.h"

namespace engine {

ScreenPaintTarget::ScreenPaintTarget(DrawList& out, const Matrix4x4& m, float originX, float flipY, float scale,
                                     float renderScale, ShapeCache* shapes)
    : out_(out), shapes_(shapes), scale_(scale), renderScale_(renderScale) {
  // Only x and y of the local plane matter: overlay UI is flat, a tilted element foreshortens.
  ax_ = m.m[0][0] * scale;
  bx_ = m.m[1][0] * scale;
  cx_ = (m.m[3][0] - originX) * scale;
  // The y row is negated because the source space is y up and the output y down. An upright,
  // unmirrored element therefore has ax_ > 0 and by_ < 0, which Blit and BakedSprite test for.
  ay_ = -m.m[0][1] * scale;
  by_ = -m.m[1][1] * scale;
  cy_ = (flipY - m.m[3][1]) * scale;
  // The determinant is the map's area scale, so its square root is a length scale that holds under
  // rotation too: axis scales of 2 and 8 give 4.
  float det = std::abs(ax_ * by_ - bx_ * ay_);
  pixelsPerUnit_ = std::sqrt(det) * renderScale;
  float eps = 1e-5f * (std::abs(ax_) + std::abs(by_) + 1e-12f);
  axisAligned_ = std::abs(bx_) <= eps && std::abs(ay_) <= eps;
}

void ScreenPaintTarget::Triangles(SDL_Texture* texture, const PaintVertex* v, size_t count) {
  // Targets live for one element; the buffer outlives them.
  static thread_local std::vector<SDL_Vertex> mapped;
  mapped.resize(count);
  for (size_t i = 0; i < count; ++i) mapped[i] = {Map(v[i].pos), v[i].color, v[i].uv};
  out_.Triangles(texture, mapped.data(), count);
}

bool ScreenPaintTarget::Rect(const engine::Rect& r, SDL_Color c) {
  if (!axisAligned_) return false;
  SDL_FPoint a = Map({r.x, r.y}), b = Map({r.x + r.width, r.y + r.height});
  // The y flip sends the local bottom edge to the larger output y, so the corners must be sorted
  // before they give an origin and a size.
  SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  out_.FillRect(dst, c);
  return true;
}

bool ScreenPaintTarget::Blit(SDL_Texture* texture, const SDL_Rect& src, const engine::Rect& local, SDL_Color mod) {
  if (!axisAligned_ || ax_ <= 0 || by_ >= 0) return false;
  SDL_FPoint topLeft = Map({local.x, local.y + local.height});
  float w = local.width * ax_ * renderScale_, h = -local.height * by_ * renderScale_;
  // Only a draw at the source's own size is copied, to within half a pixel: a source 64 wide
  // accepts 63.5 to 64.5.
  if (std::abs(w - static_cast<float>(src.w)) > 0.5f || std::abs(h - static_cast<float>(src.h)) > 0.5f) return false;
  // Snap to whole output pixels and size so SDL's rounding lands on exactly src.w x src.h.
  float x = (std::round(topLeft.x * renderScale_) + 0.01f) / renderScale_;
  float y = (std::round(topLeft.y * renderScale_) + 0.01f) / renderScale_;
  SDL_FRect dst{x, y, (static_cast<float>(src.w) + 0.01f) / renderScale_,
                (static_cast<float>(src.h) + 0.01f) / renderScale_};
  out_.Copy(texture, src, dst, mod);
  return true;
}

bool ScreenPaintTarget::PixelRect(const engine::Rect& r, int& x0, int& y0, int& x1, int& y1) const {
  if (!axisAligned_) return false;
  SDL_FPoint a = Map({r.x, r.y}), b = Map({r.x + r.width, r.y + r.height});
  // Edges are rounded, not sizes, so neighbours sharing an edge leave no gap or overlap. At one
  // pixel per unit, spans 0 to 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21.
  x0 = static_cast<int>(std::lround(std::min(a.x, b.x) * renderScale_));
  x1 = static_cast<int>(std::lround(std::max(a.x, b.x) * renderScale_));
  y0 = static_cast<int>(std::lround(std::min(a.y, b.y) * renderScale_));
  y1 = static_cast<int>(std::lround(std::max(a.y, b.y) * renderScale_));
  return true;
}

// Whole output pixels back in render units, a hair over so SDL's truncation lands on them.
void ScreenPaintTarget::PixelFill(int x0, int y0, int x1, int y1, SDL_Color c) {
  if (x1 <= x0 || y1 <= y0) return;
  float k = 1.0f / renderScale_;
  out_.FillRect({(static_cast<float>(x0) + 0.01f) * k, (static_cast<float>(y0) + 0.01f) * k,
                 (static_cast<float>(x1 - x0) + 0.01f) * k, (static_cast<float>(y1 - y0) + 0.01f) * k},
                c);
}

void ScreenPaintTarget::PixelCopy(SDL_Texture* t, const SDL_Rect& src, int x, int y, SDL_Color mod) {
  if (src.w <= 0 || src.h <= 0) return;
  float k = 1.0f / renderScale_;
  out_.Copy(t, src,
            {(static_cast<float>(x) + 0.01f) * k, (static_cast<float>(y) + 0.01f) * k,
             (static_cast<float>(src.w) + 0.01f) * k, (static_cast<float>(src.h) + 0.01f) * k},
            mod);
}

bool ScreenPaintTarget::RoundedRect(const engine::Rect& r, float radius, float border, SDL_Color c) {
  int x0, y0, x1, y1;
  if (!shapes_ || !PixelRect(r, x0, y0, x1, y1)) return false;
  int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0 || c.a == 0) return true;
  float perUnit = std::abs(ax_) * renderScale_;
  int half = std::min(w, h) / 2;
  int rad = std::clamp(static_cast<int>(std::lround(radius * perUnit)), 0, half);
  int b = border > 0 ? std::max(1, static_cast<int>(std::lround(border * perUnit))) : 0;
  if (b > 0 && 2 * b >= std::min(w, h)) b = 0;  // all border: a filled shape
  // Here 2 * b < min(w, h), so b fits in half. A corner smaller than the border would let the
  // straight strips overlap, and a translucent colour would blend twice there.
  if (b > 0) rad = std::max(rad, std::min(b, half));
  if (rad == 0) {
    if (b == 0) {
      PixelFill(x0, y0, x1, y1, c);
    } else {
      PixelFill(x0, y0, x1, y0 + b, c);
      PixelFill(x0, y1 - b, x1, y1, c);
      PixelFill(x0, y0 + b, x0 + b, y1 - b, c);
      PixelFill(x1 - b, y0 + b, x1, y1 - b, c);
    }
    return true;
  }
  // One ring texture holds all four corners, a quadrant each; a thickness of rad makes it a solid
  // disc. It is made opaque and faded by mod below, so every alpha shares one cache entry.
  SDL_Texture* corner = shapes_->Ring(2 * rad, b > 0 ? b : rad, {c.r, c.g, c.b, 255});
  if (!corner) return false;
  // The pieces must not overlap, or translucent fills would show seams. For 40 x 20 pixels with
  // rad 6 they are a 28 x 20 middle, two 6 x 8 sides and four 6 x 6 corners.
  if (b == 0) {
    PixelFill(x0 + rad, y0, x1 - rad, y1, c);
    PixelFill(x0, y0 + rad, x0 + rad, y1 - rad, c);
    PixelFill(x1 - rad, y0 + rad, x1, y1 - rad, c);
  } else {
    PixelFill(x0 + rad, y0, x1 - rad, y0 + b, c);
    PixelFill(x0 + rad, y1 - b, x1 - rad, y1, c);
    PixelFill(x0, y0 + rad, x0 + b, y1 - rad, c);
    PixelFill(x1 - b, y0 + rad, x1, y1 - rad, c);
  }
  SDL_Color mod{255, 255, 255, c.a};
  PixelCopy(corner, {0, 0, rad, rad}, x0, y0, mod);
  PixelCopy(corner, {rad, 0, rad, rad}, x1 - rad, y0, mod);
  PixelCopy(corner, {0, rad, rad, rad}, x0, y1 - rad, mod);
  PixelCopy(corner, {rad, rad, rad, rad}, x1 - rad, y1 - rad, mod);
  return true;
}

bool ScreenPaintTarget::BakedSprite(const Sprite& s, const engine::Rect& r, Color tint) {
  int x0, y0, x1, y1;
  // Upright and unmirrored, with the same scale both ways: the picture lands pixel for pixel.
  if (!shapes_ || ax_ <= 0 || by_ >= 0 || !PixelRect(r, x0, y0, x1, y1)) return false;
  float kx = ax_ * renderScale_, ky = -by_ * renderScale_;
  // Bake takes a single scale for both axes, so they may differ by at most a thousandth.
  if (std::abs(kx - ky) > 1e-3f * kx) return false;
  int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return true;
  SDL_Color c = Painter::ToSdl(tint);
  SDL_Texture* t = shapes_->Bake(s, w, h, kx, {c.r, c.g, c.b, 255});
  if (!t) return false;
  PixelCopy(t, {0, 0, w, h}, x0, y0, {255, 255, 255, c.a});
  return true;
}

}  // namespace engine
