/*
 * Paints rings and sprites once in software and keeps them as textures, so later draws of the same
 * shape only look them up. Ring and Bake each build a key from what they draw, try Find, and on a
 * miss paint an ARGB surface and pass it to Keep, which uploads it and evicts old entries.
 * entries_ runs from most to least recently used and index_ points into it, so the two must change
 * together. BeginFrame has to run each frame: entries used in the current frame are spared from
 * eviction. Returned textures stay the cache's own.
 */
#include "engine/backend/sdl/ShapeCache.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/backend/sdl/DrawList.h"
#include "engine/backend/sdl/OutputBound.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/ScreenPaintTarget.h"
#include "engine/backend/sdl/SpritePainter.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/TextureSerial.h"

namespace engine {

namespace {

std::string ColourKey(SDL_Color c) { return std::to_string((Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b}); }

// Exact: two sizes a rounding apart can lay a label out a pixel apart, and a baked sprite must be
// the one a fresh cache would bake.
std::string Num(float v) { return std::to_string(std::bit_cast<uint32_t>(v)); }

// Blending onto a transparent surface leaves colours multiplied by their coverage; dividing it
// back out gives a texture that blends like the original drawing.
void Unpremultiply(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = row[x], a = p >> 24;
      if (a == 0 || a == 255) continue;
      // Adding a / 2 rounds to nearest: a channel of 64 at alpha 128 becomes (64 * 255 + 64) / 128
      // = 128. The cap catches a channel that rounding left above its alpha.
      auto ch = [&](int shift) { return std::min<Uint32>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
      row[x] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
}

}  // namespace

ShapeCache::ShapeCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t maxBytes, size_t maxEntries)
    : renderer_(renderer),
      fonts_(fonts),
      maxBytes_(maxBytes),
      maxEntries_(std::max<size_t>(maxEntries, 1)),
      byteBound_(maxBytes) {}

ShapeCache::~ShapeCache() { Clear(); }

void ShapeCache::BeginFrame() {
  ++frame_;
  // Nothing is evicted here; a lowered bound takes effect at the next Keep.
  byteBound_ = OutputScaledBound(renderer_, maxBytes_, kMinBytes, byteBound_);
}

void ShapeCache::Clear() {
  for (auto& e : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  index_.clear();
  bytes_ = 0;
}

SDL_Texture* ShapeCache::Find(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // splice moves the node without invalidating iterators, so index_ needs no update.
  entries_.splice(entries_.begin(), entries_, it->second);
  entries_.front().lastFrame = frame_;
  return entries_.front().texture;
}

// Takes ownership of `pixels` and frees it even when the upload fails. A failure stores nothing,
// so the next request paints again.
SDL_Texture* ShapeCache::Keep(std::string key, SDL_Surface* pixels) {
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, pixels);
  size_t bytes = static_cast<size_t>(pixels->w) * static_cast<size_t>(pixels->h) * 4u;
  SDL_FreeSurface(pixels);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  TextureSerial::Renew(tex);
  ++made_;
  // The key is copied here and moved only on the next line; Evict needs the entry's copy to find
  // its index_ record.
  entries_.push_front({key, tex, bytes, frame_});
  index_.emplace(std::move(key), entries_.begin());
  bytes_ += bytes;
  Evict();
  return tex;
}

void ShapeCache::Evict() {
  auto it = entries_.end();
  // Small rings cost few bytes each; the count is bounded as well.
  while (it != entries_.begin() && (bytes_ > byteBound_ || entries_.size() > maxEntries_)) {
    --it;
    // The list is in order of use, so everything further forward was used this frame too. The
    // bounds may therefore be exceeded until a later frame.
    if (it->lastFrame >= frame_) break;  // still to be drawn this frame
    index_.erase(it->key);
    if (it->texture) SDL_DestroyTexture(it->texture);
    bytes_ -= std::min(bytes_, it->bytes);
    it = entries_.erase(it);
  }
}

SDL_Texture* ShapeCache::Ring(int diameter, int thickness, SDL_Color rgb) {
  if (diameter <= 0 || !renderer_) return nullptr;
  // At the upper limit the hole closes: diameter 5 allows thickness 3, which makes inner -0.5 and
  // the ring a full disc.
  thickness = std::clamp(thickness, 1, (diameter + 1) / 2);
  std::string key = "ring " + std::to_string(diameter) + " " + std::to_string(thickness) + " " + ColourKey(rgb);
  if (SDL_Texture* t = Find(key)) return t;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const float r = static_cast<float>(diameter) * 0.5f, inner = r - static_cast<float>(thickness);
  const Uint32 colour = (Uint32{rgb.r} << 16) | (Uint32{rgb.g} << 8) | Uint32{rgb.b};
  for (int y = 0; y < diameter; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < diameter; ++x) {
      float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
      // Coverage falls from 1 to 0 over one pixel across each edge. With diameter 10 and thickness
      // 2 (r 5, inner 3), a pixel centre at distance 4 gets 1, and one at 3 or 5 gets 0.5, stored
      // as alpha 128.
      float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      if (inner > 0) cover -= std::clamp(inner - d + 0.5f, 0.0f, 1.0f);
      auto a = static_cast<Uint32>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255.0f));
      // The colour stays at full strength whatever the alpha, so a ring needs no Unpremultiply.
      row[x] = (a << 24) | colour;
    }
  }
  return Keep(std::move(key), s);
}

SDL_Texture* ShapeCache::Bake(const Sprite& sprite, int width, int height, float pixelsPerUnit, SDL_Color rgb) {
  if (width <= 0 || height <= 0 || width > kMaxBakeSide || height > kMaxBakeSide || pixelsPerUnit <= 0 || !renderer_)
    return nullptr;
  // The label goes last: it is free text, and spaces in it cannot be mistaken for the breaks
  // between fields.
  std::string key = "sprite " + std::to_string(static_cast<int>(sprite.kind)) + " " + std::to_string(sprite.variant) +
                    " " + Num(sprite.radius) + " " + Num(sprite.border) + " " +
                    ColourKey(Painter::ToSdl(sprite.borderColor)) + " " + ColourKey(Painter::ToSdl(sprite.color2)) +
                    " " + std::to_string(width) + "x" + std::to_string(height) + " " + Num(pixelsPerUnit) + " " +
                    ColourKey(rgb) + " " + sprite.label;
  if (SDL_Texture* t = Find(key)) return t;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  {
    // A renderer of its own: no target switches on the frame's renderer, whatever kind it is.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
      SDL_FreeSurface(s);
      return nullptr;
    }
    {
      // The inner scope destroys the text cache and draw list before the renderer they were built
      // on.
      TextCache text(r, fonts_, 16, 4u << 20);
      text.BeginFrame();
      DrawList list(r);
      // Back to the sprite's own units: 120 pixels at 2 pixels per unit are drawn as 60 units.
      float w = static_cast<float>(width) / pixelsPerUnit, h = static_cast<float>(height) / pixelsPerUnit;
      ScreenPaintTarget target(list, Matrix4x4::Identity(), 0, h, pixelsPerUnit, 1);
      Painter painter(target, &text);
      SpritePainter::Draw(painter, sprite, {0, 0, w, h}, Color(rgb.r / 255.0f, rgb.g / 255.0f, rgb.b / 255.0f, 1));
      list.Flush();
      // SDL may hold draw commands in a batch; they must reach the surface before its pixels are
      // read below.
      SDL_RenderFlush(r);
    }
    SDL_DestroyRenderer(r);
  }
  Unpremultiply(s);
  return Keep(std::move(key), s);
}

}  // namespace engine
