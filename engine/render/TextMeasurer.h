#pragma once
// Measures UI and world texts. The SDL backend measures with the real font (also headless);
// the default estimate is only for engines without a font.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Size in pixels of `utf8` at `fontSize`, wrapped at `wrapWidth` when > 0; lines split on '\n'.
  virtual Vector2 Measure(const std::string& utf8, int fontSize, bool bold, float wrapWidth) = 0;
};

}  // namespace engine
