/*
 * Turns strings into textures with their line layout and keeps them, most recently used first. Get
 * finds or renders an entry, brings it to the front, picks its texture and then evicts from the
 * back. On a software renderer an entry keeps only coverage, from which tinted copies are made;
 * otherwise it holds one white texture, coloured at draw time. The frame number, raised by
 * BeginFrame, marks what was drawn in the current frame and so must survive eviction.
 */
#include "engine/backend/sdl/TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/OutputBound.h"
#include "engine/backend/sdl/TextureSerial.h"

namespace engine {

namespace {

// Tinted copies kept per string beyond those drawn in the current frame.
constexpr size_t kMaxTints = 4;

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

// Mixing depends on order, so swapping the values of fontSize and rasterSize normally gives
// another hash.
size_t TextCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>{}(k.text);
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(static_cast<size_t>(k.fontSize));
  mix(static_cast<size_t>(k.bold));
  mix(static_cast<size_t>(k.wrap));
  mix(static_cast<size_t>(k.rasterSize));
  mix(static_cast<size_t>(k.outline));
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t maxEntries, size_t maxBytes)
    : renderer_(renderer),
      fonts_(fonts),
      maxEntries_(std::max<size_t>(maxEntries, 1)),
      maxBytes_(maxBytes),
      byteBound_(maxBytes) {
  SDL_RendererInfo info{};
  // With no renderer, or if the query fails, softwareTint_ keeps its initial value.
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
    softwareTint_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Destroys textures, so it has to run while their renderer still exists.
TextCache::~TextCache() { Clear(); }

void TextCache::BeginFrame() {
  // Entries of the previous frame become evictable from here on.
  ++frame_;
  byteBound_ = OutputScaledBound(renderer_, maxBytes_, kMinBytes, byteBound_);
}

void TextCache::Clear() {
  // Textures are freed before the nodes that point to them, and the index goes too because it
  // holds iterators into the list. Drawables from Get are no longer valid afterwards.
  for (auto& e : entries_) Release(e);
  entries_.clear();
  index_.clear();
  bytes_ = 0;
}

void TextCache::Release(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& t : e.tinted)
    if (t.texture) SDL_DestroyTexture(t.texture);
  e.texture = nullptr;
  e.tinted.clear();
  e.coverage = {};
  // The sizes are unsigned, so the subtraction is capped to keep it from wrapping around. e.bytes
  // includes the tinted copies.
  bytes_ -= std::min(bytes_, e.bytes);
  e.bytes = 0;
}

TextCache::Drawable TextCache::Get(const std::string& text, int fontSize, bool bold, float wrapWidth, int rasterSize,
                                   int outline, SDL_Color color) {
  if (text.empty() || rasterSize <= 0 || fontSize <= 0 || !renderer_) return {};
  // A negative outline counts as 0, so -1 and 0 share an entry.
  Key key{text, fontSize, bold, TextLayout::WrapPixels(wrapWidth), rasterSize, std::max(outline, 0)};
  auto it = index_.find(key);
  if (it != index_.end()) {
    // Splicing relinks the node without copying it, so the iterators in index_ and pointers to the
    // entry stay valid.
    entries_.splice(entries_.begin(), entries_, it->second);
  } else {
    Entry e;
    e.key = std::move(key);
    // A failed render is not stored, so the next call tries again.
    if (!Render(e)) return {};
    entries_.push_front(std::move(e));
    // The key was moved into the entry and then into the list, so it is read back from there.
    index_.emplace(entries_.front().key, entries_.begin());
    bytes_ += entries_.front().bytes;
  }
  Entry& e = entries_.front();
  e.lastFrame = frame_;
  Drawable d{&e, nullptr, {255, 255, 255, 255}};
  // Text of spaces only has no width: the caller gets the layout with a null texture.
  if (e.width > 0) {
    if (softwareTint_) {
      // The colour is already in these pixels, so the modulation stays white; applying it again
      // would tint twice.
      d.texture = TintedTexture(e, color);
    } else {
      d.texture = e.texture;
      d.mod = color;
    }
  }
  // Runs last, once this entry carries the current frame number and any new tint has been counted,
  // so it can't remove what is being returned.
  Evict();
  return d;
}

SDL_Texture* TextCache::TintedTexture(Entry& e, SDL_Color c) {
  for (auto& t : e.tinted)
    if (SameColor(t.color, c)) {
      t.lastFrame = frame_;
      return t.texture;
    }
  // Re-tint the stalest copy not drawn this frame, or make a new one.
  Tinted* slot = nullptr;
  // With four copies, two of them drawn this frame, the older of the other two is reused; if all
  // four were drawn, a fifth is added, since overwriting one would change a picture still to be
  // issued.
  if (e.tinted.size() >= kMaxTints) {
    for (auto& t : e.tinted)
      if (t.lastFrame < frame_ && (!slot || t.lastFrame < slot->lastFrame)) slot = &t;
  }
  if (!slot) {
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, e.width, e.height);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    e.tinted.push_back({c, tex, 0});
    size_t add = static_cast<size_t>(e.width) * static_cast<size_t>(e.height) * 4u;
    // Added to both totals, because Release takes e.bytes off bytes_.
    e.bytes += add;
    bytes_ += add;
    slot = &e.tinted.back();
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(slot->texture, nullptr, &pixels, &pitch) != 0) return nullptr;
  const Uint32 rgb = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
  for (int y = 0; y < e.height; ++y) {
    const uint8_t* src = e.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(e.width);
    // Rows are found by pitch, which may be more than four bytes per pixel of width.
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
    for (int x = 0; x < e.width; ++x) {
      Uint32 a = Uint32{src[x]} * c.a;
      // Adding 127 rounds to nearest: coverage 100 at alpha 99 gives 9900, then 10027 / 255 = 39,
      // where plain division would give 38.
      dst[x] = (((a + 127) / 255) << 24) | rgb;
    }
  }
  SDL_UnlockTexture(slot->texture);
  // Reused textures keep their pointer while their pixels change, so the pointer alone can't
  // reveal the new content.
  TextureSerial::Renew(slot->texture);
  slot->color = c;
  slot->lastFrame = frame_;
  return slot->texture;
}

void TextCache::Evict() {
  // Entries drawn this frame stay: their textures are still to be issued.
  auto it = entries_.end();
  while (it != entries_.begin() && (entries_.size() > maxEntries_ || bytes_ > byteBound_)) {
    --it;
    // The list is in order of use, so everything further forward was drawn this frame as well. The
    // limits may therefore be exceeded until a later frame.
    if (it->lastFrame >= frame_) break;
    index_.erase(it->key);
    Release(*it);
    it = entries_.erase(it);
  }
}

bool TextCache::Render(Entry& e) {
  // Each font is read at once: asking for another size may set the same font anew.
  TTF_Font* layoutFont = fonts_.Get(e.key.fontSize, e.key.bold);
  if (!layoutFont) return false;
  e.lineHeight = TextLayout::LineHeight(layoutFont);
  TTF_Font* rasterFont = fonts_.Get(e.key.rasterSize, e.key.bold, e.key.outline);
  if (!rasterFont) return false;
  const int rasterSkip = TTF_FontLineSkip(rasterFont);
  int layoutSize = e.key.fontSize;
  bool bold = e.key.bold;
  // Lines break at the layout size, not the raster size, so the same text wraps alike at every
  // output scale.
  e.lines =
      TextLayout::Break(e.key.text, e.key.wrap, [&](std::string_view s) { return fonts_.Width(s, layoutSize, bold); });
  e.lineRects.assign(e.lines.size(), SDL_Rect{0, 0, 0, 0});
  ++rasterised_;

  std::vector<SDL_Surface*> pieces(e.lines.size(), nullptr);
  const SDL_Color white{255, 255, 255, 255};
  int width = 0, height = 0;
  for (size_t i = 0; i < e.lines.size(); ++i) {
    const auto& l = e.lines[i];
    // An empty line makes no picture but keeps its index, so the lines below it still move down.
    if (l.end <= l.begin) continue;
    std::string piece = e.key.text.substr(l.begin, l.end - l.begin);
    pieces[i] = fonts_.Render(piece, e.key.rasterSize, e.key.bold, e.key.outline, white);
    if (!pieces[i]) continue;
    width = std::max(width, pieces[i]->w);
    height = std::max(height, static_cast<int>(i) * rasterSkip + pieces[i]->h);
  }
  auto freePieces = [&pieces] {
    for (SDL_Surface*& s : pieces)
      if (s) SDL_FreeSurface(s), s = nullptr;
  };
  if (width <= 0 || height <= 0) {
    freePieces();  // only spaces: nothing to draw, the layout is still worth keeping
    return true;
  }
  SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!mask) {
    freePieces();
    return false;
  }
  SDL_FillRect(mask, nullptr, 0);
  for (size_t i = 0; i < pieces.size(); ++i) {
    SDL_Surface* s = pieces[i];
    if (!s) continue;
    SDL_Rect dst{0, static_cast<int>(i) * rasterSkip, s->w, s->h};
    // Copies colour and alpha unchanged; blending white onto transparent black would darken the
    // soft edges.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, nullptr, mask, &dst);
    // Built afresh rather than taken from dst, which SDL_BlitSurface overwrites with the clipped
    // rect.
    e.lineRects[i] = {0, static_cast<int>(i) * rasterSkip, s->w, s->h};
  }
  freePieces();
  e.width = width;
  e.height = height;
  size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height) * 4u;
  if (softwareTint_) {
    // Only the coverage is needed to tint: a quarter of the white picture's bytes.
    e.coverage.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
      const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(mask->pixels) + y * mask->pitch);
      uint8_t* dst = e.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
      // The text was rendered white, so alpha alone carries its shape.
      for (int x = 0; x < width; ++x) dst[x] = static_cast<uint8_t>(src[x] >> 24);
    }
    SDL_FreeSurface(mask);
    e.bytes = e.coverage.size();
    return true;
  }
  e.texture = SDL_CreateTextureFromSurface(renderer_, mask);
  SDL_FreeSurface(mask);
  if (!e.texture) return false;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  TextureSerial::Renew(e.texture);
  e.bytes = pixels;
  return true;
}

}  // namespace engine
