#pragma once
#include <string>

#include "engine/core/ShownText.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  ShownText text;  // assigned in the source language, shown in the one in use
  int fontSize = 44;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;      // wrap at the rect width; otherwise overflow
  bool bestFit = false;  // shrink to fit the rect, down to minSize
  int bestFitMinSize = 28;
  float lineSpacing = 1;
  bool outline = false;  // dark outline for text over the world
  Color outlineColor = Color(0, 0, 0, 0.6f);

  float preferredWidth() const;
  float preferredHeight() const;
};

}  // namespace engine
