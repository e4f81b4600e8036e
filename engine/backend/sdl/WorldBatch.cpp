/*
 * Gathers one frame's world triangles and picture copies, then sends them sorted to a DrawList.
 * Begin sets the camera and empties the batch; the Add methods append vertices to vertices_, their
 * inverse depths to invZ_ at the same indices, and an Item naming the slice. Flush orders the
 * items by layer and depth, emits them, and keeps the batch as the last one. RestoreFromLast,
 * AppendFromLast and SameAsLast read that kept batch, so they belong between Begin and Flush.
 */
#include "engine/backend/sdl/WorldBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "engine/backend/sdl/DrawList.h"

namespace engine {

namespace {

constexpr float kGuard = 4;  // the guard band, in screen sizes around the centre
// How much nearer than it is a non-solid item is tested against the solids, in world units.
constexpr float kTestBias = 0.03f;

// With t from 0 to 1 the result stays between a and b, so the cast cannot overflow; halfway from 0
// to 255 is 127.5, rounded to 128.
Uint8 Mix(Uint8 a, Uint8 b, float t) {
  return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

}  // namespace

void WorldBatch::Begin(float fieldOfView, float nearClip, float farClip, float width, float height) {
  // The clamp keeps the tangent positive and finite, as it is a divisor here and in Project.
  tanHalf_ = std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * kDeg2Rad * 0.5f);
  layer_ = 0;
  width_ = width;
  height_ = height;
  aspect_ = width / height;
  near_ = std::max(nearClip, 1e-4f);
  // Keeps the far plane beyond the near one, whatever clip distances are given, so the space
  // between them is never empty.
  far_ = std::max(farClip, near_ * 2);
  focal_ = height * 0.5f / tanHalf_;
  float gx = kGuard * aspect_ * tanHalf_, gy = kGuard * tanHalf_;
  // In view space z grows away from the camera, and a point is inside a plane when its dot product
  // with the normal plus the offset is at least 0. The order is near, far, right, left, top,
  // bottom. With a 90 degree field and aspect 1, gx is 4: at z = 1 a point passes up to x = 4,
  // four times the screen's half width.
  planeNormals_ = {{0, 0, 1}, {0, 0, -1}, {-1, 0, gx}, {1, 0, gx}, {0, -1, gy}, {0, 1, gy}};
  planeOffsets_ = {-near_, far_, 0, 0, 0, 0};
  solid_ = false;
  vertices_.clear();
  invZ_.clear();
  items_.clear();
  copies_.clear();
}

// A larger inverse depth is nearer, so a picture lying on a solid surface at z = 10 is tested as
// 1/9.97 and not 1/10. The floor of half the near distance keeps the divisor positive for items
// close to the camera.
float WorldBatch::TestInvZ(float z) const { return 1.0f / std::max(z - kTestBias, near_ * 0.5f); }

// Walks the edges of a convex polygon, keeping the corners inside the plane and adding a new one
// wherever an edge crosses it. The result can have one corner more than the input, or be empty.
std::vector<WorldBatch::ViewVertex> WorldBatch::ClipToPlane(const std::vector<ViewVertex>& poly, Vector3 n,
                                                            float offset) {
  std::vector<ViewVertex> out;
  size_t count = poly.size();
  for (size_t i = 0; i < count; ++i) {
    const ViewVertex& a = poly[i];
    const ViewVertex& b = poly[(i + 1) % count];
    float da = Vector3::Dot(n, a.pos) + offset, db = Vector3::Dot(n, b.pos) + offset;
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      // The two distances lie on different sides, so their difference is never 0. With da = 3 and
      // db = -1, t is 0.75: the cut is three quarters of the way from a to b.
      float t = da / (da - db);
      out.push_back({Vector3::Lerp(a.pos, b.pos, t),
                     {Mix(a.color.r, b.color.r, t), Mix(a.color.g, b.color.g, t), Mix(a.color.b, b.color.b, t),
                      Mix(a.color.a, b.color.a, t)},
                     {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}});
    }
  }
  return out;
}

bool WorldBatch::Project(Vector3 v, SDL_FPoint& out) const {
  // The small tolerance lets through corners that clipping put on the near plane and rounding left
  // just short of it. On false, out is left as it was.
  if (v.z < near_ * 0.999f) return false;
  float ndcX = v.x / (v.z * tanHalf_ * aspect_);
  float ndcY = v.y / (v.z * tanHalf_);
  // Maps -1..1 to pixels and turns y over, since screen y grows downwards: ndcY = 1 lands on row
  // 0.
  out = {(ndcX * 0.5f + 0.5f) * width_, (0.5f - ndcY * 0.5f) * height_};
  return true;
}

// Clips a convex view-space polygon, projects it and stores it as a fan of triangles around its
// first corner. The item's `depth` only sorts it; the depth test uses each corner's own z. A
// polygon with fewer than three corners, before or after clipping, adds nothing.
void WorldBatch::AddPolygon(SDL_Texture* texture, const ViewVertex* v, size_t count, float depth) {
  if (count < 3) return;
  // Most polygons sit wholly inside every plane; clip only those that do not.
  bool inside = true;
  for (size_t p = 0; p < planeNormals_.size() && inside; ++p)
    for (size_t i = 0; i < count && inside; ++i)
      inside = Vector3::Dot(planeNormals_[p], v[i].pos) + planeOffsets_[p] >= 0;
  const ViewVertex* poly = v;
  size_t n = count;
  if (!inside) {
    a_.assign(v, v + count);
    for (size_t p = 0; p < planeNormals_.size() && a_.size() >= 3; ++p) {
      b_ = ClipToPlane(a_, planeNormals_[p], planeOffsets_[p]);
      std::swap(a_, b_);
    }
    if (a_.size() < 3) return;
    poly = a_.data();
    n = a_.size();
  }
  Item item{layer_, depth, static_cast<uint32_t>(items_.size()), texture, static_cast<uint32_t>(vertices_.size()),
            0,      false};
  item.solid = solid_;
  SDL_Vertex first{}, prev{};
  float firstZ = 0, prevZ = 0;
  for (size_t i = 0; i < n; ++i) {
    SDL_Vertex s{{0, 0}, poly[i].color, poly[i].uv};
    Project(poly[i].pos, s.position);
    // Solids take their true depth and everything else the biased one, so that a flat item on a
    // solid does not flicker against it.
    float iz = solid_ ? 1.0f / std::max(poly[i].pos.z, near_ * 0.5f) : TestInvZ(poly[i].pos.z);
    if (i == 0) {
      first = s;
      firstZ = iz;
    } else if (i >= 2) {
      // From the third corner on, each one closes a triangle, so a quad gives 6 vertices. invZ_
      // must grow by the same amount, because items index both arrays with one range.
      vertices_.insert(vertices_.end(), {first, prev, s});
      invZ_.insert(invZ_.end(), {firstZ, prevZ, iz});
    }
    prev = s;
    prevZ = iz;
  }
  item.count = static_cast<uint32_t>(vertices_.size()) - item.first;
  item.opaque = Opaque(texture, vertices_.data() + item.first, item.count);
  if (item.count > 0) items_.push_back(item);
}

// Takes triangles already in screen pixels, without clipping or projecting them. Vertices beyond
// the last whole triangle are dropped: 7 become 6.
void WorldBatch::AddScreen(SDL_Texture* texture, const SDL_Vertex* v, size_t count, float depth) {
  count -= count % 3;
  if (count == 0) return;
  Item item{layer_,
            depth,
            static_cast<uint32_t>(items_.size()),
            texture,
            static_cast<uint32_t>(vertices_.size()),
            static_cast<uint32_t>(count),
            Opaque(texture, v, count)};
  item.solid = solid_;
  vertices_.insert(vertices_.end(), v, v + count);
  // Only the new elements are filled: the whole item is tested at one biased depth, even when it
  // is marked solid.
  invZ_.resize(vertices_.size(), TestInvZ(depth));
  items_.push_back(item);
}

// A copy has no vertices: `copy` holds its index in copies_, and a value of 0 or more is what
// tells it from triangles when emitting.
void WorldBatch::AddCopy(SDL_Texture* texture, const SDL_FRect& dst, float depth) {
  if (!texture || dst.w <= 0 || dst.h <= 0) return;
  Item item{layer_, depth, static_cast<uint32_t>(items_.size()), texture, 0, 0, false};
  item.copy = static_cast<int>(copies_.size());
  item.copyInvZ = TestInvZ(depth);
  copies_.push_back(dst);
  items_.push_back(item);
}

// Any texture counts as see-through, since its alpha is not looked at; only untextured triangles
// with every alpha at 255 are opaque.
bool WorldBatch::Opaque(SDL_Texture* texture, const SDL_Vertex* v, size_t count) {
  if (texture) return false;
  for (size_t i = 0; i < count; ++i)
    if (v[i].color.a != 255) return false;
  return true;
}

// Draws the sorted items from `from` up to `to` back to front, without a depth test. Only
// neighbours are joined, because merging across another item would change what covers what.
void WorldBatch::EmitPainter(DrawList& out, size_t from, size_t to) {
  // Runs with one texture and blending go to the draw list in one piece.
  size_t i = from;
  while (i < to) {
    SDL_Texture* tex = items_[i].texture;
    if (items_[i].copy >= 0) {
      int w = 0, h = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
      out.Copy(tex, SDL_Rect{0, 0, w, h}, copies_[static_cast<size_t>(items_[i].copy)]);
      ++i;
      continue;
    }
    bool opaque = items_[i].opaque;
    sorted_.clear();
    for (; i < to && items_[i].texture == tex && items_[i].opaque == opaque && items_[i].copy < 0; ++i) {
      const Item& it = items_[i];
      sorted_.insert(sorted_.end(), vertices_.begin() + it.first, vertices_.begin() + it.first + it.count);
    }
    out.Triangles(tex, sorted_.data(), sorted_.size());
  }
}

// Like EmitPainter, but follows `order`, a list of indices into items_, and passes inverse depths
// along. `write` says whether these triangles also enter the depth buffer.
void WorldBatch::Emit(DrawList& out, const std::vector<uint32_t>& order, bool write) {
  size_t k = 0;
  while (k < order.size()) {
    const Item& head = items_[order[k]];
    SDL_Texture* tex = head.texture;
    if (head.copy >= 0) {
      int w = 0, h = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
      out.DepthCopy(tex, SDL_Rect{0, 0, w, h}, copies_[static_cast<size_t>(head.copy)], head.copyInvZ);
      ++k;
      continue;
    }
    bool opaque = head.opaque;
    sorted_.clear();
    sortedInvZ_.clear();
    for (; k < order.size(); ++k) {
      const Item& it = items_[order[k]];
      if (it.texture != tex || it.opaque != opaque || it.copy >= 0) break;
      sorted_.insert(sorted_.end(), vertices_.begin() + it.first, vertices_.begin() + it.first + it.count);
      sortedInvZ_.insert(sortedInvZ_.end(), invZ_.begin() + it.first, invZ_.begin() + it.first + it.count);
    }
    out.DepthTriangles(tex, sorted_.data(), sortedInvZ_.data(), sorted_.size(), write);
  }
}

// Starts a batch with the first items of the last one, up to the mark. It needs a batch without
// items: order numbers and vertex offsets are copied unchanged, and hold only when counted from 0.
bool WorldBatch::RestoreFromLast(const Mark& m) {
  if (!items_.empty() || m.items > lastItems_.size() || m.vertices > lastVertices_.size()) return false;
  vertices_.assign(lastVertices_.begin(), lastVertices_.begin() + static_cast<ptrdiff_t>(m.vertices));
  invZ_.assign(lastInvZ_.begin(), lastInvZ_.begin() + static_cast<ptrdiff_t>(m.vertices));
  items_.assign(lastItems_.begin(), lastItems_.begin() + static_cast<ptrdiff_t>(m.items));
  return true;
}

bool WorldBatch::AppendFromLast(const Mark& from, const Mark& to) {
  if (from.items > to.items || from.vertices > to.vertices || to.items > lastItems_.size() ||
      to.vertices > lastVertices_.size())
    return false;
  // Everything is checked before anything is added, so a refusal leaves the batch untouched.
  // Copies are refused because their index points into copies_, which is not carried over here.
  for (size_t i = from.items; i < to.items; ++i)
    if (lastItems_[i].copy >= 0 || lastItems_[i].first < from.vertices ||
        lastItems_[i].first + lastItems_[i].count > to.vertices)
      return false;
  // Numbered as they would be if added now: their place in the batch and in its vertices.
  const auto shift = static_cast<int64_t>(vertices_.size()) - static_cast<int64_t>(from.vertices);
  for (size_t i = from.items; i < to.items; ++i) {
    Item it = lastItems_[i];
    it.order = static_cast<uint32_t>(items_.size());
    // With 30 vertices in the batch and a range that began at 12, the shift is 18, so an item at
    // 15 moves to 33. The shift can be negative, hence the signed arithmetic.
    it.first = static_cast<uint32_t>(static_cast<int64_t>(it.first) + shift);
    items_.push_back(it);
  }
  vertices_.insert(vertices_.end(), lastVertices_.begin() + static_cast<ptrdiff_t>(from.vertices),
                   lastVertices_.begin() + static_cast<ptrdiff_t>(to.vertices));
  invZ_.insert(invZ_.end(), lastInvZ_.begin() + static_cast<ptrdiff_t>(from.vertices),
               lastInvZ_.begin() + static_cast<ptrdiff_t>(to.vertices));
  return true;
}

// Must run before Flush, which empties the current batch. Textures are compared by address only,
// so new pixels in the same texture do not show here.
bool WorldBatch::SameAsLast() const {
  if (lastVertices_.size() != vertices_.size() || lastItems_.size() != items_.size() ||
      lastCopies_.size() != copies_.size())
    return false;
  // SDL_Vertex and SDL_FRect have no padding; Item has, so it goes field by field.
  auto same = [](const auto& a, const auto& b) {
    return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
  };
  if (!same(vertices_, lastVertices_) || !same(invZ_, lastInvZ_) || !same(copies_, lastCopies_)) return false;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item &a = items_[i], &b = lastItems_[i];
    if (a.layer != b.layer || a.depth != b.depth || a.order != b.order || a.texture != b.texture ||
        a.first != b.first || a.count != b.count || a.opaque != b.opaque || a.copy != b.copy || a.solid != b.solid ||
        a.copyInvZ != b.copyInvZ)
      return false;
  }
  return true;
}

namespace {

// A float's bits as an unsigned number that orders as the float does.
uint32_t Orderable(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  // Negative floats have bits that grow as the value falls, so they are inverted; the others get
  // the top bit, which puts them above. -1 gives 0x407FFFFF, 1 gives 0xBF800000 and 2 gives
  // 0xC0000000.
  return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

}  // namespace

// Empties the kept batch as well as the current one, so afterwards there is nothing to restore
// until another Flush.
void WorldBatch::ReleaseBuffers() {
  for (auto* v : {&vertices_, &sorted_, &lastVertices_}) *v = {};
  for (auto* v : {&invZ_, &sortedInvZ_, &lastInvZ_}) *v = {};
  for (auto* v : {&items_, &byKey_, &lastItems_}) *v = {};
  for (auto* v : {&copies_, &lastCopies_}) *v = {};
  for (auto* v : {&a_, &b_}) *v = {};
  pick_ = {};
  keys_ = {};
}

void WorldBatch::Flush(DrawList& out, bool depth) {
  // By layer, then far to near, then in the order they came: one 64-bit key and the index
  // (the order they came in) sort much faster than the items themselves.
  keys_.resize(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    uint64_t layer = static_cast<uint64_t>(std::clamp(it.layer + 32768, 0, 65535));
    // The inversion happens in 32 bits, before widening, so it cannot spill into the layer's bits.
    // Depth 2 becomes 0x3FFFFFFF and depth 1 becomes 0x407FFFFF, which puts the farther one first.
    uint64_t farFirst = ~Orderable(it.depth);
    // The layer fills the top 16 bits and the depth the 32 below. Equal keys fall back on the
    // index, which keeps items of the same depth in the order they were added.
    keys_[i] = {layer << 48 | farFirst << 16, static_cast<uint32_t>(i)};
  }
  std::sort(keys_.begin(), keys_.end());
  byKey_.resize(items_.size());
  for (size_t i = 0; i < keys_.size(); ++i) byKey_[i] = items_[keys_[i].second];
  std::swap(items_, byKey_);
  size_t i = 0;
  while (i < items_.size()) {
    size_t end = i;
    while (end < items_.size() && items_[end].layer == items_[i].layer) ++end;
    // Layers below 0 are painted back to front even when depth is on.
    if (!depth || items_[i].layer < 0) {
      EmitPainter(out, i, end);
    } else {
      // Each layer from 0 up starts on a clear depth buffer, so it covers the ones below.
      out.ClearDepth();
      pick_.clear();
      for (size_t k = i; k < end; ++k)
        if (items_[k].solid && items_[k].opaque) pick_.push_back(static_cast<uint32_t>(k));
      // Nearest first: what is hidden fails the test instead of being filled and covered.
      std::reverse(pick_.begin(), pick_.end());
      Emit(out, pick_, true);
      pick_.clear();
      for (size_t k = i; k < end; ++k)
        if (!(items_[k].solid && items_[k].opaque)) pick_.push_back(static_cast<uint32_t>(k));
      // Comes after the solids, whose depths must be in the buffer by now. These items stay far to
      // near so that they blend in the right order, and they write no depth.
      Emit(out, pick_, false);
    }
    i = end;
  }
  // Kept as they came (byKey_ holds that order now), for the next frame to reuse or compare.
  std::swap(lastVertices_, vertices_);
  std::swap(lastInvZ_, invZ_);
  std::swap(lastItems_, byKey_);
  std::swap(lastCopies_, copies_);
  // After the swaps these hold the batch before last; clearing them leaves the next one to start
  // empty.
  vertices_.clear();
  invZ_.clear();
  items_.clear();
  copies_.clear();
}

}  // namespace engine
