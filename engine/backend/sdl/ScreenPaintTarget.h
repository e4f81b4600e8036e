#pragma once
// Paints through an affine map onto a render target: the screen for overlay canvases (local
// space = the element's rect, world space = screen pixels with the origin at the bottom left)
// or a canvas texture. Output is in render coordinates (y down), scaled by SDL's render scale.
#include "engine/backend/sdl/PaintTarget.h"

namespace engine {

class DrawList;
class ShapeCache;

class ScreenPaintTarget : public PaintTarget {
 public:
  // `localToSpace`: local -> a y-up space; space (x, y) lands at ((x - originX) * scale,
  // (flipY - y) * scale) render units; `renderScale` is SDL's scale of those units to pixels.
  // `shapes` (optional) serves the cached fast paths for rounded rects and sprites.
  ScreenPaintTarget(DrawList& out, const Matrix4x4& localToSpace, float originX, float flipY, float scale,
                    float renderScale, ShapeCache* shapes = nullptr);

  void Triangles(SDL_Texture* texture, const PaintVertex* v, size_t count) override;
  bool FillsRects() const override { return axisAligned_; }
  bool Rect(const engine::Rect& r, SDL_Color c) override;
  bool Blit(SDL_Texture* texture, const SDL_Rect& src, const engine::Rect& local, SDL_Color mod) override;
  bool RoundedRect(const engine::Rect& r, float radius, float border, SDL_Color c) override;
  bool BakedSprite(const Sprite& s, const engine::Rect& r, Color tint) override;
  float PixelsPerUnit() const override { return pixelsPerUnit_; }
  float RasterScale() const override { return scale_ * renderScale_; }

  SDL_FPoint Map(Vector2 p) const { return {ax_ * p.x + bx_ * p.y + cx_, ay_ * p.x + by_ * p.y + cy_}; }
  bool axisAligned() const { return axisAligned_; }

 private:
  // Output pixel edges of a local rect (rounded), when the mapping keeps rects upright.
  bool PixelRect(const engine::Rect& r, int& x0, int& y0, int& x1, int& y1) const;
  void PixelFill(int x0, int y0, int x1, int y1, SDL_Color c);
  void PixelCopy(SDL_Texture* t, const SDL_Rect& src, int x, int y, SDL_Color mod);

  DrawList& out_;
  ShapeCache* shapes_;
  float ax_, bx_, cx_, ay_, by_, cy_;
  float scale_, renderScale_, pixelsPerUnit_;
  bool axisAligned_;
};

}  // namespace engine
