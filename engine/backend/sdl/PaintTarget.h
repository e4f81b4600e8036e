#pragma once
// Where 2D painting goes. Painters work in a local plane (y up, units of the element's rect);
// a target maps that plane onto the screen, a texture or a quad in the world.
#include <SDL2/SDL.h>

#include <cstddef>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct PaintVertex {
  Vector2 pos;
  SDL_Color color{255, 255, 255, 255};
  SDL_FPoint uv{0, 0};
};

class PaintTarget {
 public:
  virtual ~PaintTarget() = default;
  // Triangles in the local plane; `texture` null for vertex colours only.
  virtual void Triangles(SDL_Texture* texture, const PaintVertex* v, size_t count) = 0;
  // Fast paths for an axis-aligned mapping. False: not possible here, paint triangles instead.
  virtual bool FillsRects() const { return false; }  // true: Rect always succeeds
  virtual bool Rect(const engine::Rect&, SDL_Color) { return false; }
  // `src` pixels of `texture` onto `local`, only when that lands pixel for pixel.
  virtual bool Blit(SDL_Texture*, const SDL_Rect& /*src*/, const engine::Rect& /*local*/, SDL_Color /*mod*/) {
    return false;
  }
  // A rounded rect, filled (`border` 0) or its border of that width, from cached corner pieces.
  virtual bool RoundedRect(const engine::Rect&, float /*radius*/, float /*border*/, SDL_Color) { return false; }
  // A generated sprite from a cached picture of it.
  virtual bool BakedSprite(const Sprite&, const engine::Rect&, Color /*tint*/) { return false; }
  // Output pixels per local unit: sets anti-aliasing widths and curve detail.
  virtual float PixelsPerUnit() const = 0;
  // Output pixels per layout pixel for rasterising text (the element's own scale left out).
  virtual float RasterScale() const = 0;
};

}  // namespace engine
