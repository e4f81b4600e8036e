#pragma once
// Flat 2D shapes and text in a target's local plane (y up): rectangles, rounded panels,
// ellipses, rings, strokes and gradients, their edges anti-aliased with a one-pixel fringe
// whose alpha falls to zero. Opaque interiors are painted separately from the fringe so they
// can be drawn without blending.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/PaintTarget.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class TextCache;
class TextMeasurer;

class Painter {
 public:
  struct TextStyle {
    int fontSize = 44;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    int bestFitMinSize = 28;
    float lineSpacing = 1;
    Color color = Color::white();  // alpha included
    bool outline = false;
    Color outlineColor = Color(0, 0, 0, 0.6f);
  };

  explicit Painter(PaintTarget& target, TextCache* text = nullptr, TextMeasurer* measurer = nullptr)
      : target_(&target), text_(text), measurer_(measurer) {}

  PaintTarget& target() const { return *target_; }
  void SetTarget(PaintTarget& t) { target_ = &t; }
  static SDL_Color ToSdl(Color c);

  void FillRect(const Rect& r, SDL_Color c);
  // Top colour to bottom colour.
  void FillGradient(const Rect& r, SDL_Color top, SDL_Color bottom);
  // A polygon every point of which sees `centre` (convex shapes, stars); either winding.
  void FillPolygon(const std::vector<Vector2>& outline, Vector2 centre, SDL_Color c);
  void FillPolygon(const std::vector<Vector2>& outline, SDL_Color c);
  void FillRoundedRect(const Rect& r, float radius, SDL_Color c);
  // A border of `width` just inside the rounded rect `r`.
  void StrokeRoundedRect(const Rect& r, float radius, float width, SDL_Color c);
  void FillEllipse(Vector2 centre, Vector2 radii, SDL_Color c);
  // An elliptic ring of `width` inside the ellipse.
  void Ring(Vector2 centre, Vector2 radii, float width, SDL_Color c);
  // A polyline of `width`, mitred at the joints.
  void Stroke(const std::vector<Vector2>& points, float width, SDL_Color c, bool closed = false,
              bool roundCaps = false);
  // Degrees counter-clockwise from +x.
  void Arc(Vector2 centre, float radius, float fromDeg, float toDeg, float width, SDL_Color c, bool roundCaps = false);
  // The region between two matching outlines (same point count), edges anti-aliased.
  void Band(const std::vector<Vector2>& a, const std::vector<Vector2>& b, bool closed, SDL_Color c);

  // Text laid out in `rect` (alignment, wrapping at the rect width, best fit); needs a TextCache.
  void Text(const std::string& text, const Rect& rect, const TextStyle& style);
  // The font size best fit settles on for `rect`.
  int BestFitSize(const std::string& text, const Rect& rect, const TextStyle& style) const;

  static std::vector<Vector2> RoundedRectOutline(const Rect& r, float radius, int segmentsPerCorner);
  static std::vector<Vector2> EllipseOutline(Vector2 centre, Vector2 radii, int segments);
  int CornerSegments(float radius) const;
  int EllipseSegments(Vector2 radii) const;
  // Half the anti-aliasing fringe, in local units.
  float HalfPixel() const;

 private:
  void Fan(Vector2 centre, const std::vector<Vector2>& ring, SDL_Color c);
  void FringeOut(const std::vector<Vector2>& inner, const std::vector<Vector2>& outer, SDL_Color c, bool closed);

  PaintTarget* target_;
  TextCache* text_;
  TextMeasurer* measurer_;
  std::vector<PaintVertex> tris_;
};

}  // namespace engine
