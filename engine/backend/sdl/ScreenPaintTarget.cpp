#include "engine/backend/sdl/ScreenPaintTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/DrawList.h"

namespace engine {

ScreenPaintTarget::ScreenPaintTarget(DrawList& out, const Matrix4x4& m, float originX, float flipY, float scale,
                                     float renderScale)
    : out_(out), scale_(scale), renderScale_(renderScale) {
  // Only x and y of the local plane matter: overlay UI is flat, a tilted element foreshortens.
  ax_ = m.m[0][0] * scale;
  bx_ = m.m[1][0] * scale;
  cx_ = (m.m[3][0] - originX) * scale;
  ay_ = -m.m[0][1] * scale;
  by_ = -m.m[1][1] * scale;
  cy_ = (flipY - m.m[3][1]) * scale;
  float det = std::abs(ax_ * by_ - bx_ * ay_);
  pixelsPerUnit_ = std::sqrt(det) * renderScale;
  float eps = 1e-5f * (std::abs(ax_) + std::abs(by_) + 1e-12f);
  axisAligned_ = std::abs(bx_) <= eps && std::abs(ay_) <= eps;
}

void ScreenPaintTarget::Triangles(SDL_Texture* texture, const PaintVertex* v, size_t count) {
  scratch_.resize(count);
  for (size_t i = 0; i < count; ++i) scratch_[i] = {Map(v[i].pos), v[i].color, v[i].uv};
  out_.Triangles(texture, scratch_.data(), count);
}

bool ScreenPaintTarget::Rect(const engine::Rect& r, SDL_Color c) {
  if (!axisAligned_) return false;
  SDL_FPoint a = Map({r.x, r.y}), b = Map({r.x + r.width, r.y + r.height});
  SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  out_.FillRect(dst, c);
  return true;
}

bool ScreenPaintTarget::Blit(SDL_Texture* texture, const SDL_Rect& src, const engine::Rect& local, SDL_Color mod) {
  if (!axisAligned_ || ax_ <= 0 || by_ >= 0) return false;
  SDL_FPoint topLeft = Map({local.x, local.y + local.height});
  float w = local.width * ax_ * renderScale_, h = -local.height * by_ * renderScale_;
  if (std::abs(w - static_cast<float>(src.w)) > 0.5f || std::abs(h - static_cast<float>(src.h)) > 0.5f) return false;
  // Snap to whole output pixels and size so SDL's rounding lands on exactly src.w x src.h.
  float x = (std::round(topLeft.x * renderScale_) + 0.01f) / renderScale_;
  float y = (std::round(topLeft.y * renderScale_) + 0.01f) / renderScale_;
  SDL_FRect dst{x, y, (static_cast<float>(src.w) + 0.01f) / renderScale_,
                (static_cast<float>(src.h) + 0.01f) / renderScale_};
  out_.Copy(texture, src, dst, mod);
  return true;
}

}  // namespace engine
