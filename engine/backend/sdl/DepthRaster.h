#pragma once
// Our own triangle filler for a 32-bit software surface, with a per-pixel depth buffer of 1/z
// (larger is nearer; the cleared value is infinitely far). 1/z is linear in screen space, so
// interpolating it across a triangle is exact under perspective. The buffer holds 16 bits a
// pixel (4 MB at 1080 x 1920, half what 32 bits took): 1/z's float bits from 2^-16 up, as
// 5 bits of exponent and 11 of mantissa, so every depth from 1/65536 to 65536 units keeps a
// step of 1/2048 of itself (5 mm at 10 units). Pixels whose centres lie inside
// a triangle are filled (top-left rule), so triangles sharing an edge neither overlap nor crack.
//
// Opaque triangles are filled here with a flat or interpolated colour, with or without the depth
// test and write; blended triangles (vertex colours with alpha) and textured ones (a texture whose
// pixels we hold, times the vertex colour) are blended over what is there, optionally tested.
// Work is queued and runs at Finish in one job: every band of rows on its own thread, each band
// doing the queued work in order, so the pixels come out as if drawn one after another with a
// single wait for the threads. Work the software renderer draws itself (textures we hold no
// pixels of) is tested with Classify before it is drawn and, when a nearer surface hides part of
// it, put back with Restore where it is hidden.
#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

class DepthRaster {
 public:
  struct Vertex {
    float x, y;  // surface pixels
    float invZ;  // 1 / view depth
    SDL_Color color;
    float u = 0, v = 0;  // texture coordinates, 0..1 across the texture
  };
  // A texture's pixels as the filler reads them: ARGB8888, `pitch` pixels from row to row.
  struct Pixels {
    const uint32_t* data = nullptr;
    int w = 0, h = 0, pitch = 0;
  };
  struct Coverage {
    size_t visible = 0, hidden = 0;
    SDL_Rect bounds{0, 0, 0, 0};  // pixels the triangles touch, clipped
  };

  // Columns [x0, x1) of a span that are written.
  struct Cols {
    int x0 = INT_MIN, x1 = INT_MAX;
  };
  // Draws into `surface` (4 bytes per pixel) inside `clip`; the depth buffer follows its size.
  // Also ends any limit.
  void Begin(SDL_Surface* surface, const SDL_Rect& clip);
  // Until the next Begin, every queued op (clears too) touches only the pixels of `rects`, which
  // must not overlap. Those pixels come out as they would in a whole frame: spans are computed a
  // row at a time, as in the bands, and a span cut by a rectangle's side is still stepped from
  // where the whole frame starts it, so its depth and colours round the same.
  void LimitTo(const std::vector<SDL_Rect>& rects) {
    limits_ = rects;
    limited_ = true;
  }
  void ClearDepth();
  // Fills `r` (clipped to the surface) with one colour, in bands over the threads.
  void ClearColour(const SDL_Rect& r, SDL_Color c);

  // Queued work, run at Finish (or before anything that reads the pixels here).
  void QueueClearDepth();
  void QueueClearColour(const SDL_Rect& r, SDL_Color c);
  // Opaque triangles (three vertices each).
  void QueueFill(const Vertex* v, size_t count, bool test, bool write);
  // Triangles in vertex colours with alpha, blended over the pixels; tested, they draw only where
  // they are not behind the depth buffer.
  void QueueBlend(const Vertex* v, size_t count, bool test);
  // Triangles of `tex` (nearest texel, affine) times the vertex colours, blended over the pixels.
  // The texture's pixels must stay as they are until Finish.
  void QueueTextured(const Vertex* v, size_t count, const Pixels& tex, bool test);
  // A rectangle of surface pixels (clipped) in one colour, blended when its alpha is below 255.
  void QueueRect(const SDL_Rect& r, SDL_Color c);
  void Finish();
  // The pool the bands run on (the process's own unless set; tests compare sizes).
  void UsePool(class RasterPool* pool) { pool_ = pool; }
  bool pending() const { return !ops_.empty(); }
  // `flat`: every vertex has the first one's colour (the common case, filled a span at a time).
  void Fill(const Vertex& a, const Vertex& b, const Vertex& c, bool test, bool write, bool flat);
  // Fills triangles (three vertices each) in their order, in bands of rows over RasterPool's
  // threads: the pixels come out as if filled one after another.
  void FillAll(const Vertex* v, size_t count, bool test, bool write);
  // How many pixels of the triangles are in front of the depth buffer and how many behind it.
  Coverage Classify(const Vertex* v, size_t count) const;
  // Where the triangles are behind the depth buffer, puts back the pixels of `saved` (a copy of
  // `bounds` taken before they were drawn).
  void Restore(const Vertex* v, size_t count, const SDL_Rect& bounds, const std::vector<uint32_t>& saved);
  // Copies the pixels of `r` into `out`, row after row.
  void Save(const SDL_Rect& r, std::vector<uint32_t>& out) const;

  size_t pixelsWritten() const { return written_; }
  void ResetCounters() { written_ = 0; }
  // Per-frame buffers keep their capacity so that frames allocate nothing; after a busy moment
  // that capacity would stay for good. Gives it all back; the next frame grows what it needs.
  // Only between frames; the depth buffer, sized to the target, stays.
  void ReleaseBuffers();
  SDL_Surface* surface() const { return surface_; }
  const SDL_Rect& clip() const { return clip_; }
  // The depth buffer's 1/z at a pixel, to its 16 bits; 0 where nothing was written.
  float DepthAt(int x, int y) const;
  // A 1/z as the depth buffer compares it: larger is nearer, monotonic in 1/z. Stored clamped to
  // 16 bits (kFar, the cleared value, is below every positive 1/z the buffer can hold).
  static int32_t DepthKey(float invZ) {
    int32_t bits;
    std::memcpy(&bits, &invZ, sizeof bits);
    return ((bits - kKeyBias) >> kKeyShift) - 32767;
  }
  static constexpr int16_t kFar = -32768;

 private:
  uint32_t* Row(int y) const {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                       static_cast<ptrdiff_t>(y) * surface_->pitch);
  }
  int16_t* DepthRow(int y) { return depth_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_); }
  const int16_t* DepthRow(int y) const { return depth_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_); }
  static int16_t Store(int32_t key) { return static_cast<int16_t>(std::clamp(key, -32768, 32767)); }
  static constexpr int32_t kKeyBias = (127 - 16) << 23;  // the float bits of 2^-16
  static constexpr int kKeyShift = 23 - 11;              // 11 bits of mantissa kept
  // Called for every pixel of a shaded span: kept here so it is inlined.
  uint32_t Pack(float r, float g, float b) const {
    auto channel = [](float v, int shift) {
      return static_cast<uint32_t>(std::clamp(static_cast<int>(v + 0.5f), 0, 255)) << shift;
    };
    return channel(r, rShift_) | channel(g, gShift_) | channel(b, bShift_) | aMask_;
  }
  // Fill inside `clip` only, writing only the columns `cols` of each span; returns the pixels
  // written.
  size_t FillIn(const SDL_Rect& clip, const Vertex& a, const Vertex& b, const Vertex& c, bool test, bool write,
                bool flat, Cols cols);
  size_t BlendIn(const SDL_Rect& clip, const Vertex& a, const Vertex& b, const Vertex& c, bool test, Cols cols);
  size_t TextureIn(const SDL_Rect& clip, const Vertex& a, const Vertex& b, const Vertex& c, const Pixels& tex,
                   bool test, Cols cols);

  enum class OpKind { ClearDepth, ClearColour, Rect, Fill, Blend, Textured };
  struct Op {
    OpKind kind = OpKind::Fill;
    bool test = false, write = false;
    size_t first = 0, count = 0;  // into queued_
    SDL_Rect rect{};
    uint32_t pixel = 0;
    SDL_Color color{};
    Pixels tex;
  };
  void Queue(OpKind kind, const Vertex* v, size_t count, bool test, bool write, const Pixels* tex);
  // The queued work on the pixels of `area`.
  size_t RunOps(const SDL_Rect& area);

  std::vector<Op> ops_;
  class RasterPool* pool_ = nullptr;
  std::vector<Vertex> queued_;
  struct RowSpan {
    float top, bottom, left, right;
  };
  std::vector<RowSpan> rowSpans_;  // each queued triangle's lowest and highest y, leftmost and rightmost x
  double queuedArea_ = 0;          // pixels the queued work may touch, to decide whether to wake the threads
  SDL_Surface* surface_ = nullptr;
  SDL_Rect clip_{0, 0, 0, 0};
  int w_ = 0, h_ = 0;
  std::vector<int16_t> depth_;
  std::vector<SDL_Rect> limits_;  // LimitTo
  bool limited_ = false;
  std::vector<SDL_Rect> areas_, bands_;
  std::vector<size_t> bandCounts_;
  size_t written_ = 0;
  int rShift_ = 16, gShift_ = 8, bShift_ = 0;
  uint32_t aMask_ = 0;
};

}  // namespace engine
