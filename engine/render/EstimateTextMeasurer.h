#pragma once
// A rough measure from the font size, for engines without a font (the default service).
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextMeasurer.h"

namespace engine {

class EstimateTextMeasurer : public TextMeasurer {
 public:
  Vector2 Measure(const std::string& utf8, int fontSize, bool bold, float wrapWidth) override;
};

}  // namespace engine
