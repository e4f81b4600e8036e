#include "engine/backend/sdl/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DrawList::Triangles(SDL_Texture* texture, const SDL_Vertex* v, size_t count) {
  count -= count % 3;
  if (count == 0) return;
  bool blend = texture != nullptr;
  for (size_t i = 0; i < count && !blend; ++i) blend = v[i].color.a != 255;
  if (commands_.empty() || commands_.back().kind != Kind::Geometry || commands_.back().texture != texture ||
      commands_.back().blend != blend) {
    Command c{Kind::Geometry};
    c.texture = texture;
    c.blend = blend;
    c.first = static_cast<int>(vertices_.size());
    commands_.push_back(c);
  }
  vertices_.insert(vertices_.end(), v, v + count);
  commands_.back().count += static_cast<int>(count);
}

void DrawList::FillRect(const SDL_FRect& r, SDL_Color c) {
  if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
  Command cmd{Kind::Rect};
  cmd.dst = r;
  cmd.color = c;
  cmd.blend = c.a != 255;
  commands_.push_back(cmd);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod) {
  if (!texture || src.w <= 0 || src.h <= 0) return;
  Command cmd{Kind::Copy};
  cmd.texture = texture;
  cmd.src = src;
  cmd.dst = dst;
  cmd.color = mod;
  commands_.push_back(cmd);
}

void DrawList::Flush() {
  // Indexed, with no index shared between triangles: SDL's software renderer otherwise reads two
  // triangles that share two corners as a rectangle, and misjudges some that are not (a fan at
  // 45 degrees fills whole quadrants).
  size_t longest = 0;
  for (const Command& c : commands_)
    if (c.kind == Kind::Geometry) longest = std::max(longest, static_cast<size_t>(c.count));
  if (indices_.size() < longest) {
    size_t from = indices_.size();
    indices_.resize(longest);
    for (size_t i = from; i < longest; ++i) indices_[i] = static_cast<int>(i);
  }
  SDL_BlendMode current = SDL_BLENDMODE_INVALID;
  auto blendMode = [&](bool blend) {
    SDL_BlendMode m = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (m != current) SDL_SetRenderDrawBlendMode(renderer_, m);
    current = m;
  };
  for (const Command& c : commands_) {
    switch (c.kind) {
      case Kind::Geometry:
        if (direct_ && !c.texture && !c.blend) {
          // What the renderer has queued must land first.
          SDL_RenderFlush(renderer_);
          if (FillDirect(c)) break;
        }
        if (!c.texture) blendMode(c.blend);
        SDL_RenderGeometry(renderer_, c.texture, vertices_.data() + c.first, c.count, indices_.data(), c.count);
        break;
      case Kind::Rect:
        blendMode(c.blend);
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(renderer_, &c.dst);
        break;
      case Kind::Copy:
        // Modulation is read when the copy is queued, so several tints of one texture can mix.
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dst);
        break;
    }
  }
  Clear();
}

namespace {

// Fills the pixels whose centres lie inside the triangle (top-left rule, as rasterisers do), so
// triangles that share an edge neither overlap nor leave a crack.
void FillTriangle(SDL_Surface* s, const SDL_Rect& clip, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, uint32_t pixel) {
  if (a.y > b.y) std::swap(a, b);
  if (b.y > c.y) std::swap(b, c);
  if (a.y > b.y) std::swap(a, b);
  if (c.y - a.y <= 0) return;
  int y0 = std::max(clip.y, static_cast<int>(std::ceil(a.y - 0.5f)));
  int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(c.y - 0.5f)));
  auto xAt = [](SDL_FPoint p, SDL_FPoint q, float y) { return p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y); };
  for (int y = y0; y < y1; ++y) {
    float yc = static_cast<float>(y) + 0.5f;
    float xl = xAt(a, c, yc);
    float xr = yc < b.y ? (b.y > a.y ? xAt(a, b, yc) : b.x) : (c.y > b.y ? xAt(b, c, yc) : b.x);
    if (xl > xr) std::swap(xl, xr);
    int x0 = std::max(clip.x, static_cast<int>(std::ceil(xl - 0.5f)));
    int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(xr - 0.5f)));
    if (x1 <= x0) continue;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    std::fill(row + x0, row + x1, pixel);
  }
}

bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

bool DrawList::FillDirect(const Command& c) {
  if (direct_->format->BytesPerPixel != 4) return false;
  const SDL_Vertex* v = vertices_.data() + c.first;
  for (int i = 0; i + 2 < c.count; i += 3)
    if (!SameColour(v[i].color, v[i + 1].color) || !SameColour(v[i].color, v[i + 2].color)) return false;
  // Render coordinates to surface pixels, as the renderer maps them (logical size and scale).
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect vp{};
  SDL_RenderGetViewport(renderer_, &vp);
  auto map = [&](SDL_FPoint p) {
    return SDL_FPoint{(p.x + static_cast<float>(vp.x)) * sx, (p.y + static_cast<float>(vp.y)) * sy};
  };
  // Only the viewport is drawn on, as the renderer clips: the letterbox bars stay clear.
  SDL_Rect clip{static_cast<int>(std::lround(static_cast<float>(vp.x) * sx)),
                static_cast<int>(std::lround(static_cast<float>(vp.y) * sy)),
                static_cast<int>(std::lround(static_cast<float>(vp.w) * sx)),
                static_cast<int>(std::lround(static_cast<float>(vp.h) * sy))};
  SDL_Rect whole{0, 0, direct_->w, direct_->h};
  if (!SDL_IntersectRect(&clip, &whole, &clip)) return true;
  bool locked = SDL_MUSTLOCK(direct_) && SDL_LockSurface(direct_) == 0;
  for (int i = 0; i + 2 < c.count; i += 3) {
    SDL_Color col = v[i].color;
    FillTriangle(direct_, clip, map(v[i].position), map(v[i + 1].position), map(v[i + 2].position),
                 SDL_MapRGB(direct_->format, col.r, col.g, col.b));
  }
  if (locked) SDL_UnlockSurface(direct_);
  return true;
}

void DrawList::Clear() {
  vertices_.clear();
  commands_.clear();
}

}  // namespace engine
