/*
 * Measures a text as its widest line by the number of lines times the line height, remembering
 * each result by size, weight, wrap width and text.
 */
#include "engine/backend/sdl/SdlTextMeasurer.h"

#include <algorithm>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/TextLayout.h"

namespace engine {

namespace {
constexpr size_t kMaxCached = 4096;
}

Vector2 SdlTextMeasurer::Measure(const std::string& utf8, int fontSize, bool bold, float wrapWidth) {
  TTF_Font* font = fonts_.Get(fontSize, bold);
  if (!font) return fallback_.Measure(utf8, fontSize, bold, wrapWidth);
  int wrap = TextLayout::WrapPixels(wrapWidth);
  // The bar ends the numbers, so a text starting with digits can't be mistaken for part of the
  // wrap width: 30 with "05" and 300 with "5" stay apart.
  std::string key = std::to_string(fontSize) + (bold ? "b" : "r") + std::to_string(wrap) + '|' + utf8;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto lines = TextLayout::Break(utf8, wrap, [&](std::string_view s) { return fonts_.Width(s, fontSize, bold); });
  int width = 0;
  for (const auto& l : lines) width = std::max(width, l.width);
  Vector2 size{static_cast<float>(width), static_cast<float>(lines.size() * TextLayout::LineHeight(font))};
  if (cache_.size() >= kMaxCached) cache_.clear();
  cache_.emplace(std::move(key), size);
  return size;
}

}  // namespace engine
