#include "engine/ui/Text.h"

#include "engine/core/Engine.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Text::preferredWidth() const { return Engine::Current().textMeasurer().Measure(text, fontSize, bold, 0).x; }

float Text::preferredHeight() const {
  float w = wrap && rectTransform() ? rectTransform()->rect().width : 0;
  return Engine::Current().textMeasurer().Measure(text, fontSize, bold, w).y * lineSpacing;
}

}  // namespace engine
