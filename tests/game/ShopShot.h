#pragma once
// A written screenshot read back as pixels, addressed in logical screen points, for tests that
// check what a shop or panel shows.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

// The shot as pixels, read back from the written file.
class ShopShot {
 public:
  explicit ShopShot(const std::string& path) : surface_(IMG_Load(path.c_str())) {
    if (surface_) converted_ = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
  }
  ~ShopShot() {
    if (converted_) SDL_FreeSurface(converted_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return converted_ != nullptr; }
  // 0xRRGGBB at a point of the logical 1080 x 1920 screen (origin bottom left).
  uint32_t At(engine::Vector2 logical) const {
    const int x = static_cast<int>(logical.x / 1080.0f * static_cast<float>(converted_->w));
    const int y = converted_->h - 1 - static_cast<int>(logical.y / 1920.0f * static_cast<float>(converted_->h));
    if (x < 0 || y < 0 || x >= converted_->w || y >= converted_->h) return 0;
    const auto* p = static_cast<const uint8_t*>(converted_->pixels) + y * converted_->pitch + x * 3;
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Surface* converted_ = nullptr;
};

inline float Distance(uint32_t a, uint32_t b) {
  auto ch = [](uint32_t v, int s) { return static_cast<float>((v >> s) & 0xFF); };
  float d = 0;
  for (int s : {0, 8, 16}) d += std::abs(ch(a, s) - ch(b, s));
  return d;
}
