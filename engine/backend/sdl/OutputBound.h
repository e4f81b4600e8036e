#pragma once
// Byte bounds of the renderer's caches, set for a 1080 x 1920 output and scaled down with the
// output's area: a smaller window's pictures are smaller, so it needs fewer bytes for as many.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>

namespace engine {

// `maxBytes` scaled to the renderer's output area against 1080 x 1920, within minBytes..maxBytes;
// `current` when the output's size cannot be read.
inline size_t OutputScaledBound(SDL_Renderer* renderer, size_t maxBytes, size_t minBytes, size_t current) {
  int w = 0, h = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return current;
  const double area = static_cast<double>(w) * h / (1080.0 * 1920.0);
  const auto scaled = static_cast<size_t>(static_cast<double>(maxBytes) * std::min(area, 1.0));
  return std::min(maxBytes, std::max(scaled, minBytes));
}

}  // namespace engine
