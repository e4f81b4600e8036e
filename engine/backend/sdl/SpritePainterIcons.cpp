// Icons and flags of SpritePainter: pictograms and country flags from simple primitives.
#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/ClipPaintTarget.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/SpritePainter.h"

namespace engine {

namespace {

// Internal to this file, like the function of the same name in SpritePainter.cpp, so the two
// definitions don't clash when linked.
Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

// A unit square (u, v in 0..1, v up) centred in a rect: icons keep their proportions.
struct Grid {
  // Lower left corner and side length, in the units of the target rect.
  float x, y, s;
  Vector2 operator()(float u, float v) const { return {x + u * s, y + v * s}; }
  // Arguments are two corners: with a side of 100, R(0.2, 0.1, 0.42, 0.52) is 22 wide and 42 high.
  Rect R(float u0, float v0, float u1, float v1) const {
    return {x + u0 * s, y + v0 * s, (u1 - u0) * s, (v1 - v0) * s};
  }
  // Scales a bare length such as a radius or line width, without the offset that a point gets.
  float L(float k) const { return k * s; }
};

}  // namespace

void SpritePainter::Icon(Painter& p, int variant, const Rect& r, Color tint) {
  float side = std::min(r.width, r.height);
  // The spare length is split evenly: a 200 x 100 rect gives a side of 100 starting 50 in from the
  // left.
  Grid g{r.x + (r.width - side) * 0.5f, r.y + (r.height - side) * 0.5f, side};
  SDL_Color c = Painter::ToSdl(tint);
  Painter::TextStyle text;
  text.bold = true;
  text.wrap = false;
  text.color = tint;
  // Everything is one colour, so the door can only be a hole: it is what the pieces leave free, u
  // 0.42 to 0.58 and v 0.1 to 0.36. The roof starts at 0.5 and the walls end at 0.52, so they
  // overlap.
  auto house = [&](float roofLeft, float roofRight, float roofTop) {
    p.FillPolygon({g(roofLeft, 0.5f), g(roofRight, 0.5f), g(0.5f, roofTop)}, c);
    // The body in pieces around the door, which stays open.
    p.FillRect(g.R(0.2f, 0.1f, 0.42f, 0.52f), c);
    p.FillRect(g.R(0.58f, 0.1f, 0.8f, 0.52f), c);
    p.FillRect(g.R(0.4f, 0.36f, 0.6f, 0.52f), c);  // overlapping its neighbours: no seam
  };
  switch (variant) {
    case kIconHome:
      house(0.08f, 0.92f, 0.9f);
      break;
    case kIconHouse:
      // Wider than the home, with a chimney and two windows, so the two never read alike. The
      // pieces overlap: rects that only touch leave a seam.
      p.FillRect(g.R(0.66f, 0.6f, 0.78f, 0.88f), c);
      p.FillPolygon({g(0.02f, 0.52f), g(0.98f, 0.52f), g(0.5f, 0.86f)}, c);
      p.FillRect(g.R(0.12f, 0.42f, 0.88f, 0.54f), c);  // over the windows
      p.FillRect(g.R(0.4f, 0.36f, 0.6f, 0.54f), c);    // over the door
      // The left half spans 0.12 to 0.42 and the right 0.58 to 0.88. With walls 0.08 wide, a sill
      // up to 0.28 and the beam from 0.42, each window is a hole 0.14 square.
      for (float u : {0.12f, 0.58f}) {                 // each half: walls either side, below its window
        p.FillRect(g.R(u, 0.1f, u + 0.3f, 0.28f), c);
        p.FillRect(g.R(u, 0.1f, u + 0.08f, 0.54f), c);
        p.FillRect(g.R(u + 0.22f, 0.1f, u + 0.3f, 0.54f), c);
      }
      break;
    case kIconCity:
      p.FillRect(g.R(0.06f, 0.08f, 0.32f, 0.52f), c);
      // Gaps of 0.05 separate the towers, which would otherwise merge into one block of a single
      // colour.
      p.FillRect(g.R(0.37f, 0.08f, 0.63f, 0.84f), c);
      p.FillRect(g.R(0.47f, 0.84f, 0.53f, 0.96f), c);
      p.FillRect(g.R(0.68f, 0.08f, 0.94f, 0.66f), c);
      break;
    case kIconPerson: {
      p.FillEllipse(g(0.5f, 0.72f), {g.L(0.19f), g.L(0.19f)}, c);
      // The shoulders: the upper half of an ellipse standing on the bottom edge, a gap below
      // the head.
      std::vector<Vector2> shoulders;
      // Seventeen points run from 180 degrees down to 0, left to right. Step 8 is 90 degrees, the
      // top at v 0.46, while the head ends at 0.53, which leaves a gap of 0.07.
      for (int i = 0; i <= 16; ++i) {
        const float a = (180.0f - 180.0f * static_cast<float>(i) / 16.0f) * kDeg2Rad;
        shoulders.push_back(g(0.5f + 0.38f * std::cos(a), 0.08f + 0.38f * std::sin(a)));
      }
      p.FillPolygon(shoulders, c);
      break;
    }
    case kIconShop:
      p.FillRoundedRect(g.R(0.16f, 0.08f, 0.84f, 0.64f), g.L(0.07f), c);
      // The handle is a half circle centred on the bag's top edge, so both its ends meet the body.
      p.Arc(g(0.5f, 0.64f), g.L(0.17f), 0, 180, g.L(0.08f), c);
      break;
    case kIconSettings: {
      p.Ring(g(0.5f, 0.5f), {g.L(0.3f), g.L(0.3f)}, g.L(0.13f), c);
      // Eight teeth, 45 degrees apart. Here d points outwards and n across, so each tooth is 0.15
      // wide at its root and 0.12 at its tip. It starts at 0.24, inside the ring's radius of 0.3,
      // so no gap opens between them.
      for (int k = 0; k < 8; ++k) {
        float a = static_cast<float>(k) * 45.0f * kDeg2Rad;
        Vector2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        Vector2 o = g(0.5f, 0.5f);
        float w = g.L(0.075f);
        p.FillPolygon({o + d * g.L(0.24f) - n * w, o + d * g.L(0.44f) - n * w * 0.8f, o + d * g.L(0.44f) + n * w * 0.8f,
                       o + d * g.L(0.24f) + n * w},
                      c);
      }
      break;
    }
    case kIconClose:
      p.Stroke({g(0.22f, 0.22f), g(0.78f, 0.78f)}, g.L(0.13f), c, false, true);
      p.Stroke({g(0.22f, 0.78f), g(0.78f, 0.22f)}, g.L(0.13f), c, false, true);
      break;
    case kIconPlay:
      // Set right of the middle, from 0.28 to 0.84, because a triangle's weight lies towards its
      // flat side: the centroid comes out near 0.47.
      p.FillPolygon({g(0.28f, 0.16f), g(0.84f, 0.5f), g(0.28f, 0.84f)}, c);
      break;
    case kIconCoin:
      p.Ring(g(0.5f, 0.5f), {g.L(0.44f), g.L(0.44f)}, g.L(0.08f), c);
      // The symbol is text, so its size is a whole number of at least 1, whereas the ring scales
      // continuously.
      text.fontSize = std::max(1, static_cast<int>(std::lround(side * 0.5f)));
      p.Text("$", g.R(0, 0, 1, 1), text);
      break;
    case kIconCar:
      p.FillRoundedRect(g.R(0.05f, 0.28f, 0.95f, 0.54f), g.L(0.08f), c);
      // The cabin starts at 0.52, below the body's top at 0.54, and the wheels reach up to 0.33,
      // above its underside at 0.28, so the parts join without a seam.
      p.FillPolygon({g(0.22f, 0.52f), g(0.78f, 0.52f), g(0.66f, 0.76f), g(0.34f, 0.76f)}, c);
      p.FillEllipse(g(0.27f, 0.22f), {g.L(0.11f), g.L(0.11f)}, c);
      p.FillEllipse(g(0.73f, 0.22f), {g.L(0.11f), g.L(0.11f)}, c);
      break;
    case kIconPlane:
      p.FillRoundedRect(g.R(0.44f, 0.06f, 0.56f, 0.94f), g.L(0.06f), c);
      // Left and right wings are separate convex shapes; joined into one outline they would be
      // concave at the middle. Their common edge at u 0.5 lies within the fuselage, which covers
      // 0.44 to 0.56.
      p.FillPolygon({g(0.5f, 0.66f), g(0.5f, 0.46f), g(0.04f, 0.32f), g(0.04f, 0.42f)}, c);
      p.FillPolygon({g(0.5f, 0.66f), g(0.96f, 0.42f), g(0.96f, 0.32f), g(0.5f, 0.46f)}, c);
      p.FillPolygon({g(0.5f, 0.22f), g(0.5f, 0.1f), g(0.28f, 0.05f), g(0.28f, 0.12f)}, c);
      p.FillPolygon({g(0.5f, 0.22f), g(0.72f, 0.12f), g(0.72f, 0.05f), g(0.5f, 0.1f)}, c);
      break;
    case kIconBoat:
      p.FillPolygon({g(0.06f, 0.3f), g(0.94f, 0.3f), g(0.78f, 0.08f), g(0.22f, 0.08f)}, c);
      // The mast is 0.025 wide on each side of the middle and the sails begin 0.05 away, so a thin
      // gap keeps them apart.
      p.Stroke({g(0.5f, 0.3f), g(0.5f, 0.92f)}, g.L(0.05f), c);
      p.FillPolygon({g(0.55f, 0.36f), g(0.88f, 0.36f), g(0.55f, 0.9f)}, c);
      p.FillPolygon({g(0.45f, 0.36f), g(0.45f, 0.76f), g(0.2f, 0.36f)}, c);
      break;
    case kIconGift:
      // The ribbon is the space left open between the halves, u 0.45 to 0.55, and the gap from
      // 0.56 to 0.6 marks the lid.
      p.FillRect(g.R(0.14f, 0.08f, 0.45f, 0.56f), c);
      p.FillRect(g.R(0.55f, 0.08f, 0.86f, 0.56f), c);
      p.FillRect(g.R(0.08f, 0.6f, 0.45f, 0.74f), c);
      p.FillRect(g.R(0.55f, 0.6f, 0.92f, 0.74f), c);
      p.Ring(g(0.37f, 0.84f), {g.L(0.12f), g.L(0.08f)}, g.L(0.05f), c);
      p.Ring(g(0.63f, 0.84f), {g.L(0.12f), g.L(0.08f)}, g.L(0.05f), c);
      break;
    case kIconChart:
      p.FillRect(g.R(0.1f, 0.08f, 0.3f, 0.4f), c);
      p.FillRect(g.R(0.4f, 0.08f, 0.6f, 0.62f), c);
      p.FillRect(g.R(0.7f, 0.08f, 0.9f, 0.88f), c);
      break;
    case kIconLock: {
      p.FillRoundedRect(g.R(0.16f, 0.06f, 0.84f, 0.56f), g.L(0.08f), c);
      // One continuous path: up the left leg, over the half circle from 180 to 0 degrees, down the
      // right leg. Both ends stop at 0.5, inside the body whose top is at 0.56, so the shackle
      // looks attached.
      std::vector<Vector2> shackle{g(0.3f, 0.5f)};
      for (int i = 0; i <= 16; ++i) {
        float a = (180.0f - 180.0f * static_cast<float>(i) / 16.0f) * kDeg2Rad;
        shackle.push_back(g(0.5f, 0.68f) + Vector2{std::cos(a), std::sin(a)} * g.L(0.2f));
      }
      shackle.push_back(g(0.7f, 0.5f));
      p.Stroke(shackle, g.L(0.09f), c);
      break;
    }
    case kIconSound:
      // Ends at 0.28 while the cone starts at 0.26, an overlap that hides the join.
      p.FillRect(g.R(0.08f, 0.36f, 0.28f, 0.64f), c);
      p.FillPolygon({g(0.26f, 0.36f), g(0.5f, 0.14f), g(0.5f, 0.86f), g(0.26f, 0.64f)}, c);
      // Both waves share a centre and span 45 degrees either side of straight right, so they stay
      // parallel as the radius grows.
      p.Arc(g(0.5f, 0.5f), g.L(0.17f), -45, 45, g.L(0.07f), c, true);
      p.Arc(g(0.5f, 0.5f), g.L(0.32f), -45, 45, g.L(0.07f), c, true);
      break;
    case kIconVibrate:
      p.StrokeRoundedRect(g.R(0.32f, 0.1f, 0.68f, 0.9f), g.L(0.07f), g.L(0.07f), c);
      // Bars shrink outwards, 0.36 tall and then 0.2, and the right pair mirrors the left about u
      // 0.5.
      p.Stroke({g(0.18f, 0.32f), g(0.18f, 0.68f)}, g.L(0.06f), c, false, true);
      p.Stroke({g(0.06f, 0.4f), g(0.06f, 0.6f)}, g.L(0.06f), c, false, true);
      p.Stroke({g(0.82f, 0.32f), g(0.82f, 0.68f)}, g.L(0.06f), c, false, true);
      p.Stroke({g(0.94f, 0.4f), g(0.94f, 0.6f)}, g.L(0.06f), c, false, true);
      break;
    case kIconStar:
      // Takes the tint rather than c, since Star does its own conversion.
      Star(p, g(0.5f, 0.52f), {g.L(0.46f), g.L(0.46f)}, 5, 0.45f, tint);
      break;
    case kIconBitcoin:
      p.Ring(g(0.5f, 0.5f), {g.L(0.45f), g.L(0.45f)}, g.L(0.07f), c);
      // Each pass draws one upper and one lower stub at the same u, lining up above and below the
      // letter.
      for (float u : {0.45f, 0.55f}) {
        p.Stroke({g(u, 0.7f), g(u, 0.8f)}, g.L(0.05f), c);
        p.Stroke({g(u, 0.2f), g(u, 0.3f)}, g.L(0.05f), c);
      }
      text.fontSize = std::max(1, static_cast<int>(std::lround(side * 0.46f)));
      p.Text("B", g.R(0, 0, 1, 1), text);
      break;
    case kIconArrowUp:
      p.FillPolygon({g(0.14f, 0.5f), g(0.86f, 0.5f), g(0.5f, 0.9f)}, c);
      // The shaft runs 0.02 into the head, whose base is at 0.5; the down arrow does the same from
      // the other side.
      p.FillRect(g.R(0.38f, 0.1f, 0.62f, 0.52f), c);
      break;
    case kIconArrowDown:
      p.FillPolygon({g(0.14f, 0.5f), g(0.5f, 0.1f), g(0.86f, 0.5f)}, c);
      p.FillRect(g.R(0.38f, 0.48f, 0.62f, 0.9f), c);
      break;
    case kIconAd:
      p.StrokeRoundedRect(g.R(0.04f, 0.22f, 0.96f, 0.78f), g.L(0.1f), g.L(0.07f), c);
      text.fontSize = std::max(1, static_cast<int>(std::lround(side * 0.32f)));
      p.Text("AD", g.R(0, 0.2f, 1, 0.8f), text);
      break;
    default:
      // An unknown icon shows as a plain dot rather than nothing.
      p.FillEllipse(g(0.5f, 0.5f), {g.L(0.3f), g.L(0.3f)}, c);
      break;
  }
}

void SpritePainter::Flag(Painter& p, int variant, const Rect& r, Color tint) {
  // Each flag colour passes through here or through Tinted, so a flag fades and darkens as one
  // picture.
  auto col = [&](uint32_t hex) { return Painter::ToSdl(Tinted(Color::Hex(hex), tint)); };
  auto band = [&](float v0, float v1, uint32_t hex) {  // horizontal, v from the bottom
    p.FillRect({r.x, r.y + r.height * v0, r.width, r.height * (v1 - v0)}, col(hex));
  };
  auto column = [&](float u0, float u1, uint32_t hex) {
    p.FillRect({r.x + r.width * u0, r.y, r.width * (u1 - u0), r.height}, col(hex));
  };
  auto at = [&](float u, float v) { return Vector2{r.x + r.width * u, r.y + r.height * v}; };
  float h = r.height;
  // In C++ the remainder keeps the sign of the variant, so 10 is added before the second one: -1
  // becomes 9, and 10 becomes 0.
  int v = ((variant % kFlagCount) + kFlagCount) % kFlagCount;
  switch (v) {
    case 0: {  // US
      // Stripes count from the bottom; with thirteen of them, even numbers are red, which puts red
      // at both edges.
      for (int i = 0; i < 13; ++i)
        band(static_cast<float>(i) / 13.0f, static_cast<float>(i + 1) / 13.0f, i % 2 ? 0xFFFFFF : 0xB22234);
      // Covers the top seven stripes: at a height of 130 it starts at 60 and is 70 high, exactly
      // on a stripe boundary.
      Rect canton{r.x, r.y + h * 6.0f / 13.0f, r.width * 0.4f, h * 7.0f / 13.0f};
      p.FillRect(canton, col(0x3C3B6E));
      for (int row = 0; row < 5; ++row)
        for (int k = 0; k < 6; ++k) {
          // Adding 0.5 puts each star in the middle of its cell of a 6 by 5 grid, so the outer
          // margins are half a cell.
          Vector2 c{canton.x + canton.width * (static_cast<float>(k) + 0.5f) / 6.0f,
                    canton.y + canton.height * (static_cast<float>(row) + 0.5f) / 5.0f};
          float rad = canton.height * 0.07f;
          Star(p, c, {rad, rad}, 5, 0.45f, tint);
        }
      break;
    }
    case 1: {  // EU
      p.FillRect(r, col(0x003399));
      for (int k = 0; k < 12; ++k) {
        float a = static_cast<float>(k) * 30.0f * kDeg2Rad;
        // Radius and star size both come from the height, so the circle stays round in any rect:
        // at a height of 180 the stars lie 60 from the centre with a radius of 10.
        Vector2 c = r.center() + Vector2{std::cos(a), std::sin(a)} * (h / 3.0f);
        Star(p, c, {h / 18.0f, h / 18.0f}, 5, 0.45f, Tinted(Color::Hex(0xFFCC00), tint));
      }
      break;
    }
    case 2: {  // UK
      p.FillRect(r, col(0x012169));
      ClipPaintTarget clip(p.target());
      // The edges run counter-clockwise with y up, so the flag's inside is on the left of all
      // four; reversing one would keep the wrong side.
      clip.KeepLeftOf({r.x, r.y}, {r.x + r.width, r.y});
      clip.KeepLeftOf({r.x + r.width, r.y}, {r.x + r.width, r.y + h});
      clip.KeepLeftOf({r.x + r.width, r.y + h}, {r.x, r.y + h});
      clip.KeepLeftOf({r.x, r.y + h}, {r.x, r.y});
      // Fetched before SetTarget, because afterwards target() would give the clip itself.
      PaintTarget& outer = p.target();
      p.SetTarget(clip);
      // Strokes this thick overrun the corners, hence the clip. Both white diagonals come before
      // the red ones, or the second white would cut the first red.
      p.Stroke({at(0, 0), at(1, 1)}, h * 0.2f, col(0xFFFFFF));
      p.Stroke({at(0, 1), at(1, 0)}, h * 0.2f, col(0xFFFFFF));
      p.Stroke({at(0, 0), at(1, 1)}, h * 0.07f, col(0xC8102E));
      p.Stroke({at(0, 1), at(1, 0)}, h * 0.07f, col(0xC8102E));
      // The clip is local to this case, so the painter must get its former target back before the
      // scope ends.
      p.SetTarget(outer);
      // White goes under red: at a height of 300 the arms are 100 and 60 wide. The upright uses
      // the height too, so both arms are equally thick.
      band(1.0f / 3.0f, 2.0f / 3.0f, 0xFFFFFF);
      p.FillRect({r.center().x - h / 6.0f, r.y, h / 3.0f, h}, col(0xFFFFFF));
      band(0.4f, 0.6f, 0xC8102E);
      p.FillRect({r.center().x - h * 0.1f, r.y, h * 0.2f, h}, col(0xC8102E));
      break;
    }
    case 3:  // JP
      p.FillRect(r, col(0xFFFFFF));
      // Both radii use the height, so the disc stays round in a rect of another shape.
      p.FillEllipse(r.center(), {h * 0.3f, h * 0.3f}, col(0xBC002D));
      break;
    case 4: {  // CN
      p.FillRect(r, col(0xDE2910));
      Color gold = Tinted(Color::Hex(0xFFDE00), tint);
      float cell = h / 20.0f;
      // Positions are on a grid of 30 by 20 with rows counted down from the top: on a 300 x 200
      // flag, (5, 5) lands 50 from the left and 150 up, and the large star's radius is 30.
      auto fromTop = [&](float cx, float cy) { return Vector2{r.x + r.width * cx / 30.0f, r.y + h - cell * cy}; };
      Star(p, fromTop(5, 5), {cell * 3, cell * 3}, 5, 0.38f, gold);
      for (Vector2 s : {fromTop(10, 2), fromTop(12, 4), fromTop(12, 7), fromTop(10, 9)})
        Star(p, s, {cell, cell}, 5, 0.38f, gold);
      break;
    }
    case 5:  // DE
      // Bands are measured from the bottom, so the topmost colour has the highest range.
      band(2.0f / 3.0f, 1, 0x000000);
      band(1.0f / 3.0f, 2.0f / 3.0f, 0xDD0000);
      band(0, 1.0f / 3.0f, 0xFFCE00);
      break;
    case 6:  // FR
      column(0, 1.0f / 3.0f, 0x0055A4);
      column(1.0f / 3.0f, 2.0f / 3.0f, 0xFFFFFF);
      column(2.0f / 3.0f, 1, 0xEF4135);
      break;
    case 7:  // IT
      column(0, 1.0f / 3.0f, 0x009246);
      column(1.0f / 3.0f, 2.0f / 3.0f, 0xFFFFFF);
      column(2.0f / 3.0f, 1, 0xCE2B37);
      break;
    case 8:  // RU
      band(2.0f / 3.0f, 1, 0xFFFFFF);
      band(1.0f / 3.0f, 2.0f / 3.0f, 0x0039A6);
      band(0, 1.0f / 3.0f, 0xD52B1E);
      break;
    default:  // CA
      column(0, 0.25f, 0xD80621);
      column(0.25f, 0.75f, 0xFFFFFF);
      column(0.75f, 1, 0xD80621);
      // Eleven points with a shallow inner ratio of 0.55, kept within the middle half by a radius
      // taken from the height.
      Star(p, r.center(), {h * 0.3f, h * 0.3f}, 11, 0.55f, Tinted(Color::Hex(0xD80621), tint));
      break;
  }
}

}  // namespace engine
