#pragma once
// Measures texts with the game's real font and the renderer's own line breaking, so layout
// (content size fitters, preferred sizes, best fit) matches what is drawn.
#include <string>
#include <unordered_map>

#include "engine/render/EstimateTextMeasurer.h"
#include "engine/render/TextMeasurer.h"

namespace engine {

class FontLibrary;

class SdlTextMeasurer : public TextMeasurer {
 public:
  explicit SdlTextMeasurer(FontLibrary& fonts) : fonts_(fonts) {}
  // Without a usable font this falls back to the rough estimate.
  Vector2 Measure(const std::string& utf8, int fontSize, bool bold, float wrapWidth) override;

 private:
  FontLibrary& fonts_;
  EstimateTextMeasurer fallback_;
  // Layouts ask for the same few strings every frame; the map is dropped whole when it grows large.
  std::unordered_map<std::string, Vector2> cache_;
};

}  // namespace engine
