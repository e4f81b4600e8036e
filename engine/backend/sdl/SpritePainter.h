#pragma once
// Draws the generated sprites (Sprite.h) into a rect with a Painter, tinted by a colour the way
// a sprite is tinted by its graphic's colour: every colour of the picture times the tint.
//
// Conventions: Rounded has `radius` and an optional `border` (drawn in borderColor); Ring is
// `border` thick (12 % of the size when 0); Gradient runs from the tint at the top to color2 at
// the bottom; Triangle points up; Finger points up; Flag variants 0 US, 1 EU, 2 UK, 3 JP, 4 CN,
// 5 DE, 6 FR, 7 IT, 8 RU, 9 CA (wrapping around); Icon variants follow IconKind.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Painter;

class SpritePainter {
 public:
  static constexpr int kFlagCount = 10;

  static void Draw(Painter& p, const Sprite& s, const Rect& r, Color tint);
  // Width over height of pictures with a shape of their own (for preserveAspect); 0 = any.
  static float Aspect(const Sprite& s);
  // The centred rect of aspect `aspect` that fits `r`.
  static Rect Fit(const Rect& r, float aspect);

 private:
  static void Finger(Painter& p, const Rect& r, Color tint);
  static void Bill(Painter& p, const Sprite& s, const Rect& r, Color tint);
  static void Coin(Painter& p, const Rect& r, Color tint);
  static void Flag(Painter& p, int variant, const Rect& r, Color tint);
  static void Icon(Painter& p, int variant, const Rect& r, Color tint);
  static void Star(Painter& p, Vector2 centre, Vector2 radii, int points, float innerRatio, Color c);
};

}  // namespace engine
