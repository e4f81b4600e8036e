#include "engine/backend/sdl/DrawList.h"

#include <algorithm>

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

void DrawList::Clear() {
  vertices_.clear();
  commands_.clear();
}

}  // namespace engine
