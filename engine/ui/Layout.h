#pragma once
// Stacks children top to bottom (VerticalLayoutGroup) and sizes an element to its content
// (ContentSizeFitter). Applied by the event system before input and by the renderer before drawing.
#include "engine/core/Behaviour.h"
#include "engine/render/TextAnchor.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class VerticalLayoutGroup : public Behaviour {
 public:
  float spacing = 0;
  Padding padding;
  bool childControlWidth = true;  // stretch children to the width
  TextAnchor childAlignment = TextAnchor::UpperCenter;
  void Layout();
  float PreferredHeight() const;
};

class ContentSizeFitter : public Behaviour {
 public:
  bool fitHorizontal = false;
  bool fitVertical = true;
  void Fit();
};

// Lays out every layout group and fitter of the world, children first.
void ApplyLayouts();

}  // namespace engine
