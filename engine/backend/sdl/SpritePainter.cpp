/*
 * Turns a sprite description into painter calls, with one drawing routine chosen per kind. Draw
 * first offers pictured kinds to the paint target, which may supply a baked copy, and issues
 * shapes itself only when that is declined. Composite pictures are built from back to front, so
 * the order of their calls is part of the result. Sizes are fractions of the target rect and
 * colours meet the tint just before they reach the painter, so nothing is kept between calls.
 */
#include "engine/backend/sdl/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/backend/sdl/Painter.h"

namespace engine {

namespace {

// Channels multiply one by one: a white tint changes nothing, and a tint alpha of 0.5 turns an
// alpha of 0.35 into 0.175.
Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

SDL_Color Sdl(Color c, Color tint) { return Painter::ToSdl(Tinted(c, tint)); }

// Point at fractions (u, v) of the rect, v up.
Vector2 At(const Rect& r, float u, float v) { return {r.x + r.width * u, r.y + r.height * v}; }

// Takes two opposite corners as fractions, not a corner and a size: on a rect 100 wide, u from
// 0.20 to 0.44 starts 20 in and is 24 wide.
Rect Sub(const Rect& r, float u0, float v0, float u1, float v1) {
  return {r.x + r.width * u0, r.y + r.height * v0, r.width * (u1 - u0), r.height * (v1 - v0)};
}

// Moves every side by the same distance, hence twice that in each size; a negative value shrinks
// the rect.
Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

// A 300 x 100 rect at aspect 1.5 is too wide, so the height stays 100, the width becomes 150 and
// 75 is left free on either side.
Rect SpritePainter::Fit(const Rect& r, float aspect) {
  if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
  float w = r.width, h = r.height;
  if (w / h > aspect) {
    w = h * aspect;
  } else {
    h = w / aspect;
  }
  return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

float SpritePainter::Aspect(const Sprite& s) {
  switch (s.kind) {
    case SpriteKind::Circle:
    case SpriteKind::Ring:
    case SpriteKind::Coin:
    case SpriteKind::Icon:
    case SpriteKind::Star:
    case SpriteKind::Check:
      return 1;
    case SpriteKind::Finger:
      // About 1 / 1.28, the proportion by which Finger compares height with width.
      return 0.78f;
    case SpriteKind::Bill:
      return 2.2f;
    case SpriteKind::Flag:
      return 1.5f;
    default:
      // Zero makes Fit return its rect unchanged, so these kinds stretch freely.
      return 0;
  }
}

void SpritePainter::Draw(Painter& p, const Sprite& s, const Rect& r, Color tint) {
  // An alpha of 0.002 is about half a step of 255, so anything at or below it would hardly
  // register.
  if (r.width <= 0 || r.height <= 0 || tint.a <= 0.002f) return;
  bool pictured = s.kind != SpriteKind::None && s.kind != SpriteKind::Rounded && s.kind != SpriteKind::Gradient;
  // True means the target has dealt with the sprite; painting on would draw it twice.
  if (pictured && p.target().BakedSprite(s, r, tint)) return;
  SDL_Color c = Painter::ToSdl(tint);
  Vector2 centre = r.center();
  Vector2 radii{r.width * 0.5f, r.height * 0.5f};
  float side = std::min(r.width, r.height);
  switch (s.kind) {
    case SpriteKind::None:
      p.FillRect(r, c);
      break;
    case SpriteKind::Rounded: {
      if (s.border <= 0) {
        p.FillRoundedRect(r, s.radius, c);
        break;
      }
      Color bc = s.borderColor;
      // Only the alpha follows the tint: a recoloured panel keeps its border colour but fades
      // together with its border.
      bc.a *= tint.a;
      if (c.a == 255) {
        // An opaque fill can run under the whole border, which leaves no gap between the two.
        p.FillRoundedRect(r, s.radius, c);
      } else {
        // A see-through fill stops at the border rather than showing through it.
        Rect in{r.x + s.border, r.y + s.border, r.width - 2 * s.border, r.height - 2 * s.border};
        // The inner corner keeps the same centre as the outer: radius 10 with border 4 gives 6,
        // and a border wider than the radius gives a square corner.
        p.FillRoundedRect(in, std::max(0.0f, s.radius - s.border), c);
      }
      p.StrokeRoundedRect(r, s.radius, s.border, Painter::ToSdl(bc));
      break;
    }
    case SpriteKind::Circle:
      p.FillEllipse(centre, radii, c);
      break;
    case SpriteKind::Ring:
      p.Ring(centre, radii, s.border > 0 ? s.border : side * 0.12f, c);
      break;
    case SpriteKind::Finger:
      Finger(p, r, tint);
      break;
    case SpriteKind::Bill:
      Bill(p, s, r, tint);
      break;
    case SpriteKind::Coin:
      Coin(p, r, tint);
      break;
    case SpriteKind::Flag:
      Flag(p, s.variant, r, tint);
      break;
    case SpriteKind::Icon:
      Icon(p, s.variant, r, tint);
      break;
    case SpriteKind::Gradient: {
      Color bottom = s.color2;
      // The bottom colour takes only the tint's alpha, since the tint's own colour is already the
      // top of the gradient.
      bottom.a *= tint.a;
      p.FillGradient(r, c, Painter::ToSdl(bottom));
      break;
    }
    case SpriteKind::Star:
      Star(p, centre, radii, 5, 0.45f, tint);
      break;
    case SpriteKind::Triangle:
      p.FillPolygon({At(r, 0, 0), At(r, 1, 0), At(r, 0.5f, 1)}, c);
      break;
    case SpriteKind::Check: {
      Rect q = Fit(r, 1);
      p.Stroke({At(q, 0.16f, 0.52f), At(q, 0.40f, 0.27f), At(q, 0.85f, 0.76f)}, side * 0.15f, c, false, true);
      break;
    }
  }
}

void SpritePainter::Star(Painter& p, Vector2 centre, Vector2 radii, int points, float innerRatio, Color c) {
  std::vector<Vector2> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Corners are 180 / points degrees apart, starting straight up: five points give ten corners
    // 36 degrees apart, with even ones on the full radius and odd ones pulled in by innerRatio.
    float a = (90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kDeg2Rad;
    float k = i % 2 == 0 ? 1.0f : innerRatio;
    pts.push_back(centre + Vector2{std::cos(a) * radii.x * k, std::sin(a) * radii.y * k});
  }
  // A star is concave, but each corner can be seen from its centre, so the centre is passed along
  // for the fill.
  p.FillPolygon(pts, centre, Painter::ToSdl(c));
}

void SpritePainter::Finger(Painter& p, const Rect& outer, Color tint) {
  const Color dark = Color::Hex(0x1B2238);
  const Color skin = Color::white();
  float s = std::min(outer.width, outer.height / 1.28f);
  float line = std::max(s * 0.055f, 1.0f);
  Rect r = Grow(outer, -line);  // the outline stays inside the rect
  struct Part {
    Rect rect;
    float radius;
  };
  // The index finger up, three folded fingers stepping down beside it, the palm below.
  const Part parts[] = {
      {Sub(r, 0.20f, 0.42f, 0.44f, 0.99f), r.width * 0.12f},  {Sub(r, 0.42f, 0.36f, 0.60f, 0.62f), r.width * 0.09f},
      {Sub(r, 0.58f, 0.33f, 0.75f, 0.58f), r.width * 0.085f}, {Sub(r, 0.73f, 0.30f, 0.88f, 0.53f), r.width * 0.075f},
      {Sub(r, 0.14f, 0.03f, 0.88f, 0.50f), r.width * 0.2f},
  };
  SDL_Color outline = Sdl(dark, tint), fill = Sdl(skin, tint);
  // Outline first, as every part grown by the line width; the white parts then cover the inside.
  for (const Part& part : parts) p.FillRoundedRect(Grow(part.rect, line), part.radius + line, outline);
  // A separate pass over all parts: filling each right after its outline would let the next part's
  // outline cut across white already laid down.
  for (const Part& part : parts) p.FillRoundedRect(part.rect, part.radius, fill);
  // Creases between the fingers.
  for (auto [u, v0, v1] :
       {std::tuple{0.43f, 0.45f, 0.58f}, std::tuple{0.59f, 0.40f, 0.55f}, std::tuple{0.74f, 0.37f, 0.50f}})
    p.Stroke({At(r, u, v0), At(r, u, v1)}, line * 0.7f, outline, false, true);
  // The thumb folded across the palm, outlined on its own so it reads in front.
  std::vector<Vector2> thumb{At(r, 0.13f, 0.40f), At(r, 0.46f, 0.27f)};
  float thumbWidth = r.width * 0.17f;
  // The same path twice, wide then narrow: with a thumb width of 17 and a line of 5, the dark
  // stroke is 27 wide and 5 shows on each side.
  p.Stroke(thumb, thumbWidth + 2 * line, outline, false, true);
  p.Stroke(thumb, thumbWidth, fill, false, true);
}

void SpritePainter::Bill(Painter& p, const Sprite& s, const Rect& r, Color tint) {
  float h = r.height;
  p.FillRoundedRect(r, h * 0.1f, Sdl(Color::Hex(0x2E8B57), tint));
  // Insets are measured in heights on both axes, so the margin is equal all round however wide the
  // bill is.
  Rect frame{r.x + h * 0.08f, r.y + h * 0.08f, r.width - h * 0.16f, h * 0.84f};
  p.StrokeRoundedRect(frame, h * 0.06f, std::max(h * 0.035f, 1.0f), Sdl(Color::Hex(0x9BE3B4), tint));
  Vector2 c = r.center();
  p.FillEllipse(c, {h * 0.3f, h * 0.3f}, Sdl(Color::Hex(0x4CC27A), tint));
  p.Ring(c, {h * 0.3f, h * 0.3f}, std::max(h * 0.03f, 1.0f), Sdl(Color::Hex(0x9BE3B4), tint));
  Painter::TextStyle st;
  st.bold = true;
  st.wrap = false;
  // Rounding could give 0 for a tiny bill, and TextCache::Get returns nothing for a size below 1.
  st.fontSize = std::max(1, static_cast<int>(std::lround(h * 0.42f)));
  st.color = Tinted(Color::Hex(0x145A32), tint);
  p.Text("$", {c.x - h * 0.3f, c.y - h * 0.3f, h * 0.6f, h * 0.6f}, st);
  if (!s.label.empty()) {
    st.fontSize = std::max(1, static_cast<int>(std::lround(h * 0.2f)));
    st.color = Tinted(Color::Hex(0xE8FFF0), tint);
    st.alignment = TextAnchor::UpperLeft;
    // One box serves both labels; only the alignment changes, putting the same text in opposite
    // corners.
    Rect inner{frame.x + h * 0.06f, frame.y + h * 0.03f, frame.width - h * 0.12f, frame.height - h * 0.06f};
    p.Text(s.label, inner, st);
    st.alignment = TextAnchor::LowerRight;
    p.Text(s.label, inner, st);
  }
}

void SpritePainter::Coin(Painter& p, const Rect& r, Color tint) {
  Vector2 c = r.center();
  Vector2 rad{r.width * 0.5f, r.height * 0.5f};
  float side = std::min(r.width, r.height);
  p.FillEllipse(c, rad, Sdl(Color::Hex(0xD99A2B), tint));
  p.FillEllipse(c, rad * 0.84f, Sdl(Color::Hex(0xF5B841), tint));
  p.Ring(c, rad * 0.74f, std::max(side * 0.025f, 1.0f), Sdl(Color::Hex(0xFFD978), tint));
  // The highlight sits up and to the left because y grows upwards here, and its low alpha lets the
  // gold beneath show.
  p.FillEllipse(c + Vector2{-rad.x * 0.3f, rad.y * 0.36f}, rad * 0.16f, Sdl(Color(1, 1, 1, 0.35f), tint));
  Painter::TextStyle st;
  st.bold = true;
  st.wrap = false;
  st.fontSize = std::max(1, static_cast<int>(std::lround(side * 0.5f)));
  st.color = Tinted(Color::Hex(0x9A6512), tint);
  p.Text("$", r, st);
}

}  // namespace engine
