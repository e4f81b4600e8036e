#pragma once
// Rendered strings as textures of one SDL_Renderer, least recently used first out.
//
// Lines break at the layout size (the size the measurer reports) and rasterise at the output
// size, so text is drawn pixel for pixel whatever the window scale. A string is rasterised once,
// in white. Other renderers tint it per draw (colour and alpha modulation); the software
// renderer blits modulated textures about ten times slower, so there each colour in use gets
// its own pre-tinted copy, made from the string's coverage (kept at one byte a pixel).
//
// Textures handed out during a frame stay alive and unchanged until the next BeginFrame, since
// the caller's draw lists are issued later.
#include <SDL2/SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/TextLayout.h"
#include "engine/core/Math.h"

namespace engine {

class FontLibrary;

class TextCache {
 public:
  struct Key {
    std::string text;
    int fontSize = 0;  // layout size
    bool bold = false;
    int wrap = 0;        // layout pixels, 0 = no wrapping
    int rasterSize = 0;  // output pixels
    int outline = 0;     // output pixels
    bool operator==(const Key&) const = default;
  };
  struct Tinted {
    SDL_Color color{};
    SDL_Texture* texture = nullptr;
    uint64_t lastFrame = 0;
  };
  struct Entry {
    Key key;
    std::vector<uint8_t> coverage;   // one byte a pixel, rows of `width` (software renderer)
    SDL_Texture* texture = nullptr;  // white texture (other renderers)
    std::vector<Tinted> tinted;      // software renderer
    int width = 0, height = 0;       // texture pixels; 0 when there is nothing to draw
    std::vector<TextLayout::Line> lines;
    std::vector<SDL_Rect> lineRects;  // each line's pixels in the texture
    int lineHeight = 0;               // layout pixels between baselines
    uint64_t lastFrame = 0;
    size_t bytes = 0;
  };
  // What to draw: `texture` with colour modulation `mod` (white on the software renderer).
  struct Drawable {
    const Entry* entry = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Color mod{255, 255, 255, 255};
  };

  TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t maxEntries = 512, size_t maxBytes = kMaxBytes);
  // For a 1080 x 1920 output, where one frame's text is at most about 3 MB: this keeps the screen
  // shown and part of the one before. A smaller output's strings are smaller, and so is the bound
  // (byteBound), down to kMinBytes.
  static constexpr size_t kMaxBytes = 4u << 20;
  static constexpr size_t kMinBytes = 3u << 19;
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Starts a frame: what is handed out from here on stays until the next one.
  void BeginFrame();
  // The string laid out and rendered in `color`; entry null for an empty string or without a
  // font, texture null when there is nothing to draw (spaces only).
  Drawable Get(const std::string& text, int fontSize, bool bold, float wrapWidth, int rasterSize, int outline,
               SDL_Color color);

  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  size_t maxEntries() const { return maxEntries_; }
  size_t maxBytes() const { return maxBytes_; }
  // The bound in force: maxBytes scaled to the renderer's output area.
  size_t byteBound() const { return byteBound_; }
  // New bounds, applied from the next string asked for.
  void SetLimits(size_t maxEntries, size_t maxBytes) {
    maxEntries_ = maxEntries > 0 ? maxEntries : 1;
    maxBytes_ = maxBytes;
    byteBound_ = maxBytes;
  }
  // Strings rasterised so far; a frame that changes no text adds none.
  int rasterised() const { return rasterised_; }
  bool softwareTint() const { return softwareTint_; }
  void Clear();

 private:
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  bool Render(Entry& e);
  SDL_Texture* TintedTexture(Entry& e, SDL_Color c);
  void Evict();
  void Release(Entry& e);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  size_t maxEntries_, maxBytes_, byteBound_;
  bool softwareTint_ = false;
  uint64_t frame_ = 1;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  size_t bytes_ = 0;
  int rasterised_ = 0;
};

}  // namespace engine
