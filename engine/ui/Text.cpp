/*
 * Measures a text's natural size through the context's shared TextMeasurer.
 */
#include "engine/ui/Text.h"

#include "engine/core/Context.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Text::preferredWidth() const { return context().Get<TextMeasurer>().Measure(text, fontSize, bold, 0).x; }

float Text::preferredHeight() const {
  // Wrapped height depends on the current rect width, so that must be set first.
  float w = wrap && rectTransform() ? rectTransform()->rect().width : 0;
  return context().Get<TextMeasurer>().Measure(text, fontSize, bold, w).y * lineSpacing;
}

}  // namespace engine
