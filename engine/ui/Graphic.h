#pragma once
// Something drawn on a canvas; a raycast target takes presses.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class Canvas;

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  RectTransform* rectTransform() const;
  Canvas* canvas() const;  // the root canvas this graphic is drawn on
  // Colour times the alpha of every CanvasGroup above and the tint of a disabled button.
  float EffectiveAlpha() const;
};

}  // namespace engine
