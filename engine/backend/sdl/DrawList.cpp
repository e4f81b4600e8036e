#include "engine/backend/sdl/DrawList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/backend/sdl/TextureSerial.h"

namespace engine {

void DrawList::AddGeometry(SDL_Texture* texture, const SDL_Vertex* v, const float* invZ, size_t count, Depth depth) {
  // Only whole triangles are kept: 7 vertices become 6, and 2 become none.
  count -= count % 3;
  if (count == 0) return;
  // Textured geometry always counts as blended; untextured geometry does as soon as one vertex has
  // an alpha other than 255.
  bool blend = texture != nullptr;
  for (size_t i = 0; i < count && !blend; ++i) blend = v[i].color.a != 255;
  // Only the last command can be extended, so merging never moves triangles past something
  // recorded between them. A change of texture, blending or depth mode starts a new command.
  if (commands_.empty() || commands_.back().kind != Kind::Geometry || commands_.back().texture != texture ||
      commands_.back().blend != blend || commands_.back().depth != depth) {
    Command c{Kind::Geometry};
    c.texture = texture;
    c.blend = blend;
    c.depth = depth;
    c.first = static_cast<int>(vertices_.size());
    commands_.push_back(c);
  }
  vertices_.insert(vertices_.end(), v, v + count);
  if (capture_) capture_->insert(capture_->end(), v, v + count);
  if (invZ) {
    invZ_.insert(invZ_.end(), invZ, invZ + count);
  } else {
    // Without depths the array is padded with zeros up to the vertex count. Skipping this would
    // shift the depth of each vertex added later.
    invZ_.resize(vertices_.size(), 0.0f);
  }
  commands_.back().count += static_cast<int>(count);
}

void DrawList::Triangles(SDL_Texture* texture, const SDL_Vertex* v, size_t count) {
  AddGeometry(texture, v, nullptr, count, Depth::None);
}

void DrawList::DepthTriangles(SDL_Texture* texture, const SDL_Vertex* v, const float* invZ, size_t count, bool write) {
  AddGeometry(texture, v, invZ, count, write ? Depth::TestWrite : Depth::Test);
}

void DrawList::ClearDepth() { commands_.push_back(Command{Kind::ClearDepth}); }

void DrawList::ClearTarget(SDL_Color c, const SDL_FRect* screen) {
  Command cmd{Kind::ClearTarget};
  cmd.color = c;
  // For this kind of command, blend does not mean blending: it marks that dst holds a screen
  // rectangle to colour, with black around it.
  cmd.blend = screen != nullptr;
  if (screen) cmd.dst = *screen;
  commands_.push_back(cmd);
}

namespace {

// A word at a time: the digest runs over every vertex of every frame. Long runs go four words
// at a time into four digests of their own, which the processor mixes side by side, then into one.
uint64_t MixBytes(uint64_t h, const void* p, size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  auto mixInto = [](uint64_t& d, uint64_t w) {
    d = (d ^ w) * 0x9E3779B97F4A7C15ull;
    d ^= d >> 29;
  };
  auto mix = [&h, &mixInto](uint64_t w) { mixInto(h, w); };
  if (n >= 64) {
    uint64_t lane[4] = {h, h ^ 0x243F6A8885A308D3ull, h ^ 0x13198A2E03707344ull, h ^ 0xA4093822299F31D0ull};
    for (; n >= 32; b += 32, n -= 32) {
      uint64_t w[4];
      std::memcpy(w, b, 32);
      for (int k = 0; k < 4; ++k) mixInto(lane[k], w[k]);
    }
    for (uint64_t l : lane) mix(l);
  }
  for (; n >= 8; b += 8, n -= 8) {
    uint64_t w;
    std::memcpy(&w, b, 8);
    mix(w);
  }
  if (n > 0) {
    uint64_t w = 0;
    std::memcpy(&w, b, n);
    mix(w ^ (static_cast<uint64_t>(n) << 56));
  }
  return h;
}

}  // namespace

uint64_t DrawList::MixFields(uint64_t h, const Command& c, bool withCount) {
  auto value = [&](auto v) { h = MixBytes(h, &v, sizeof v); };
  // Field by field: the struct has padding. Not `first`: where a call's vertices sit in the list
  // says nothing of what it draws.
  value(static_cast<int>(c.kind));
  value(c.texture);
  value(TextureSerial::Of(c.texture));
  value(c.blend);
  value(static_cast<int>(c.depth));
  value(c.copyInvZ);
  if (withCount) value(c.count);
  value(c.dst.x), value(c.dst.y), value(c.dst.w), value(c.dst.h);
  value(c.src.x), value(c.src.y), value(c.src.w), value(c.src.h);
  value(c.color.r), value(c.color.g), value(c.color.b), value(c.color.a);
  return h;
}

uint64_t DrawList::Hash() const {
  uint64_t h = 1469598103934665603ull;
  for (const Command& c : commands_) {
    h = MixFields(h, c);
    h = MixBytes(h, &c.first, sizeof c.first);
  }
  // SDL_Vertex is floats and bytes with no padding.
  static_assert(sizeof(SDL_Vertex) == 20);
  h = MixBytes(h, vertices_.data(), vertices_.size() * sizeof(SDL_Vertex));
  if (!invZ_.empty()) h = MixBytes(h, invZ_.data(), invZ_.size() * sizeof(float));
  return h;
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

// The whole rectangle gets a single depth, and it is tested but never written, so it can be hidden
// by nearer surfaces without hiding anything itself.
void DrawList::DepthCopy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, float invZ) {
  if (!texture || src.w <= 0 || src.h <= 0) return;
  Command cmd{Kind::Copy};
  cmd.texture = texture;
  cmd.src = src;
  cmd.dst = dst;
  cmd.color = {255, 255, 255, 255};
  cmd.depth = Depth::Test;
  cmd.copyInvZ = invZ;
  commands_.push_back(cmd);
}

void DrawList::Issue(const Command& c) {
  auto blendMode = [&](bool blend) {
    SDL_BlendMode m = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    // The mode last set is remembered to skip repeated SDL calls. Code that sets the mode directly
    // must update blendMode_ too, as the ClearTarget case does.
    if (m != blendMode_) SDL_SetRenderDrawBlendMode(renderer_, m);
    blendMode_ = m;
  };
  switch (c.kind) {
    case Kind::Geometry:
      // SDL blends textured geometry by the texture's own mode, so the draw mode matters only
      // without a texture.
      if (!c.texture) blendMode(c.blend);
      // The vertex pointer already starts at c.first, so the indices run from 0 to count - 1 for
      // any command.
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
    case Kind::ClearDepth:
      break;
    case Kind::ClearTarget: {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      blendMode_ = SDL_BLENDMODE_NONE;
      if (c.blend) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, 255);
        SDL_RenderFillRectF(renderer_, &c.dst);
      } else {
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, 255);
        SDL_RenderClear(renderer_);
      }
      break;
    }
  }
}

uint64_t DrawList::Signature(const Command& c) const {
  uint64_t h = MixFields(1469598103934665603ull, c);
  if (c.kind == Kind::Geometry && c.count > 0) {
    const auto first = static_cast<size_t>(c.first), count = static_cast<size_t>(c.count);
    h = MixBytes(h, vertices_.data() + first, count * sizeof(SDL_Vertex));
    if (invZ_.size() >= first + count) h = MixBytes(h, invZ_.data() + first, count * sizeof(float));
  }
  return h;
}

DrawList::Box DrawList::BoxOfVertices(const SDL_Vertex* v, size_t count) const {
  if (count == 0) return {0, 0, 0, 0};
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (size_t i = 1; i < count; ++i) {
    x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
  }
  // Surface pixels as the filler maps them; a rectangle is placed from the viewport's corner.
  // Generous by two pixels either way: the fillers' own rounding stays inside.
  const float ax = x0 * mapScaleX_ + std::min(mapX_, static_cast<float>(viewportX_));
  const float bx = x1 * mapScaleX_ + std::max(mapX_, static_cast<float>(viewportX_));
  const float ay = y0 * mapScaleY_ + std::min(mapY_, static_cast<float>(viewportY_));
  const float by = y1 * mapScaleY_ + std::max(mapY_, static_cast<float>(viewportY_));
  return {static_cast<int>(std::floor(std::min(ax, bx))) - 2, static_cast<int>(std::floor(std::min(ay, by))) - 2,
          static_cast<int>(std::ceil(std::max(ax, bx))) + 2, static_cast<int>(std::ceil(std::max(ay, by))) + 2};
}

DrawList::Box DrawList::BoxOf(const Command& c) const {
  if (c.kind == Kind::ClearDepth || c.kind == Kind::ClearTarget)
    return {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
  if (c.kind == Kind::Geometry)
    return BoxOfVertices(vertices_.data() + c.first, static_cast<size_t>(std::max(c.count, 0)));
  const SDL_Vertex corners[2] = {{{c.dst.x, c.dst.y}, {}, {}}, {{c.dst.x + c.dst.w, c.dst.y + c.dst.h}, {}, {}}};
  return BoxOfVertices(corners, 2);
}

void DrawList::DiffTriangles(const Command& now, const Command& then, std::vector<Box>& out) const {
  const SDL_Vertex* a = vertices_.data() + now.first;
  const SDL_Vertex* b = lastVertices_.data() + then.first;
  const float* za = invZ_.data() + now.first;
  const float* zb = lastInvZ_.data() + then.first;
  const size_t n = static_cast<size_t>(now.count) / 3, m = static_cast<size_t>(then.count) / 3;
  auto same = [&](size_t i, size_t j) {
    return std::memcmp(a + 3 * i, b + 3 * j, 3 * sizeof(SDL_Vertex)) == 0 &&
           std::memcmp(za + 3 * i, zb + 3 * j, 3 * sizeof(float)) == 0;
  };
  if (n == m) {
    // Triangle by triangle: a pixel outside the boxes of every pair that differs meets the same
    // triangles in the same order in both frames.
    for (size_t i = 0; i < n; ++i) {
      if (same(i, i)) continue;
      out.push_back(BoxOfVertices(a + 3 * i, 3));
      out.push_back(BoxOfVertices(b + 3 * i, 3));
    }
    return;
  }
  size_t head = 0, tail = 0;
  while (head < n && head < m && same(head, head)) ++head;
  while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail)) ++tail;
  // A pixel outside both boxes meets the same triangles in the same order in both frames.
  if (n - tail > head) out.push_back(BoxOfVertices(a + 3 * head, 3 * (n - tail - head)));
  if (m - tail > head) {
    // The last frame's vertices, boxed as they were.
    Box box = BoxOfVertices(b + 3 * head, 3 * (m - tail - head));
    out.push_back(box);
  }
}

namespace {

bool Overlap(const DrawList::Box& a, const DrawList::Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

}  // namespace

void DrawList::Tiles::Reset(const Box& area) {
  area_ = area;
  cols_ = std::max((area.x1 - area.x0 + kSize - 1) / kSize, 0);
  rows_ = std::max((area.y1 - area.y0 + kSize - 1) / kSize, 0);
  marked_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), 0);
  any_ = false;
}

bool DrawList::Tiles::Span(const Box& b, int& c0, int& r0, int& c1, int& r1) const {
  const int x0 = std::max(b.x0, area_.x0), y0 = std::max(b.y0, area_.y0);
  const int x1 = std::min(b.x1, area_.x1), y1 = std::min(b.y1, area_.y1);
  if (x1 <= x0 || y1 <= y0) return false;
  c0 = (x0 - area_.x0) / kSize, r0 = (y0 - area_.y0) / kSize;
  c1 = (x1 - 1 - area_.x0) / kSize + 1, r1 = (y1 - 1 - area_.y0) / kSize + 1;
  return true;
}

void DrawList::Tiles::Mark(const Box& b) {
  int c0, r0, c1, r1;
  if (!Span(b, c0, r0, c1, r1)) return;
  for (int r = r0; r < r1; ++r)
    std::fill_n(marked_.begin() + static_cast<ptrdiff_t>(r) * cols_ + c0, c1 - c0, static_cast<uint8_t>(1));
  any_ = true;
}

int DrawList::Tiles::Count(const Box& b, int& all) const {
  int c0, r0, c1, r1, n = 0;
  all = 0;
  if (!Span(b, c0, r0, c1, r1)) return 0;
  for (int r = r0; r < r1; ++r)
    for (int c = c0; c < c1; ++c) n += marked_[static_cast<size_t>(r) * static_cast<size_t>(cols_) + c];
  all = (r1 - r0) * (c1 - c0);
  return n;
}

void DrawList::Tiles::Rects(std::vector<SDL_Rect>& out) const {
  // Runs of marked tiles a tile row at a time, each run joined to the one just above it when it
  // spans the same columns: rectangles that do not overlap.
  out.clear();
  std::vector<size_t> open, next;  // rectangles ending on the row above, by their first column
  for (int r = 0; r < rows_; ++r) {
    next.clear();
    const int y0 = area_.y0 + r * kSize, y1 = std::min(y0 + kSize, area_.y1);
    for (int c = 0; c < cols_;) {
      if (!marked_[static_cast<size_t>(r) * static_cast<size_t>(cols_) + c]) {
        ++c;
        continue;
      }
      int e = c;
      while (e < cols_ && marked_[static_cast<size_t>(r) * static_cast<size_t>(cols_) + e]) ++e;
      const int x0 = area_.x0 + c * kSize, x1 = std::min(area_.x0 + e * kSize, area_.x1);
      bool joined = false;
      for (size_t k : open)
        if (out[k].x == x0 && out[k].w == x1 - x0 && out[k].y + out[k].h == y0) {
          out[k].h = y1 - out[k].y;
          next.push_back(k);
          joined = true;
          break;
        }
      if (!joined) {
        next.push_back(out.size());
        out.push_back({x0, y0, x1 - x0, y1 - y0});
      }
      c = e;
    }
    open.swap(next);
  }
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
  blendMode_ = SDL_BLENDMODE_INVALID;
  filled_ = 0;
  bool direct = direct_ && direct_->format->BytesPerPixel == 4;
  bool allOurs = false;
  bool partly = false;  // only the rows [rowTop, rowBottom) are drawn again
  int rowTop = 0, rowBottom = 0;
  if (direct) {
    // Render coordinates to surface pixels, as the renderer maps them (logical size and scale);
    // only the viewport is drawn on, as the renderer clips, so the letterbox bars stay clear.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect vp{};
    SDL_RenderGetViewport(renderer_, &vp);
    mapScaleX_ = sx;
    mapScaleY_ = sy;
    mapX_ = static_cast<float>(vp.x) * sx;
    mapY_ = static_cast<float>(vp.y) * sy;
    viewportX_ = static_cast<int>(std::lround(mapX_));
    viewportY_ = static_cast<int>(std::lround(mapY_));
    SDL_Rect clip{static_cast<int>(std::lround(static_cast<float>(vp.x) * sx)),
                  static_cast<int>(std::lround(static_cast<float>(vp.y) * sy)),
                  static_cast<int>(std::lround(static_cast<float>(vp.w) * sx)),
                  static_cast<int>(std::lround(static_cast<float>(vp.h) * sy))};
    // What changed since the last frame drawn here, when that frame is still there and every
    // call is ours (the renderer's own calls are not known to stay within their boxes).
    rowTop = clip.y;
    rowBottom = clip.y + clip.h;
    drawing_.clear();
    allOurs = true;
    for (const Command& c : commands_) {
      drawing_.push_back({Signature(c), MixFields(1469598103934665603ull, c, false), BoxOf(c)});
      // The renderer's own calls (text and sprites it copies) are drawn whole, inside the region
      // drawn again, or not at all; a depth-tested one of its calls would need the whole frame.
      if (c.kind != Kind::ClearDepth && c.kind != Kind::ClearTarget && !Ours(c) && c.depth != Depth::None)
        allOurs = false;
    }
    const float map[4] = {mapScaleX_, mapScaleY_, mapX_, mapY_};
    region_.clear();
    region_.push_back({0, 0, direct_->w, direct_->h});
    drewWhole_ = true;
    if (partial_ && allOurs && lastValid_ && direct_ == lastSurface_ && direct_->w == lastW_ && direct_->h == lastH_ &&
        std::memcmp(map, lastMap_, sizeof map) == 0 && lastCommands_.size() == drawn_.size()) {
      // The calls alike at both ends are the same pixels; between them, what either frame drew,
      // or of two calls alike but for their vertices, where their triangles differ.
      const size_t n = drawing_.size(), m = drawn_.size();
      size_t head = 0, tail = 0;
      while (head < n && head < m && drawing_[head].signature == drawn_[head].signature) ++head;
      while (tail < n - head && tail < m - head && drawing_[n - 1 - tail].signature == drawn_[m - 1 - tail].signature)
        ++tail;
      boxes_.clear();
      if (n - tail - head == m - tail - head) {
        for (size_t i = head; i < n - tail; ++i) {
          const Command& now = commands_[i];
          const Command& then = lastCommands_[i];
          if (drawing_[i].fields == drawn_[i].fields && now.kind == Kind::Geometry && then.kind == Kind::Geometry) {
            DiffTriangles(now, then, boxes_);
          } else {
            boxes_.push_back(drawing_[i].box);
            boxes_.push_back(drawn_[i].box);
          }
        }
      } else {
        for (size_t i = head; i < n - tail; ++i) boxes_.push_back(drawing_[i].box);
        for (size_t i = head; i < m - tail; ++i) boxes_.push_back(drawn_[i].box);
      }
      tiles_.Reset({clip.x, clip.y, clip.x + clip.w, clip.y + clip.h});
      for (const Box& b : boxes_) tiles_.Mark(b);
      // A call of the renderer that reaches into the region is drawn whole: its tiles join the
      // region, until no such call sticks out.
      for (bool grown = tiles_.any(); grown;) {
        grown = false;
        for (size_t i = 0; i < n; ++i) {
          const Command& c = commands_[i];
          if (c.kind == Kind::ClearDepth || c.kind == Kind::ClearTarget || Ours(c)) continue;
          int all = 0;
          const int in = tiles_.Count(drawing_[i].box, all);
          if (in > 0 && in < all) {
            tiles_.Mark(drawing_[i].box);
            grown = true;
          }
        }
      }
      if (!tiles_.any()) {
        // Nothing changed: the target shows this frame already.
        rowsDrawn_ = 0;
        filled_ = 0;
        region_.clear();
        drewWhole_ = false;
        Clear();
        return;
      }
      tiles_.Rects(region_);
      rowTop = INT_MAX;
      rowBottom = INT_MIN;
      for (const SDL_Rect& r : region_) {
        rowTop = std::min(rowTop, r.y);
        rowBottom = std::max(rowBottom, r.y + r.h);
      }
      partly = true;
      drewWhole_ = false;
    }
    rowsDrawn_ = rowBottom - rowTop;
    raster_.Begin(direct_, {clip.x, rowTop, clip.w, rowBottom - rowTop});
    if (partly) raster_.LimitTo(region_);
    raster_.ResetCounters();
    drawn_.swap(drawing_);
    lastSurface_ = direct_;
    lastW_ = direct_->w;
    lastH_ = direct_->h;
    std::memcpy(lastMap_, map, sizeof map);
  }
  // Only a frame of our own filler is known to stay in its rows.
  lastValid_ = direct && allOurs;
  bool locked = false;
  bool issued = false;  // the renderer may hold queued work of its own
  auto lock = [&] {
    // What the renderer has queued must land before we touch the pixels.
    if (issued) SDL_RenderFlush(renderer_);
    issued = false;
    if (!locked && SDL_MUSTLOCK(direct_)) locked = SDL_LockSurface(direct_) == 0;
  };
  auto unlock = [&] {
    // Our queued work lands before the renderer draws over it.
    raster_.Finish();
    if (locked) SDL_UnlockSurface(direct_);
    locked = false;
  };
  for (const Command& c : commands_) {
    if (direct && c.kind == Kind::ClearDepth) {
      lock();
      raster_.QueueClearDepth();
    } else if (direct && c.kind == Kind::ClearTarget) {
      lock();
      SDL_Rect whole{0, 0, direct_->w, direct_->h};
      if (c.blend) {
        raster_.QueueClearColour(whole, {0, 0, 0, 255});
        // The logical screen's pixels, as the filler maps them.
        int x0 = static_cast<int>(std::lround(c.dst.x * mapScaleX_ + mapX_));
        int y0 = static_cast<int>(std::lround(c.dst.y * mapScaleY_ + mapY_));
        int x1 = static_cast<int>(std::lround((c.dst.x + c.dst.w) * mapScaleX_ + mapX_));
        int y1 = static_cast<int>(std::lround((c.dst.y + c.dst.h) * mapScaleY_ + mapY_));
        raster_.QueueClearColour({x0, y0, x1 - x0, y1 - y0}, c.color);
      } else {
        raster_.QueueClearColour(whole, c.color);
      }
    } else if (direct && Ours(c)) {
      lock();
      QueueDirect(c);
    } else if (direct && c.depth != Depth::None) {
      unlock();
      DrawTested(c);
      issued = true;
    } else {
      // Drawn in part, a call of the renderer outside the region drawn again is already there.
      if (partly) {
        const Box& d = drawn_[static_cast<size_t>(&c - commands_.data())].box;
        bool touches = false;
        for (const SDL_Rect& r : region_) touches = touches || Overlap(d, {r.x, r.y, r.x + r.w, r.y + r.h});
        if (!touches) continue;
      }
      unlock();
      Issue(c);
      issued = true;
    }
  }
  unlock();
  if (direct && issued) SDL_RenderFlush(renderer_);
  filled_ = direct ? raster_.pixelsWritten() : 0;
  if (lastValid_) {
    // Kept for the next frame's comparison of triangles.
    std::swap(lastCommands_, commands_);
    std::swap(lastVertices_, vertices_);
    std::swap(lastInvZ_, invZ_);
  } else {
    lastCommands_.clear();
  }
  Clear();
}

void DrawList::ToRaster(const Command& c, std::vector<DepthRaster::Vertex>& out) const {
  out.clear();
  auto map = [&](float x, float y, float invZ, SDL_Color col, float u = 0, float v = 0) {
    return DepthRaster::Vertex{x * mapScaleX_ + mapX_, y * mapScaleY_ + mapY_, invZ, col, u, v};
  };
  if (c.kind == Kind::Copy) {
    const SDL_FRect& d = c.dst;
    SDL_Color w{255, 255, 255, 255};
    // The rectangle becomes two triangles sharing the diagonal from a to cc. QueueDirect fills in
    // texture coordinates by this same corner order, so the two must change together.
    DepthRaster::Vertex a = map(d.x, d.y, c.copyInvZ, w), b = map(d.x + d.w, d.y, c.copyInvZ, w),
                        cc = map(d.x + d.w, d.y + d.h, c.copyInvZ, w), e = map(d.x, d.y + d.h, c.copyInvZ, w);
    out.insert(out.end(), {a, b, cc, a, cc, e});
    return;
  }
  for (int i = 0; i < c.count; ++i) {
    const SDL_Vertex& v = vertices_[static_cast<size_t>(c.first + i)];
    out.push_back(map(v.position.x, v.position.y, invZ_[static_cast<size_t>(c.first + i)], v.color, v.tex_coord.x,
                      v.tex_coord.y));
  }
}

// True when raster_ can draw the command alone: plain rectangles, untextured geometry, and
// textured work whose pixels are registered in pixels_.
bool DrawList::Ours(const Command& c) const {
  if (c.kind == Kind::Rect) return true;
  if (c.kind != Kind::Geometry && c.kind != Kind::Copy) return false;
  if (c.kind == Kind::Copy || c.texture) return pixels_.count(c.texture) != 0;
  return true;
}

void DrawList::QueueDirect(const Command& c) {
  if (c.kind == Kind::Rect) {
    // Whole pixels as the software renderer takes them: corner and size each scaled and truncated.
    int x = static_cast<int>(c.dst.x * mapScaleX_), y = static_cast<int>(c.dst.y * mapScaleY_);
    // The minimum of 1 keeps thin lines visible: a width of 0.4 at scale 1 truncates to 0 and is
    // drawn 1 pixel wide.
    int w = std::max(static_cast<int>(c.dst.w * mapScaleX_), 1),
        h = std::max(static_cast<int>(c.dst.h * mapScaleY_), 1);
    raster_.QueueRect({x + viewportX_, y + viewportY_, w, h}, c.color);
    return;
  }
  bool test = c.depth != Depth::None;
  const DepthRaster::Pixels* pixels = nullptr;
  if (c.texture) {
    auto it = pixels_.find(c.texture);
    if (it == pixels_.end()) return;
    pixels = &it->second;
  }
  if (c.kind == Kind::Geometry) {
    ToRaster(c, rasterVerts_);
    if (pixels) {
      // As the software renderer places textured triangles: corners on whole pixels and texels,
      // so a screen looks the same whichever of the two draws it.
      // Its texels span each triangle up to the last one inside, not past it.
      float tw = static_cast<float>(pixels->w), th = static_cast<float>(pixels->h);
      for (size_t t = 0; t + 2 < rasterVerts_.size(); t += 3) {
        DepthRaster::Vertex* tri = rasterVerts_.data() + t;
        float su[3], sv[3];
        for (int k = 0; k < 3; ++k) {
          // Corners shared by neighbouring triangles floor to the same pixel, so the triangles
          // still meet.
          tri[k].x = std::floor(tri[k].x);
          tri[k].y = std::floor(tri[k].y);
          su[k] = std::floor(tri[k].u * tw);
          sv[k] = std::floor(tri[k].v * th);
        }
        float maxU = std::max({su[0], su[1], su[2]}), minU = std::min({su[0], su[1], su[2]});
        float maxV = std::max({sv[0], sv[1], sv[2]}), minV = std::min({sv[0], sv[1], sv[2]});
        for (int k = 0; k < 3; ++k) {
          // With a 64-texel width, u from 0 to 1 gives 0 and 64, and 64 is pulled back to 63, the
          // last real column. If all three corners share one column nothing moves, since that
          // would pick the texel before it.
          if (maxU > minU && su[k] == maxU) su[k] -= 1;
          if (maxV > minV && sv[k] == maxV) sv[k] -= 1;
          tri[k].u = su[k] / tw;
          tri[k].v = sv[k] / th;
        }
      }
      raster_.QueueTextured(rasterVerts_.data(), rasterVerts_.size(), *pixels, test);
    } else if (c.blend) {
      raster_.QueueBlend(rasterVerts_.data(), rasterVerts_.size(), test);
    } else {
      // Only opaque fills can write depth; textured and alpha-blended triangles recorded as
      // TestWrite are just tested.
      raster_.QueueFill(rasterVerts_.data(), rasterVerts_.size(), test, c.depth == Depth::TestWrite);
    }
    return;
  }
  if (c.kind == Kind::Copy && pixels) {
    ToRaster(c, rasterVerts_);
    // The source rectangle's share of the texture, corner to corner.
    float u0 = static_cast<float>(c.src.x) / static_cast<float>(pixels->w);
    float u1 = static_cast<float>(c.src.x + c.src.w) / static_cast<float>(pixels->w);
    float v0 = static_cast<float>(c.src.y) / static_cast<float>(pixels->h);
    float v1 = static_cast<float>(c.src.y + c.src.h) / static_cast<float>(pixels->h);
    const float uv[6][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}};
    for (size_t i = 0; i < 6; ++i) {
      rasterVerts_[i].u = uv[i][0];
      rasterVerts_[i].v = uv[i][1];
      // ToRaster made the corners white; the copy's tint and alpha replace that here.
      rasterVerts_[i].color = c.color;
    }
    raster_.QueueTextured(rasterVerts_.data(), rasterVerts_.size(), *pixels, test);
  }
}

// Lets the renderer draw the whole shape, then puts back the old pixels where a nearer surface
// should have covered it. raster_'s queue must already be finished.
void DrawList::DrawTested(const Command& c) {
  ToRaster(c, rasterVerts_);
  if (SDL_MUSTLOCK(direct_) && SDL_LockSurface(direct_) != 0) {
    // If the surface cannot be locked, the shape is drawn without a depth test rather than
    // dropped.
    Issue(c);
    return;
  }
  // Earlier renderer work must be in the surface before Save copies it, or Restore would bring
  // back outdated pixels.
  SDL_RenderFlush(renderer_);
  DepthRaster::Coverage cov = raster_.Classify(rasterVerts_.data(), rasterVerts_.size());
  if (cov.visible == 0) {
    if (SDL_MUSTLOCK(direct_)) SDL_UnlockSurface(direct_);
    return;  // wholly behind nearer surfaces
  }
  bool partial = cov.hidden > 0;
  // The copy is needed only when something is hidden; a fully visible shape skips both Save and
  // Restore.
  if (partial) raster_.Save(cov.bounds, saved_);
  if (SDL_MUSTLOCK(direct_)) SDL_UnlockSurface(direct_);
  Issue(c);
  if (!partial) return;
  // The draw may still be batched; restoring before it lands would let it cover the repaired
  // pixels again.
  SDL_RenderFlush(renderer_);
  bool relocked = SDL_MUSTLOCK(direct_) && SDL_LockSurface(direct_) == 0;
  raster_.Restore(rasterVerts_.data(), rasterVerts_.size(), cov.bounds, saved_);
  if (relocked) SDL_UnlockSurface(direct_);
}

void DrawList::SaveSince(const Mark& m, Segment& out) const {
  out.commands_.assign(commands_.begin() + static_cast<ptrdiff_t>(m.commands), commands_.end());
  // Offsets become relative to the segment: with 300 vertices at the mark, a first of 360 is
  // stored as 60. Append to a list holding 90 vertices then makes it 150.
  for (Command& c : out.commands_)
    if (c.kind == Kind::Geometry) c.first -= static_cast<int>(m.vertices);
  out.vertices_.assign(vertices_.begin() + static_cast<ptrdiff_t>(m.vertices), vertices_.end());
  out.invZ_.assign(invZ_.begin() + static_cast<ptrdiff_t>(m.vertices), invZ_.end());
}

void DrawList::Append(const Segment& s) {
  // Taken before the vertices are inserted, since it is the index where the segment's first one
  // will land.
  int base = static_cast<int>(vertices_.size());
  for (Command c : s.commands_) {
    if (c.kind == Kind::Geometry) c.first += base;
    commands_.push_back(c);
  }
  vertices_.insert(vertices_.end(), s.vertices_.begin(), s.vertices_.end());
  invZ_.insert(invZ_.end(), s.invZ_.begin(), s.invZ_.end());
  if (capture_) capture_->insert(capture_->end(), s.vertices_.begin(), s.vertices_.end());
}

void DrawList::Clear() {
  vertices_.clear();
  invZ_.clear();
  commands_.clear();
}

void DrawList::ReleaseBuffers() {
  vertices_ = {};
  invZ_ = {};
  drawn_ = {};
  drawing_ = {};
  lastCommands_ = {};
  lastVertices_ = {};
  lastInvZ_ = {};
  boxes_ = {};
  lastValid_ = false;
  commands_ = {};
  indices_ = {};
  rasterVerts_ = {};
  saved_ = {};
  raster_.ReleaseBuffers();
}

}  // namespace engine
