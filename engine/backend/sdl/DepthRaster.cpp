#include "engine/backend/sdl/DepthRaster.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <type_traits>

#include "engine/backend/sdl/RasterPool.h"
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// A value that varies linearly over a triangle's screen plane: v(x, y) = at0 + dx (x - x0) + dy (y - y0).
struct Plane {
  float at0 = 0, dx = 0, dy = 0;
  float At(float x, float y, float x0, float y0) const { return at0 + dx * (x - x0) + dy * (y - y0); }
};

// Solves for the slope from two edges. With corners (0, 0), (4, 0), (0, 4) and values 0, 8, 4 the
// area term is 16, dx is 8 * 4 / 16 = 2 and dy is 4 * 4 / 16 = 1.
Plane MakePlane(const DepthRaster::Vertex& a, const DepthRaster::Vertex& b, const DepthRaster::Vertex& c, float va,
                float vb, float vc) {
  float e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
  float area = e1x * e2y - e2x * e1y;
  // A sliver with next to no area has no usable slope, so the first corner's value is taken for
  // all of it.
  if (std::abs(area) < 1e-12f) return {va, 0, 0};
  float d1 = vb - va, d2 = vc - va;
  return {va, (d1 * e2y - d2 * e1y) / area, (d2 * e1x - d1 * e2x) / area};
}

using Cols = DepthRaster::Cols;

// Calls span(y, xs, xe, x0, x1) for each row of pixels whose centres are inside the triangle:
// [xs, xe) is the span clipped to `clip`, as a whole frame fills it (its values are stepped from
// xs), and [x0, x1) the part of it inside `cols`, the pixels to write; never empty.
template <typename Span>
void ScanIn(DepthRaster::Vertex a, DepthRaster::Vertex b, DepthRaster::Vertex c, const SDL_Rect& clip, Cols cols,
            Span&& span) {
  if (a.y > b.y) std::swap(a, b);
  if (b.y > c.y) std::swap(b, c);
  if (a.y > b.y) std::swap(a, b);
  if (c.y - a.y <= 0) return;
  int y0 = std::max(clip.y, static_cast<int>(std::ceil(a.y - 0.5f)));
  int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(c.y - 0.5f)));
  auto xAt = [](const DepthRaster::Vertex& p, const DepthRaster::Vertex& q, float y) {
    return p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
  };
  for (int y = y0; y < y1; ++y) {
    float yc = static_cast<float>(y) + 0.5f;
    float xl = xAt(a, c, yc);
    float xr = yc < b.y ? (b.y > a.y ? xAt(a, b, yc) : b.x) : (c.y > b.y ? xAt(b, c, yc) : b.x);
    if (xl > xr) std::swap(xl, xr);
    int xs = std::max(clip.x, static_cast<int>(std::ceil(xl - 0.5f)));
    int xe = std::min(clip.x + clip.w, static_cast<int>(std::ceil(xr - 0.5f)));
    int x0 = std::max(xs, cols.x0), x1 = std::min(xe, cols.x1);
    if (x1 > x0) span(y, xs, xe, x0, x1);
  }
}

// Calls span(y, x0, x1) for each row of pixels whose centres are inside the triangle, clipped.
template <typename Span>
void Scan(DepthRaster::Vertex a, DepthRaster::Vertex b, DepthRaster::Vertex c, const SDL_Rect& clip, Span&& span) {
  ScanIn(a, b, c, clip, Cols{}, [&](int y, int, int, int x0, int x1) { span(y, x0, x1); });
}

// The bits set in a 16-bit mask, without the library call a popcount is on the baseline CPU.
inline unsigned Ones16(unsigned x) {
  x = x - ((x >> 1) & 0x5555u);
  x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
  x = (x + (x >> 4)) & 0x0F0Fu;
  return (x + (x >> 8)) & 0x1Fu;
}

// x / 255, rounded, for x in [0, 255 * 255].
inline int Div255(int x) {
  // Replaces a division by shifts: for 20000 it is 20128, then (20128 + 78) >> 8 = 78, and 20000 /
  // 255 is 78.4.
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Source over: `dst` (in the surface's layout) under a colour of alpha `a`.
inline uint32_t Over(uint32_t dst, int r, int g, int b, int a, int rs, int gs, int bs, uint32_t alpha) {
  // Rounds each channel: 200 at alpha 128 over 100 is (25600 + 12700) / 255, so 150. The weights
  // add up to 255, which keeps the sum in Div255's range. The alpha bits are set from the
  // argument, not blended.
  int ia = 255 - a;
  int dr = static_cast<int>((dst >> rs) & 0xFF), dg = static_cast<int>((dst >> gs) & 0xFF),
      db = static_cast<int>((dst >> bs) & 0xFF);
  return (static_cast<uint32_t>(Div255(r * a + dr * ia)) << rs) |
         (static_cast<uint32_t>(Div255(g * a + dg * ia)) << gs) |
         (static_cast<uint32_t>(Div255(b * a + db * ia)) << bs) | alpha;
}

}  // namespace

// Turns a stored key back into 1/z by undoing the bias and the shift. The bits dropped by the
// shift are gone, so the result is approximate; an untouched pixel gives 0. The position isn't
// checked and must lie inside the buffer.
float DepthRaster::DepthAt(int x, int y) const {
  int16_t d = depth_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
  if (d == kFar) return 0;
  int32_t bits = ((static_cast<int32_t>(d) + 32767) << kKeyShift) + kKeyBias;
  float invZ;
  std::memcpy(&invZ, &bits, sizeof invZ);
  return invZ;
}

void DepthRaster::Begin(SDL_Surface* surface, const SDL_Rect& clip) {
  surface_ = surface;
  limits_.clear();
  limited_ = false;
  SDL_Rect whole{0, 0, surface->w, surface->h};
  if (!SDL_IntersectRect(&clip, &whole, &clip_)) clip_ = {0, 0, 0, 0};
  if (w_ != surface->w || h_ != surface->h) {
    w_ = surface->w;
    h_ = surface->h;
    depth_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_), kFar);
  }
  const SDL_PixelFormat* f = surface->format;
  rShift_ = f->Rshift;
  gShift_ = f->Gshift;
  bShift_ = f->Bshift;
  aMask_ = f->Amask;
}

void DepthRaster::ReleaseBuffers() {
  ops_ = {};
  queued_ = {};
  rowSpans_ = {};
}

// Finish runs the whole queue, so operations queued earlier are carried out too, ahead of this
// clear.
void DepthRaster::ClearDepth() {
  QueueClearDepth();
  Finish();
}

void DepthRaster::ClearColour(const SDL_Rect& r, SDL_Color c) {
  QueueClearColour(r, c);
  Finish();
}

void DepthRaster::Fill(const Vertex& a, const Vertex& b, const Vertex& c, bool test, bool write, bool flat) {
  if (!surface_ || clip_.w <= 0) return;
  written_ += FillIn(clip_, a, b, c, test, write, flat, Cols{});
}

void DepthRaster::FillAll(const Vertex* v, size_t count, bool test, bool write) {
  QueueFill(v, count, test, write);
  Finish();
}

void DepthRaster::QueueClearDepth() {
  if (!surface_ || clip_.w <= 0) return;
  Op op;
  op.kind = OpKind::ClearDepth;
  op.rect = clip_;
  ops_.push_back(op);
  // The running area is an estimate of the work, from which Finish decides whether to use threads.
  queuedArea_ += static_cast<double>(clip_.w) * clip_.h;
}

void DepthRaster::QueueClearColour(const SDL_Rect& r, SDL_Color c) {
  // Clipped to the whole surface and not to clip_, unlike the other operations. The alpha of `c`
  // is ignored.
  SDL_Rect whole{0, 0, w_, h_}, area{};
  if (!surface_ || !SDL_IntersectRect(&r, &whole, &area)) return;
  Op op;
  op.kind = OpKind::ClearColour;
  op.rect = area;
  op.pixel = Pack(c.r, c.g, c.b);
  ops_.push_back(op);
  queuedArea_ += static_cast<double>(area.w) * area.h;
}

void DepthRaster::QueueRect(const SDL_Rect& r, SDL_Color c) {
  SDL_Rect area{};
  // A fully transparent rectangle changes nothing, so it isn't queued.
  if (!surface_ || c.a == 0 || !SDL_IntersectRect(&r, &clip_, &area)) return;
  Op op;
  op.kind = OpKind::Rect;
  op.rect = area;
  op.color = c;
  op.pixel = Pack(c.r, c.g, c.b);
  ops_.push_back(op);
  queuedArea_ += static_cast<double>(area.w) * area.h;
}

void DepthRaster::QueueFill(const Vertex* v, size_t count, bool test, bool write) {
  Queue(OpKind::Fill, v, count, test, write, nullptr);
}

// Depth is tested but not written, so a see-through triangle doesn't hide what is drawn behind it
// later.
void DepthRaster::QueueBlend(const Vertex* v, size_t count, bool test) {
  Queue(OpKind::Blend, v, count, test, false, nullptr);
}

// The operation keeps a copy of the Pixels descriptor, not of the texels, so the memory behind
// `data` must stay in place until Finish.
void DepthRaster::QueueTextured(const Vertex* v, size_t count, const Pixels& tex, bool test) {
  if (!tex.data || tex.w <= 0 || tex.h <= 0) return;
  Queue(OpKind::Textured, v, count, test, false, &tex);
}

void DepthRaster::Queue(OpKind kind, const Vertex* v, size_t count, bool test, bool write, const Pixels* tex) {
  count -= count % 3;
  if (!surface_ || clip_.w <= 0 || count == 0) return;
  Op op;
  op.kind = kind;
  op.test = test;
  op.write = write;
  op.first = queued_.size();
  op.count = count;
  if (tex) op.tex = *tex;
  queued_.insert(queued_.end(), v, v + count);
  for (size_t t = 0; t < count; t += 3) {
    // Half the bounding box: about what a triangle covers.
    const float x0 = std::min({v[t].x, v[t + 1].x, v[t + 2].x}), x1 = std::max({v[t].x, v[t + 1].x, v[t + 2].x});
    const float y0 = std::min({v[t].y, v[t + 1].y, v[t + 2].y}), y1 = std::max({v[t].y, v[t + 1].y, v[t + 2].y});
    float w = x1 - x0, h = y1 - y0;
    rowSpans_.push_back({y0, y1, x0, x1});
    queuedArea_ += 0.5 * std::min(w, static_cast<float>(clip_.w)) * std::min(h, static_cast<float>(clip_.h));
  }
  ops_.push_back(op);
}

size_t DepthRaster::RunOps(const SDL_Rect& area) {
  size_t n = 0;
  const int bandTop = area.y, bandBottom = area.y + area.h;
  // Triangles stay inside the clip; clears may reach the letterbox bars outside it.
  int ty0 = std::max(bandTop, clip_.y), ty1 = std::min(bandBottom, clip_.y + clip_.h);
  SDL_Rect band{clip_.x, ty0, clip_.w, std::max(ty1 - ty0, 0)};
  const Cols cols{area.x, area.x + area.w};
  float top = static_cast<float>(band.y), bottom = static_cast<float>(band.y + band.h);
  const float left = static_cast<float>(cols.x0) - 1, right = static_cast<float>(cols.x1) + 1;
  for (const Op& op : ops_) {
    switch (op.kind) {
      case OpKind::ClearDepth:
      case OpKind::ClearColour: {
        int y0 = std::max(op.rect.y, bandTop), y1 = std::min(op.rect.y + op.rect.h, bandBottom);
        int x0 = std::max(op.rect.x, cols.x0), x1 = std::min(op.rect.x + op.rect.w, cols.x1);
        if (x1 <= x0) break;
        for (int y = y0; y < y1; ++y) {
          if (op.kind == OpKind::ClearDepth) {
            std::fill(DepthRow(y) + x0, DepthRow(y) + x1, kFar);
          } else {
            std::fill(Row(y) + x0, Row(y) + x1, op.pixel);
          }
        }
        break;
      }
      case OpKind::Rect: {
        int y0 = std::max(op.rect.y, band.y), y1 = std::min(op.rect.y + op.rect.h, band.y + band.h);
        int x0 = std::max(op.rect.x, cols.x0), x1 = std::min(op.rect.x + op.rect.w, cols.x1);
        if (x1 <= x0) break;
        const int w = x1 - x0;
        if (op.color.a == 255) {
          for (int y = y0; y < y1; ++y) std::fill_n(Row(y) + x0, w, op.pixel);
          break;
        }
        // The software renderer's blended fill: colour and what is there, each scaled and truncated.
        int a = op.color.a, ia = 255 - a;
        int r = op.color.r * a / 255, g = op.color.g * a / 255, b = op.color.b * a / 255;
        for (int y = y0; y < y1; ++y) {
          uint32_t* row = Row(y) + x0;
          int x = 0;
#ifdef __SSE2__
          // Four pixels at a time, each byte as its own lane: d * ia fits 16 bits, and
          // (v * 0x8081) >> 23 is v / 255 truncated for every 16-bit v.
          if (((rShift_ | gShift_ | bShift_) & 7) == 0) {
            const uint32_t colourBits = (static_cast<uint32_t>(r) << rShift_) | (static_cast<uint32_t>(g) << gShift_) |
                                        (static_cast<uint32_t>(b) << bShift_);
            const uint32_t channels = (0xFFu << rShift_) | (0xFFu << gShift_) | (0xFFu << bShift_);
            const __m128i add = _mm_set1_epi32(static_cast<int>(colourBits));
            const __m128i keep = _mm_set1_epi32(static_cast<int>(channels));
            const __m128i alpha = _mm_set1_epi32(static_cast<int>(aMask_));
            const __m128i scale = _mm_set1_epi16(static_cast<int16_t>(ia)), zero = _mm_setzero_si128();
            const __m128i magic = _mm_set1_epi16(static_cast<int16_t>(0x8081));
            for (; x + 4 <= w; x += 4) {
              auto* px = reinterpret_cast<__m128i*>(row + x);
              __m128i d = _mm_loadu_si128(px);
              __m128i lo =
                  _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), scale), magic), 7);
              __m128i hi =
                  _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), scale), magic), 7);
              __m128i out = _mm_add_epi8(_mm_packus_epi16(lo, hi), add);
              _mm_storeu_si128(px, _mm_or_si128(_mm_and_si128(out, keep), alpha));
            }
          }
#endif
          for (; x < w; ++x) {
            uint32_t d = row[x];
            row[x] = (static_cast<uint32_t>(r + ia * static_cast<int>((d >> rShift_) & 0xFF) / 255) << rShift_) |
                     (static_cast<uint32_t>(g + ia * static_cast<int>((d >> gShift_) & 0xFF) / 255) << gShift_) |
                     (static_cast<uint32_t>(b + ia * static_cast<int>((d >> bShift_) & 0xFF) / 255) << bShift_) |
                     aMask_;
          }
        }
        n += static_cast<size_t>(std::max(y1 - y0, 0)) * static_cast<size_t>(w);
        break;
      }
      case OpKind::Fill:
      case OpKind::Blend:
      case OpKind::Textured:
        if (band.h <= 0) break;
        for (size_t t = op.first; t < op.first + op.count; t += 3) {
          // Each band looks at every triangle: a compact list of their rows keeps that cheap.
          const RowSpan& rs = rowSpans_[t / 3];
          if (rs.bottom < top || rs.top > bottom || rs.right < left || rs.left > right) continue;
          const Vertex& a = queued_[t];
          const Vertex& b = queued_[t + 1];
          const Vertex& c = queued_[t + 2];
          if (op.kind == OpKind::Fill) {
            auto same = [](SDL_Color p, SDL_Color q) { return p.r == q.r && p.g == q.g && p.b == q.b; };
            n += FillIn(band, a, b, c, op.test, op.write, same(a.color, b.color) && same(a.color, c.color), cols);
          } else if (op.kind == OpKind::Blend) {
            n += BlendIn(band, a, b, c, op.test, cols);
          } else {
            n += TextureIn(band, a, b, c, op.tex, op.test, cols);
          }
        }
        break;
    }
  }
  return n;
}

void DepthRaster::Finish() {
  if (ops_.empty()) return;
  RasterPool& pool = pool_ ? *pool_ : RasterPool::Shared();
  int top = clip_.y, bottom = clip_.y + clip_.h;
  for (const Op& op : ops_)
    if (op.kind == OpKind::ClearColour)
      top = std::min(top, op.rect.y), bottom = std::max(bottom, op.rect.y + op.rect.h);
  // The areas drawn: the whole width of the rows the work may touch, or the limits within them.
  areas_.clear();
  const SDL_Rect whole{0, top, w_, bottom - top};
  double area = 0;
  auto add = [&](const SDL_Rect& r) {
    SDL_Rect in{};
    if (!SDL_IntersectRect(&r, &whole, &in)) return;
    areas_.push_back(in);
    area += static_cast<double>(in.w) * in.h;
  };
  if (limited_) {
    for (const SDL_Rect& r : limits_) add(r);
  } else {
    add(whole);
  }
  if (areas_.empty()) {
    ops_.clear();
    queued_.clear();
    rowSpans_.clear();
    queuedArea_ = 0;
    return;
  }
  // How many threads: the tuner's choice, measured on the first jobs of a screen's area or more
  // (a frame's main job, drawn whole; the small ones around it would compare unlike work).
  ThreadTuner& tuner = pool.tuner();
  const bool large = queuedArea_ >= ThreadTuner::kMinPixels;
  const bool candidate = large && !limited_ && queuedArea_ >= static_cast<double>(w_) * h_;
  const int use = large ? tuner.Next(candidate) : 1;
  const bool sample = candidate && !tuner.settled();
  // Bands small enough that a band's colour and depth rows stay in a core's own cache from the
  // clear through every layer drawn over them, and at least three a thread, so the others take
  // over the rest of a thread that is held up; the areas of a frame drawn in part share them by
  // their size (counted as whole rows).
  constexpr int kBandBytes = 384 * 1024;
  int total = 1;
  if (large) {
    const int rows = static_cast<int>(area / std::max(w_, 1));
    const int bandRows = std::max(16, kBandBytes / std::max(w_ * 6, 1));
    total = std::max({std::min(use * 3, rows / 16), rows / bandRows, 1});
  }
  bands_.clear();
  for (const SDL_Rect& r : areas_) {
    const int n = std::clamp(static_cast<int>(std::lround(total * static_cast<double>(r.w) * r.h / area)), 1,
                             std::max(r.h / 16, 1));
    for (int i = 0; i < n; ++i) {
      const int y0 = r.y + r.h * i / n, y1 = r.y + r.h * (i + 1) / n;
      bands_.push_back({r.x, y0, r.w, y1 - y0});
    }
  }
  bandCounts_.assign(bands_.size(), 0);
  const auto start = std::chrono::steady_clock::now();
  pool.Run(
      static_cast<int>(bands_.size()),
      [&](int i) { bandCounts_[static_cast<size_t>(i)] = RunOps(bands_[static_cast<size_t>(i)]); }, use);
  if (sample)
    tuner.Record(use, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), queuedArea_);
  for (size_t n : bandCounts_) written_ += n;
  ops_.clear();
  queued_.clear();
  rowSpans_.clear();
  queuedArea_ = 0;
}

size_t DepthRaster::FillIn(const SDL_Rect& clip, const Vertex& a, const Vertex& b, const Vertex& c, bool test,
                           bool write, bool flat, Cols cols) {
  size_t written = 0;
  Plane z = MakePlane(a, b, c, a.invZ, b.invZ, c.invZ);
  if (flat && !test && !write) {
    uint32_t pixel = Pack(a.color.r, a.color.g, a.color.b);
    ScanIn(a, b, c, clip, cols, [&](int y, int, int, int x0, int x1) {
      std::fill(Row(y) + x0, Row(y) + x1, pixel);
      written += static_cast<size_t>(x1 - x0);
    });
    return written;
  }
  if (flat) {
    // Written without branches so the compiler can vectorise it. Stepped from the span's start
    // xs whatever part [x0, x1) of it is written, so each pixel gets the depth a whole frame gives.
    uint32_t pixel = Pack(a.color.r, a.color.g, a.color.b);
    ScanIn(a, b, c, clip, cols, [&](int y, int xs, int xe, int x0, int x1) {
      uint32_t* row = Row(y) + xs;
      int16_t* depth = DepthRow(y) + xs;
      float z0 = z.At(static_cast<float>(xs) + 0.5f, static_cast<float>(y) + 0.5f, a.x, a.y);
      const int n = xe - xs, lo = x0 - xs, hi = x1 - xs;
      int i = 0;
      size_t count = 0;
#ifdef __SSE2__
      if (test) {
        // Eight pixels at a time, compared as the buffer stores them: the keys saturated to 16
        // bits (Store's clamp), so the depth test decides by masks, not branches. 1/z is stepped
        // four pixels at a time, as the scalar and four-wide fills did, so every key is the same.
        const __m128 step = _mm_set1_ps(z.dx * 4.0f);
        const __m128i colour = _mm_set1_epi32(static_cast<int>(pixel));
        const __m128i bias = _mm_set1_epi32(kKeyBias), centre = _mm_set1_epi32(32767);
        __m128 zv = _mm_add_ps(_mm_set1_ps(z0), _mm_mul_ps(_mm_set1_ps(z.dx), _mm_setr_ps(0, 1, 2, 3)));
        auto keys = [&](__m128 v) {
          return _mm_sub_epi32(_mm_srai_epi32(_mm_sub_epi32(_mm_castps_si128(v), bias), kKeyShift), centre);
        };
        auto fill = [&](__m128i* px, __m128i m) {
          _mm_storeu_si128(px, _mm_or_si128(_mm_and_si128(m, colour), _mm_andnot_si128(m, _mm_loadu_si128(px))));
        };
        // Only the lanes of pixels i, i + 1, ... inside [lo, hi).
        const __m128i lanes = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
        auto inside = [&](int at) {
          const __m128i p = _mm_add_epi16(lanes, _mm_set1_epi16(static_cast<int16_t>(at)));
          return _mm_and_si128(_mm_cmpgt_epi16(p, _mm_set1_epi16(static_cast<int16_t>(lo - 1))),
                               _mm_cmplt_epi16(p, _mm_set1_epi16(static_cast<int16_t>(hi))));
        };
        for (; i + 8 <= n && i < hi; i += 8) {
          __m128 zhi = _mm_add_ps(zv, step);
          if (i + 8 <= lo) {
            zv = _mm_add_ps(zhi, step);
            continue;
          }
          __m128i key = _mm_packs_epi32(keys(zv), keys(zhi));
          zv = _mm_add_ps(zhi, step);
          auto* dp = reinterpret_cast<__m128i*>(depth + i);
          __m128i d = _mm_loadu_si128(dp);
          __m128i m = _mm_cmpgt_epi16(key, d);
          if (i < lo || i + 8 > hi) m = _mm_and_si128(m, inside(i));
          int bits = _mm_movemask_epi8(m);
          if (bits == 0) continue;
          auto* px = reinterpret_cast<__m128i*>(row + i);
          if (bits == 0xFFFF) {
            _mm_storeu_si128(px, colour);
            _mm_storeu_si128(px + 1, colour);
            if (write) _mm_storeu_si128(dp, key);
            count += 8;
            continue;
          }
          fill(px, _mm_unpacklo_epi16(m, m));
          fill(px + 1, _mm_unpackhi_epi16(m, m));
          if (write) _mm_storeu_si128(dp, _mm_or_si128(_mm_and_si128(m, key), _mm_andnot_si128(m, d)));
          count += static_cast<size_t>(Ones16(static_cast<unsigned>(bits))) / 2;
        }
        if (i + 4 <= n && i < hi) {
          __m128i k32 = keys(zv);
          __m128i key = _mm_packs_epi32(k32, k32);
          __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(depth + i));
          __m128i m = _mm_cmpgt_epi16(key, d);
          if (i < lo || i + 4 > hi) m = _mm_and_si128(m, inside(i));
          int bits = _mm_movemask_epi8(m) & 0xFF;
          if (bits != 0) {
            fill(reinterpret_cast<__m128i*>(row + i), _mm_unpacklo_epi16(m, m));
            if (write)
              _mm_storel_epi64(reinterpret_cast<__m128i*>(depth + i),
                               _mm_or_si128(_mm_and_si128(m, key), _mm_andnot_si128(m, d)));
            count += static_cast<size_t>(Ones16(static_cast<unsigned>(bits))) / 2;
          }
          i += 4;
        }
      }
#endif
      for (i = std::max(i, lo); i < hi; ++i) {
        int16_t key = Store(DepthKey(z0 + z.dx * static_cast<float>(i)));
        bool pass = !test || key > depth[i];
        if (!pass) continue;
        row[i] = pixel;
        if (write) depth[i] = key;
        ++count;
      }
      written += count;
    });
    return written;
  }
  // Pack with the shifts in locals (see TextureIn).
  const int rs = rShift_, gs = gShift_, bs = bShift_;
  const uint32_t alpha = aMask_;
  auto pack = [&](float rv, float gv, float bv) {
    auto channel = [](float v, int shift) {
      return static_cast<uint32_t>(std::clamp(static_cast<int>(v + 0.5f), 0, 255)) << shift;
    };
    return channel(rv, rs) | channel(gv, gs) | channel(bv, bs) | alpha;
  };
  Plane r = MakePlane(a, b, c, a.color.r, b.color.r, c.color.r);
  Plane g = MakePlane(a, b, c, a.color.g, b.color.g, c.color.g);
  Plane bl = MakePlane(a, b, c, a.color.b, b.color.b, c.color.b);
  ScanIn(a, b, c, clip, cols, [&](int y, int xs, int, int x0, int x1) {
    float xc = static_cast<float>(xs) + 0.5f, yc = static_cast<float>(y) + 0.5f;
    uint32_t* row = Row(y);
    int16_t* depth = DepthRow(y);
    float zv = z.At(xc, yc, a.x, a.y);
    float rv = r.At(xc, yc, a.x, a.y), gv = g.At(xc, yc, a.x, a.y), bv = bl.At(xc, yc, a.x, a.y);
    // Stepped to x0 as the whole span steps.
    for (int x = xs; x < x0; ++x) {
      zv += z.dx;
      rv += r.dx;
      gv += g.dx;
      bv += bl.dx;
    }
    size_t count = 0;
    for (int x = x0; x < x1; ++x) {
      int32_t key = DepthKey(zv);
      if (!test || key > depth[x]) {
        row[x] = pack(rv, gv, bv);
        if (write) depth[x] = Store(key);
        ++count;
      }
      zv += z.dx;
      rv += r.dx;
      gv += g.dx;
      bv += bl.dx;
    }
    written += count;
  });
  return written;
}

size_t DepthRaster::BlendIn(const SDL_Rect& clip, const Vertex& a, const Vertex& b, const Vertex& c, bool test,
                            Cols cols) {
  size_t written = 0;
  const int rs = rShift_, gs = gShift_, bs = bShift_;  // locals: see TextureIn
  const uint32_t alpha = aMask_;
  Plane z = MakePlane(a, b, c, a.invZ, b.invZ, c.invZ);
  Plane r = MakePlane(a, b, c, a.color.r, b.color.r, c.color.r);
  Plane g = MakePlane(a, b, c, a.color.g, b.color.g, c.color.g);
  Plane bl = MakePlane(a, b, c, a.color.b, b.color.b, c.color.b);
  Plane al = MakePlane(a, b, c, a.color.a, b.color.a, c.color.a);
  ScanIn(a, b, c, clip, cols, [&](int y, int xs, int, int x0, int x1) {
    float xc = static_cast<float>(xs) + 0.5f, yc = static_cast<float>(y) + 0.5f;
    uint32_t* row = Row(y);
    const int16_t* depth = DepthRow(y);
    float zv = z.At(xc, yc, a.x, a.y);
    float rv = r.At(xc, yc, a.x, a.y), gv = g.At(xc, yc, a.x, a.y), bv = bl.At(xc, yc, a.x, a.y),
          av = al.At(xc, yc, a.x, a.y);
    for (int x = xs; x < x0; ++x, zv += z.dx, rv += r.dx, gv += g.dx, bv += bl.dx, av += al.dx) {
    }
    for (int x = x0; x < x1; ++x, zv += z.dx, rv += r.dx, gv += g.dx, bv += bl.dx, av += al.dx) {
      if (test && DepthKey(zv) < depth[x]) continue;
      int ai = std::clamp(static_cast<int>(av + 0.5f), 0, 255);
      if (ai == 0) continue;
      row[x] =
          Over(row[x], std::clamp(static_cast<int>(rv + 0.5f), 0, 255), std::clamp(static_cast<int>(gv + 0.5f), 0, 255),
               std::clamp(static_cast<int>(bv + 0.5f), 0, 255), ai, rs, gs, bs, alpha);
      ++written;
    }
  });
  return written;
}

size_t DepthRaster::TextureIn(const SDL_Rect& clip, const Vertex& a, const Vertex& b, const Vertex& c,
                              const Pixels& tex, bool test, Cols cols) {
  size_t written = 0;
  float tw = static_cast<float>(tex.w), th = static_cast<float>(tex.h);
  Plane z = MakePlane(a, b, c, a.invZ, b.invZ, c.invZ);
  // Texel coordinates in double, from the exact corners: the renderer computes them exactly, and
  // a float a hair under a texel edge would pick the texel before it.
  auto texelPlane = [&](double va, double vb, double vc, double& at0, double& dx, double& dy) {
    double e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
    double area = e1x * e2y - e2x * e1y;
    at0 = va;
    dx = dy = 0;
    if (std::abs(area) < 1e-12) return;
    double d1 = vb - va, d2 = vc - va;
    dx = (d1 * e2y - d2 * e1y) / area;
    dy = (d2 * e1x - d1 * e2x) / area;
  };
  double u0, udx, udy, v0, vdx, vdy;
  texelPlane(static_cast<double>(a.u) * tw, static_cast<double>(b.u) * tw, static_cast<double>(c.u) * tw, u0, udx, udy);
  texelPlane(static_cast<double>(a.v) * th, static_cast<double>(b.v) * th, static_cast<double>(c.v) * th, v0, vdx, vdy);
  auto same = [](SDL_Color p, SDL_Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; };
  // The common case: one modulation colour for the whole triangle (white: the texture as it is).
  bool uniform = same(a.color, b.color) && same(a.color, c.color);  // then the colour planes are flat
  Plane r = MakePlane(a, b, c, a.color.r, b.color.r, c.color.r);
  Plane g = MakePlane(a, b, c, a.color.g, b.color.g, c.color.g);
  Plane bl = MakePlane(a, b, c, a.color.b, b.color.b, c.color.b);
  Plane al = MakePlane(a, b, c, a.color.a, b.color.a, c.color.a);
  bool white = uniform && a.color.r == 255 && a.color.g == 255 && a.color.b == 255 && a.color.a == 255;
  // Texels laid out as the surface's pixels: an opaque one is written as it is.
  const bool native = rShift_ == 16 && gShift_ == 8 && bShift_ == 0;
  // Kept in locals: for the compiler a store to the surface might change any field read here,
  // which it would then load again for every pixel.
  const int rs = rShift_, gs = gShift_, bs = bShift_, lastU = tex.w - 1, lastV = tex.h - 1;
  const uint32_t alpha = aMask_;
  const uint32_t* const texels = tex.data;
  const size_t pitch = static_cast<size_t>(tex.pitch);
  // One loop for each case, so the per-pixel work has no branch the case decides.
  auto spans = [&](auto testing, auto plain) {
    constexpr bool kTest = decltype(testing)::value, kWhite = decltype(plain)::value;
    ScanIn(a, b, c, clip, cols, [&](int y, int xs, int, int x0, int x1) {
      float xc = static_cast<float>(xs) + 0.5f, yc = static_cast<float>(y) + 0.5f;
      uint32_t* row = Row(y);
      const int16_t* depth = DepthRow(y);
      float zv = z.At(xc, yc, a.x, a.y);
      double uv = u0 + udx * (xc - a.x) + udy * (yc - a.y) + 1e-7, vv = v0 + vdx * (xc - a.x) + vdy * (yc - a.y) + 1e-7;
      float rv = r.At(xc, yc, a.x, a.y), gv = g.At(xc, yc, a.x, a.y), bv = bl.At(xc, yc, a.x, a.y),
            av = al.At(xc, yc, a.x, a.y);
      auto stepColour = [&] {
        if constexpr (!kWhite) rv += r.dx, gv += g.dx, bv += bl.dx, av += al.dx;
      };
      // Stepped to x0 as the whole span steps.
      for (int x = xs; x < x0; ++x, zv += z.dx, uv += udx, vv += vdx, stepColour()) {
      }
      for (int x = x0; x < x1; ++x, zv += z.dx, uv += udx, vv += vdx, stepColour()) {
        if constexpr (kTest) {
          if (DepthKey(zv) < depth[x]) continue;
        }
        int tx = std::clamp(static_cast<int>(uv), 0, lastU), ty = std::clamp(static_cast<int>(vv), 0, lastV);
        uint32_t s = texels[static_cast<size_t>(ty) * pitch + static_cast<size_t>(tx)];
        int sa = static_cast<int>(s >> 24);
        if (kWhite && sa == 255 && native) {
          row[x] = (s & 0xFFFFFFu) | alpha;
          ++written;
          continue;
        }
        int sr = static_cast<int>((s >> 16) & 0xFF), sg = static_cast<int>((s >> 8) & 0xFF),
            sb = static_cast<int>(s & 0xFF);
        // The software renderer's arithmetic (truncating), so a screen looks the same either way.
        if constexpr (!kWhite) {
          int mr = std::clamp(static_cast<int>(rv + 0.5f), 0, 255),
              mg = std::clamp(static_cast<int>(gv + 0.5f), 0, 255),
              mb = std::clamp(static_cast<int>(bv + 0.5f), 0, 255),
              ma = std::clamp(static_cast<int>(av + 0.5f), 0, 255);
          sr = sr * mr / 255;
          sg = sg * mg / 255;
          sb = sb * mb / 255;
          sa = sa * ma / 255;
        }
        if (sa == 0) continue;
        if (sa < 255) {
          uint32_t d = row[x];
          int ia = 255 - sa;
          sr = sr * sa / 255 + ia * static_cast<int>((d >> rs) & 0xFF) / 255;
          sg = sg * sa / 255 + ia * static_cast<int>((d >> gs) & 0xFF) / 255;
          sb = sb * sa / 255 + ia * static_cast<int>((d >> bs) & 0xFF) / 255;
        }
        row[x] = (static_cast<uint32_t>(sr) << rs) | (static_cast<uint32_t>(sg) << gs) |
                 (static_cast<uint32_t>(sb) << bs) | alpha;
        ++written;
      }
    });
  };
  using Yes = std::true_type;
  using No = std::false_type;
  if (test) {
    white ? spans(Yes{}, Yes{}) : spans(Yes{}, No{});
  } else {
    white ? spans(No{}, Yes{}) : spans(No{}, No{});
  }
  return written;
}

// Counts which pixels would pass the depth test, without drawing. A pixel covered by two of the
// triangles counts twice. It reads the depth buffer as it is now, so operations still queued have
// no effect on the answer.
DepthRaster::Coverage DepthRaster::Classify(const Vertex* v, size_t count) const {
  Coverage out;
  if (!surface_ || clip_.w <= 0) return out;
  // The limits start out inside out, so the first span replaces all of them; if no span comes, the
  // test at the end fails and the bounds keep their default.
  int minX = clip_.x + clip_.w, minY = clip_.y + clip_.h, maxX = clip_.x, maxY = clip_.y;
  for (size_t i = 0; i + 2 < count; i += 3) {
    Plane z = MakePlane(v[i], v[i + 1], v[i + 2], v[i].invZ, v[i + 1].invZ, v[i + 2].invZ);
    Scan(v[i], v[i + 1], v[i + 2], clip_, [&](int y, int x0, int x1) {
      const int16_t* depth = DepthRow(y);
      float zv = z.At(static_cast<float>(x0) + 0.5f, static_cast<float>(y) + 0.5f, v[i].x, v[i].y);
      for (int x = x0; x < x1; ++x, zv += z.dx) {
        // The same rule as in BlendIn and TextureIn: equal depth counts as visible.
        if (DepthKey(zv) >= depth[x]) {
          ++out.visible;
        } else {
          ++out.hidden;
        }
      }
      minX = std::min(minX, x0);
      maxX = std::max(maxX, x1);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y + 1);
    });
  }
  if (maxX > minX && maxY > minY) {
    // A pixel of margin: the software renderer's own edges may round the other way.
    SDL_Rect r{minX - 1, minY - 1, maxX - minX + 2, maxY - minY + 2};
    SDL_IntersectRect(&r, &clip_, &out.bounds);
  }
  return out;
}

// Copies the rows without gaps, r.w pixels each, which is the layout Restore reads. The rectangle
// isn't clipped here and must lie inside the surface.
void DepthRaster::Save(const SDL_Rect& r, std::vector<uint32_t>& out) const {
  out.resize(static_cast<size_t>(std::max(r.w, 0)) * static_cast<size_t>(std::max(r.h, 0)));
  for (int y = 0; y < r.h; ++y)
    std::copy_n(Row(r.y + y) + r.x, r.w, out.data() + static_cast<size_t>(y) * static_cast<size_t>(r.w));
}

// Puts saved pixels back wherever the triangles lie behind the stored depth, which undoes drawing
// that was done without a depth test. `bounds` has to be the rectangle given to Save, since it
// sets the row length of `saved`.
void DepthRaster::Restore(const Vertex* v, size_t count, const SDL_Rect& bounds, const std::vector<uint32_t>& saved) {
  if (!surface_ || saved.size() < static_cast<size_t>(bounds.w) * static_cast<size_t>(bounds.h)) return;
  for (size_t i = 0; i + 2 < count; i += 3) {
    Plane z = MakePlane(v[i], v[i + 1], v[i + 2], v[i].invZ, v[i + 1].invZ, v[i + 2].invZ);
    Scan(v[i], v[i + 1], v[i + 2], bounds, [&](int y, int x0, int x1) {
      const int16_t* depth = DepthRow(y);
      uint32_t* row = Row(y);
      const uint32_t* from = saved.data() + static_cast<size_t>(y - bounds.y) * static_cast<size_t>(bounds.w);
      // Kept apart from zv because the left edge check below needs the depth one step before the
      // span.
      float start = z.At(static_cast<float>(x0) + 0.5f, static_cast<float>(y) + 0.5f, v[i].x, v[i].y);
      float zv = start;
      for (int x = x0; x < x1; ++x, zv += z.dx)
        if (DepthKey(zv) < depth[x]) row[x] = from[x - bounds.x];
      // The renderer's edge pixel just outside ours goes back too where it would be hidden.
      if (x0 > bounds.x && DepthKey(start - z.dx) < depth[x0 - 1]) row[x0 - 1] = from[x0 - 1 - bounds.x];
      // After the loop zv has moved on to x1, the first pixel past the span, so it is already the
      // depth needed here. The bounds check keeps the read inside the saved row.
      if (x1 < bounds.x + bounds.w && DepthKey(zv) < depth[x1]) row[x1] = from[x1 - bounds.x];
    });
  }
}

}  // namespace engine
