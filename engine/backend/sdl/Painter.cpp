/*
 * Turns 2D shapes and text into triangles, or into the target's faster rectangle,
 * rounded-rectangle and blit calls when it accepts them. Filled outlines become a solid fan plus a
 * thin fringe fading to transparent, which provides the anti-aliasing; strokes, rings and borders
 * become a band between two paired point lists with a fringe on both sides. Sizes in pixels come
 * from the target's scale, so detail and fringe width follow the output. Triangles are gathered in
 * one shared scratch list, which must be handed to the target before the next helper clears it.
 */
#include "engine/backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/TextCache.h"
#include "engine/render/TextMeasurer.h"

namespace engine {

namespace {

Vector2 Normalize(Vector2 v) {
  float m = v.Magnitude();
  // A vector of almost no length gives zero instead of a division blow-up; MitreOffsets tests for
  // that result.
  return m > 1e-12f ? v / m : Vector2{};
}

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

SDL_Color Faded(SDL_Color c, float f) {
  c.a = static_cast<Uint8>(std::lround(static_cast<float>(c.a) * std::clamp(f, 0.0f, 1.0f)));
  return c;
}

// The colour channels are kept, so a fringe fades in alpha alone and does not drift towards black.
SDL_Color Clear(SDL_Color c) {
  c.a = 0;
  return c;
}

// Drops points that repeat their predecessor (pill-shaped panels meet their arcs there).
std::vector<Vector2> Deduplicated(const std::vector<Vector2>& pts, float eps) {
  // Distance is measured from the last point kept, so a run of tiny steps collapses until it adds
  // up to more than eps. The end is also checked against the start, as the outline closes there.
  std::vector<Vector2> out;
  out.reserve(pts.size());
  for (Vector2 p : pts)
    if (out.empty() || Vector2::Distance(out.back(), p) > eps) out.push_back(p);
  while (out.size() > 1 && Vector2::Distance(out.back(), out.front()) <= eps) out.pop_back();
  return out;
}

// Shoelace sum: positive for counter-clockwise outlines with y up. The square (0,0), (1,0), (1,1),
// (0,1) gives 1.
float SignedArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    Vector2 u = p[i], v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

// Outward mitre offsets of a closed outline: unit-normal sums, lengthened at corners (capped).
std::vector<Vector2> MitreOffsets(const std::vector<Vector2>& p, bool closed, float sign) {
  size_t n = p.size();
  std::vector<Vector2> out(n);
  auto edgeNormal = [&](size_t i) {  // edge i -> i+1
    Vector2 e = p[(i + 1) % n] - p[i];
    // (e.y, -e.x) points to the right of travel, which is outward for a counter-clockwise outline;
    // sign = -1 turns it round for a clockwise one.
    return Normalize(Vector2{e.y, -e.x}) * sign;
  };
  for (size_t i = 0; i < n; ++i) {
    bool first = i == 0, last = i + 1 == n;
    // The ends of an open path have one edge, so its normal serves for both sides.
    Vector2 nPrev = (!closed && first) ? edgeNormal(0) : edgeNormal((i + n - 1) % n);
    Vector2 nNext = (!closed && last) ? edgeNormal(n - 2) : edgeNormal(i);
    Vector2 m = Normalize(nPrev + nNext);
    // The sum vanishes when the path doubles straight back; the next edge's normal is used then.
    if (m.Magnitude() < 0.5f) m = nNext;
    // Dividing by the cosine of the half angle keeps the offset edges parallel to the originals.
    // At a right angle with normals (0,-1) and (1,0), the offset is (1,-1), of length 1.41. The
    // floor of 0.5 caps the length at 2, so sharp corners do not shoot out.
    float cosHalf = std::max(Dot(m, nNext), 0.5f);
    out[i] = m / cosHalf;
  }
  return out;
}

}  // namespace

SDL_Color Painter::ToSdl(Color c) {
  // Clamping first keeps the value within a byte; 0.5 becomes 128.
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Half an output pixel in local units: 0.25 at 2 pixels per unit. A scale near zero falls back to
// 0.5 rather than dividing by it.
float Painter::HalfPixel() const {
  float ppu = target_->PixelsPerUnit();
  return ppu > 1e-6f ? 0.5f / ppu : 0.5f;
}

int Painter::CornerSegments(float radius) const {
  float px = radius * target_->PixelsPerUnit();
  // About one segment per 4 pixels of the quarter arc: a 20-pixel radius gives 31.4 / 4, rounded
  // up to 8.
  return std::clamp(static_cast<int>(std::ceil(px * 1.5708f / 4.0f)), 2, 24);
}

int Painter::EllipseSegments(Vector2 radii) const {
  float px = std::max(radii.x, radii.y) * target_->PixelsPerUnit();
  // About one segment per 5 pixels of a circle with the larger radius: 50 pixels gives 62.8,
  // rounded up to 63.
  return std::clamp(static_cast<int>(std::ceil(px * 6.2832f / 5.0f)), 12, 160);
}

// Points run counter-clockwise from the bottom right corner. With a positive radius there are seg
// + 1 points per corner, both arc ends included, and FillRoundedRect relies on this layout for its
// indices. A radius of 0 gives just the four corners.
std::vector<Vector2> Painter::RoundedRectOutline(const Rect& r, float radius, int seg) {
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  std::vector<Vector2> out;
  if (radius <= 0) {
    return {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  }
  const Vector2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                              {r.x + r.width - radius, r.y + r.height - radius},
                              {r.x + radius, r.y + r.height - radius},
                              {r.x + radius, r.y + radius}};
  out.reserve(static_cast<size_t>(4 * (seg + 1)));
  for (int c = 0; c < 4; ++c) {
    // Corner c sweeps from -90 + 90c degrees through a quarter turn, so the centres above must
    // stay in this order.
    float a0 = (-90.0f + 90.0f * static_cast<float>(c)) * kDeg2Rad;
    for (int i = 0; i <= seg; ++i) {
      float a = a0 + 1.5707964f * static_cast<float>(i) / static_cast<float>(seg);
      out.push_back(centres[c] + Vector2{std::cos(a), std::sin(a)} * radius);
    }
  }
  return out;
}

std::vector<Vector2> Painter::EllipseOutline(Vector2 centre, Vector2 radii, int segments) {
  std::vector<Vector2> out(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    float a = 6.2831855f * static_cast<float>(i) / static_cast<float>(segments);
    out[static_cast<size_t>(i)] = centre + Vector2{std::cos(a) * radii.x, std::sin(a) * radii.y};
  }
  return out;
}

// The fan covers the shape correctly only if the centre sees the whole ring, as in convex
// outlines.
void Painter::Fan(Vector2 centre, const std::vector<Vector2>& ring, SDL_Color c) {
  tris_.clear();
  for (size_t i = 0, n = ring.size(); i < n; ++i) {
    tris_.push_back({centre, c, {}});
    tris_.push_back({ring[i], c, {}});
    tris_.push_back({ring[(i + 1) % n], c, {}});
  }
  target_->Triangles(nullptr, tris_.data(), tris_.size());
}

// Points are paired by index, so both lists need the same length. An open strip has one edge fewer
// than points.
void Painter::FringeOut(const std::vector<Vector2>& inner, const std::vector<Vector2>& outer, SDL_Color c,
                        bool closed) {
  tris_.clear();
  SDL_Color c0 = Clear(c);
  size_t n = inner.size();
  size_t edges = closed ? n : n - 1;
  for (size_t i = 0; i < edges; ++i) {
    size_t j = (i + 1) % n;
    PaintVertex a{inner[i], c, {}}, b{outer[i], c0, {}}, cc{outer[j], c0, {}}, d{inner[j], c, {}};
    tris_.insert(tris_.end(), {a, b, cc, a, cc, d});
  }
  target_->Triangles(nullptr, tris_.data(), tris_.size());
}

void Painter::FillRect(const Rect& r, SDL_Color c) {
  if (r.width <= 0 || r.height <= 0 || c.a == 0) return;
  // False means the target cannot fill this rectangle directly, so it is drawn as a polygon with
  // soft edges.
  if (target_->Rect(r, c)) return;
  FillPolygon({{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}, r.center(),
              c);
}

void Painter::FillGradient(const Rect& r, SDL_Color top, SDL_Color bottom) {
  if (r.width <= 0 || r.height <= 0 || (top.a == 0 && bottom.a == 0)) return;
  // Interpolated colours rasterise slowly in software; opaque bands look the same and fill fast.
  float px = r.height * target_->PixelsPerUnit();
  // Bands are about 3 pixels high: 90 pixels gives 30, while 300 would give 100 and is held to 96.
  int bands = std::clamp(static_cast<int>(px / 3.0f), 1, 96);
  // Bands overlap, and with translucent colours the overlap would blend twice and show as stripes.
  bool opaque = top.a == 255 && bottom.a == 255;
  if (opaque && target_->FillsRects()) {
    float step = r.height / static_cast<float>(bands);
    float overlap = 2 * HalfPixel();  // a pixel, against rounding seams
    for (int i = 0; i < bands; ++i) {
      float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(bands);  // 0 at the bottom
      auto mix = [t](Uint8 b, Uint8 a) {
        return static_cast<Uint8>(
            std::lround(static_cast<float>(b) + (static_cast<float>(a) - static_cast<float>(b)) * t));
      };
      SDL_Color c{mix(bottom.r, top.r), mix(bottom.g, top.g), mix(bottom.b, top.b), 255};
      float y0 = r.y + step * static_cast<float>(i);
      // Each band reaches a pixel into the next, which then paints over it; the minimum keeps the
      // last one from passing the top edge.
      float h = std::min(step + overlap, r.y + r.height - y0);
      target_->Rect({r.x, y0, r.width, h}, c);
    }
    return;
  }
  // With y up, r.y is the bottom edge, so the bottom colour goes there.
  PaintVertex a{{r.x, r.y}, bottom, {}}, b{{r.x + r.width, r.y}, bottom, {}};
  PaintVertex cc{{r.x + r.width, r.y + r.height}, top, {}}, d{{r.x, r.y + r.height}, top, {}};
  PaintVertex v[6] = {a, b, cc, a, cc, d};
  target_->Triangles(nullptr, v, 6);
}

void Painter::FillPolygon(const std::vector<Vector2>& outline, SDL_Color c) {
  if (outline.size() < 3) return;
  Vector2 centre{};
  for (Vector2 p : outline) centre += p;
  // The average of the points serves as the fan centre, which lies inside a convex outline.
  FillPolygon(outline, centre / static_cast<float>(outline.size()), c);
}

void Painter::FillPolygon(const std::vector<Vector2>& rawOutline, Vector2 centre, SDL_Color c) {
  if (c.a == 0) return;
  float h = HalfPixel();
  // Points closer than a twentieth of half a pixel are merged, since an edge of almost no length
  // has no usable normal.
  std::vector<Vector2> outline = Deduplicated(rawOutline, h * 0.05f);
  if (outline.size() < 3) return;
  float area = SignedArea(outline);
  // Without area the outline has no inside, so there is no telling which way the fringe should
  // face.
  if (std::abs(area) < 1e-9f) return;
  // Keep the fringe inside small shapes: at most a quarter of their extent.
  Vector2 lo = outline[0], hi = outline[0];
  for (Vector2 p : outline) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // For a shape 1 unit high at 1 pixel per unit, h drops from 0.5 to 0.25, so the inner ring keeps
  // half the height instead of collapsing.
  h = std::min(h, 0.25f * std::min(hi.x - lo.x, hi.y - lo.y));
  auto off = MitreOffsets(outline, true, area > 0 ? 1.0f : -1.0f);
  std::vector<Vector2> inner(outline.size()), outer(outline.size());
  for (size_t i = 0; i < outline.size(); ++i) {
    // The fringe straddles the true outline: solid up to h inside it, fading to nothing h outside.
    inner[i] = outline[i] - off[i] * h;
    outer[i] = outline[i] + off[i] * h;
  }
  Fan(centre, inner, c);
  FringeOut(inner, outer, c, true);
}

void Painter::FillRoundedRect(const Rect& r, float radius, SDL_Color c) {
  if (r.width <= 0 || r.height <= 0 || c.a == 0) return;
  if (target_->RoundedRect(r, radius, 0, c)) return;
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  float h = HalfPixel();
  // A corner no larger than half a pixel would not be visible, so a plain rectangle does.
  if (radius <= h) {
    FillRect(r, c);
    return;
  }
  int seg = CornerSegments(radius);
  std::vector<Vector2> outline = RoundedRectOutline(r, radius, seg);
  // Opaque and axis-aligned: the body as two rectangles (fast fills), fans for the corners.
  if (c.a == 255 && target_->FillsRects()) {
    // One pixel into the corners, so rounding never leaves a seam between rects and fans.
    float px = 2 * h;
    // The rectangles form a cross and may overlap because the colour is opaque. For 100 x 40 with
    // radius 10 and a 1-unit pixel, the upright one starts at x + 9 and is 82 wide, and the flat
    // one starts at y + 9 and is 22 high.
    target_->Rect({r.x + radius - px, r.y, r.width - 2 * (radius - px), r.height}, c);
    target_->Rect({r.x, r.y + radius - px, r.width, r.height - 2 * (radius - px)}, c);
    std::vector<Vector2> inner = outline, outer = outline;
    auto off = MitreOffsets(Deduplicated(outline, 0), true, 1.0f);
    // Offsets match the outline by index only if no repeated point was dropped. Otherwise inner
    // and outer both stay on the outline, and the fringe has no width.
    if (off.size() == outline.size()) {
      for (size_t i = 0; i < outline.size(); ++i) {
        inner[i] = outline[i] - off[i] * h;
        outer[i] = outline[i] + off[i] * h;
      }
    }
    const Vector2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                                {r.x + r.width - radius, r.y + r.height - radius},
                                {r.x + radius, r.y + r.height - radius},
                                {r.x + radius, r.y + radius}};
    tris_.clear();
    size_t per = static_cast<size_t>(seg + 1);
    for (size_t k = 0; k < 4; ++k)
      for (size_t i = 0; i < per - 1; ++i) {
        tris_.push_back({centres[k], c, {}});
        tris_.push_back({inner[k * per + i], c, {}});
        tris_.push_back({inner[k * per + i + 1], c, {}});
      }
    target_->Triangles(nullptr, tris_.data(), tris_.size());
    FringeOut(inner, outer, c, true);
    return;
  }
  FillPolygon(outline, r.center(), c);
}

void Painter::StrokeRoundedRect(const Rect& r, float radius, float width, SDL_Color c) {
  if (width <= 0 || c.a == 0) return;
  if (target_->RoundedRect(r, radius, width, c)) return;
  // The border grows inward from r, so more than half the shorter side would turn the inner
  // rectangle inside out.
  width = std::min(width, std::min(r.width, r.height) * 0.5f);
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  int seg = CornerSegments(std::max(radius, 1.0f));
  Rect in{r.x + width, r.y + width, r.width - 2 * width, r.height - 2 * width};
  // The tiny minimum radius keeps the arc layout of 4 * (seg + 1) points; a radius of 0 would
  // return four corners, and Band pairs its points by index.
  auto outer = RoundedRectOutline(r, std::max(radius, 1e-4f), seg);
  // Taking the width off the radius keeps both arcs around the same centres: radius 8 and width 2
  // give an inner radius of 6.
  auto inner = RoundedRectOutline(in, std::max(radius - width, 1e-4f), seg);
  Band(outer, inner, true, c);
}

void Painter::FillEllipse(Vector2 centre, Vector2 radii, SDL_Color c) {
  if (radii.x <= 0 || radii.y <= 0 || c.a == 0) return;
  FillPolygon(EllipseOutline(centre, radii, EllipseSegments(radii)), centre, c);
}

void Painter::Ring(Vector2 centre, Vector2 radii, float width, SDL_Color c) {
  if (radii.x <= 0 || radii.y <= 0 || width <= 0 || c.a == 0) return;
  // The ring also grows inward, and this limit stops the inner radii from going negative.
  width = std::min(width, std::min(radii.x, radii.y));
  int n = EllipseSegments(radii);
  Band(EllipseOutline(centre, radii, n), EllipseOutline(centre, {radii.x - width, radii.y - width}, n), true, c);
}

void Painter::Stroke(const std::vector<Vector2>& rawPoints, float width, SDL_Color c, bool closed, bool roundCaps) {
  if (width <= 0 || c.a == 0) return;
  std::vector<Vector2> pts = Deduplicated(rawPoints, 1e-5f);
  if (pts.size() < 2) return;
  // With sign 1 the offsets point to the right of travel, whichever way the path turns. Half the
  // width goes to either side.
  auto off = MitreOffsets(pts, closed, 1.0f);
  std::vector<Vector2> left(pts.size()), right(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    left[i] = pts[i] - off[i] * (width * 0.5f);
    right[i] = pts[i] + off[i] * (width * 0.5f);
  }
  Band(left, right, closed, c);
  if (roundCaps && !closed) {
    FillEllipse(pts.front(), {width * 0.5f, width * 0.5f}, c);
    FillEllipse(pts.back(), {width * 0.5f, width * 0.5f}, c);
  }
}

void Painter::Arc(Vector2 centre, float radius, float fromDeg, float toDeg, float width, SDL_Color c, bool roundCaps) {
  float sweep = std::abs(toDeg - fromDeg);
  int n =
      std::max(2, static_cast<int>(std::ceil(static_cast<float>(EllipseSegments({radius, radius})) * sweep / 360.0f)));
  std::vector<Vector2> pts;
  for (int i = 0; i <= n; ++i) {
    // Angles run counter-clockwise from +x; when toDeg is below fromDeg the points simply run the
    // other way.
    float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(n)) * kDeg2Rad;
    pts.push_back(centre + Vector2{std::cos(a), std::sin(a)} * radius);
  }
  Stroke(pts, width, c, false, roundCaps);
}

// Fills the strip between two lines whose points are matched by index, ignoring surplus points of
// the longer one. Each pair is handled across its own width, so a band may be solid at one place
// and thinner than a pixel at another.
void Painter::Band(const std::vector<Vector2>& a, const std::vector<Vector2>& b, bool closed, SDL_Color c) {
  size_t n = std::min(a.size(), b.size());
  if (n < 2 || c.a == 0) return;
  float h = HalfPixel();
  std::vector<Vector2> a0(n), a1(n), b0(n), b1(n);  // core edges and fringe edges
  std::vector<SDL_Color> col(n);
  for (size_t i = 0; i < n; ++i) {
    Vector2 d = a[i] - b[i];
    float t = d.Magnitude();
    // u points from b towards a; coinciding points leave it zero, and their faded colour then has
    // alpha 0.
    Vector2 u = t > 1e-9f ? d / t : Vector2{};
    if (t < 2 * h) {
      // Thinner than a pixel: a faint pixel-wide line instead of a vanishing one.
      Vector2 mid = (a[i] + b[i]) * 0.5f;
      a0[i] = b0[i] = mid;
      a1[i] = mid + u * h;
      b1[i] = mid - u * h;
      // At 1 pixel per unit, a band 0.25 wide gets a quarter of the alpha along its middle and
      // fades out half a unit to either side.
      col[i] = Faded(c, t / (2 * h));
    } else {
      // A band 4 wide at 1 pixel per unit has a solid core of 3, with a fringe 1 wide centred on
      // each edge.
      a0[i] = a[i] - u * h;
      a1[i] = a[i] + u * h;
      b0[i] = b[i] + u * h;
      b1[i] = b[i] - u * h;
      col[i] = c;
    }
  }
  size_t edges = closed ? n : n - 1;
  tris_.clear();
  for (size_t i = 0; i < edges; ++i) {
    size_t j = (i + 1) % n;
    PaintVertex p{a0[i], col[i], {}}, q{b0[i], col[i], {}}, r{b0[j], col[j], {}}, s{a0[j], col[j], {}};
    tris_.insert(tris_.end(), {p, q, r, p, r, s});
  }
  target_->Triangles(nullptr, tris_.data(), tris_.size());
  tris_.clear();
  for (size_t i = 0; i < edges; ++i) {
    size_t j = (i + 1) % n;
    // Both sides share the loop: the fringe of a and the fringe of b each run from the core colour
    // to transparent.
    for (auto [inner, outer] : {std::pair{&a0, &a1}, std::pair{&b0, &b1}}) {
      PaintVertex p{(*inner)[i], col[i], {}}, q{(*outer)[i], Clear(col[i]), {}};
      PaintVertex r{(*outer)[j], Clear(col[j]), {}}, s{(*inner)[j], col[j], {}};
      tris_.insert(tris_.end(), {p, q, r, p, r, s});
    }
  }
  target_->Triangles(nullptr, tris_.data(), tris_.size());
}

int Painter::BestFitSize(const std::string& text, const Rect& rect, const TextStyle& st) const {
  if (!measurer_) return st.fontSize;
  int lo = std::min(st.bestFitMinSize, st.fontSize), hi = st.fontSize;
  auto fits = [&](int size) {
    // A wrap width of 0 stands for text that is not wrapped.
    Vector2 s = measurer_->Measure(text, size, st.bold, st.wrap ? rect.width : 0);
    return s.x <= rect.width + 0.5f && s.y * st.lineSpacing <= rect.height + 0.5f;
  };
  if (fits(hi)) return hi;
  while (lo < hi) {
    // Binary search for the largest size that fits, assuming smaller sizes fit whenever a larger
    // one does. Rounding up makes lo = mid progress when the two are neighbours. From 10 to 20
    // with 16 the largest fit, it tries 15, 18, 16 and 17. The minimum is returned even if it does
    // not fit.
    int mid = (lo + hi + 1) / 2;
    if (fits(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

void Painter::Text(const std::string& text, const Rect& rect, const TextStyle& st) {
  if (!text_ || text.empty() || st.color.a <= 0.002f) return;
  int size = st.bestFit ? BestFitSize(text, rect, st) : st.fontSize;
  float raster = target_->RasterScale();
  // The text is rasterised at its output size: size 20 at scale 1.33 gives 27, so one raster pixel
  // is 20 / 27 units.
  int rasterSize = static_cast<int>(std::lround(static_cast<float>(size) * raster));
  // This also keeps a zero size out of the division below.
  if (rasterSize < 2) return;
  // Layout units per raster pixel, from the rounded raster size so glyphs land 1:1.
  float unit = static_cast<float>(size) / static_cast<float>(rasterSize);
  float wrap = st.wrap ? rect.width : 0;

  auto draw = [&](const TextCache::Drawable& d, float grow) {
    if (!d.entry || !d.texture) return;
    const TextCache::Entry& e = *d.entry;
    float skip = static_cast<float>(e.lineHeight) * st.lineSpacing;
    float blockH = skip * static_cast<float>(e.lines.size());
    // An anchor of 0 rests the block on the bottom of the rect, and 1 lines its top up with the
    // rect's top. A block taller than the rect makes the slack negative and spills over according
    // to the same anchor.
    float top = rect.y + blockH + (rect.height - blockH) * AnchorY(st.alignment);
    for (size_t i = 0; i < e.lines.size(); ++i) {
      const SDL_Rect& src = e.lineRects[i];
      // An empty line draws nothing but still takes up its height, because positions come from the
      // index i.
      if (src.w <= 0 || src.h <= 0) continue;
      float w = static_cast<float>(src.w) * unit, h = static_cast<float>(src.h) * unit;
      // The outlined picture is larger by grow on each side; taking that out of the alignment puts
      // its glyphs exactly under the plain ones. A 100-wide line centred in 200 starts at 50, and
      // its outline, with grow 2, at 48.
      float x = rect.x + (rect.width - (w - 2 * grow)) * AnchorX(st.alignment) - grow;
      float y = top - skip * static_cast<float>(i) + grow - h;
      Rect local{x, y, w, h};
      if (target_->Blit(d.texture, src, local, d.mod)) continue;
      float tw = static_cast<float>(e.width), th = static_cast<float>(e.height);
      // Texture rows run downwards while local y runs up, so v1, the lower row, goes to the bottom
      // vertices.
      float u0 = static_cast<float>(src.x) / tw, u1 = static_cast<float>(src.x + src.w) / tw;
      float v0 = static_cast<float>(src.y) / th, v1 = static_cast<float>(src.y + src.h) / th;
      PaintVertex a{{x, y}, d.mod, {u0, v1}}, b{{x + w, y}, d.mod, {u1, v1}};
      PaintVertex c{{x + w, y + h}, d.mod, {u1, v0}}, dd{{x, y + h}, d.mod, {u0, v0}};
      PaintVertex quad[6] = {a, b, c, a, c, dd};
      target_->Triangles(d.texture, quad, 6);
    }
  };
  if (st.outline) {
    // The outline is a sixteenth of the raster size, so 32 gives 2 pixels, with at least 1 for
    // small text.
    int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(rasterSize) / 16.0f)));
    Color oc = st.outlineColor;
    // The outline takes on the text's alpha, so both fade together.
    oc.a *= st.color.a;
    draw(text_->Get(text, size, st.bold, wrap, rasterSize, px, ToSdl(oc)), static_cast<float>(px) * unit);
  }
  // The fill comes last, so it covers the part of the outline that lies under the glyphs.
  draw(text_->Get(text, size, st.bold, wrap, rasterSize, 0, ToSdl(st.color)), 0);
}

}  // namespace engine
