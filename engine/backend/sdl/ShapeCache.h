#pragma once
// Pictures that are costly to draw as triangles, kept as textures of one SDL_Renderer: the
// software renderer blends every anti-aliased edge triangle through a scratch surface, while a
// textured blit is cheap. Two kinds:
//  - rings and discs (corners of rounded panels), rasterised directly with exact coverage;
//  - whole generated sprites (coins, icons, flags...) baked once at their pixel size.
// Entries are tinted in the colour asked for (alpha stays a per-draw modulation) and kept
// least recently used first out; textures handed out stay valid until the next BeginFrame.
#include <SDL2/SDL.h>

#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/Sprite.h"

namespace engine {

class FontLibrary;

class ShapeCache {
 public:
  ShapeCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t maxBytes = kMaxBytes, size_t maxEntries = 2048);
  // For a 1080 x 1920 output, where one frame's shapes are well under a megabyte: this keeps
  // several screens'. Tints that change from frame to frame (a fading or pulsing panel) make a
  // new entry each, so the cache runs full and its bound is what it costs. A smaller output's
  // shapes are smaller, and so is the bound (byteBound), down to kMinBytes.
  static constexpr size_t kMaxBytes = 5u << 19;  // 2.5 MB
  static constexpr size_t kMinBytes = 1u << 20;
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // Starts a frame: what is handed out from here on stays until the next one.
  void BeginFrame();
  // An anti-aliased ring `diameter` pixels across and `thickness` thick (a disc when thickness
  // reaches the centre), in `rgb` at full alpha; null when it cannot be made.
  SDL_Texture* Ring(int diameter, int thickness, SDL_Color rgb);
  // `sprite` painted into `width` x `height` pixels, `pixelsPerUnit` pixels to its local unit
  // (its radius and border are in local units), tinted `rgb`. Null when too big to keep.
  SDL_Texture* Bake(const Sprite& sprite, int width, int height, float pixelsPerUnit, SDL_Color rgb);

  static constexpr int kMaxBakeSide = 512;
  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  size_t maxBytes() const { return maxBytes_; }
  size_t maxEntries() const { return maxEntries_; }
  // The bound in force: maxBytes scaled to the renderer's output area.
  size_t byteBound() const { return byteBound_; }
  // New bounds, applied from the next shape made.
  void SetLimits(size_t maxBytes, size_t maxEntries) {
    maxBytes_ = maxBytes;
    byteBound_ = maxBytes;
    maxEntries_ = maxEntries > 0 ? maxEntries : 1;
  }
  int made() const { return made_; }
  void Clear();

 private:
  struct Entry {
    std::string key;
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
  };
  SDL_Texture* Find(const std::string& key);
  SDL_Texture* Keep(std::string key, SDL_Surface* pixels);
  void Evict();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  size_t maxBytes_, maxEntries_, byteBound_;
  uint64_t frame_ = 1;
  std::list<Entry> entries_;
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  size_t bytes_ = 0;
  int made_ = 0;
};

}  // namespace engine
