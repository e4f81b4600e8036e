#pragma once
// Text in the world. `characterSize` is world units per font pixel.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"
#include "engine/core/ShownText.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class TextMesh : public Behaviour {
 public:
  // In its engine's list of the kind, which the renderer walks instead of every behaviour.
  ~TextMesh() override { ComponentList<TextMesh>::Leave(this); }
  void OnAttach() override { ComponentList<TextMesh>::Join(this); }
  ShownText text;  // assigned in the source language, shown in the one in use
  int fontSize = 64;
  float characterSize = 0.01f;
  Color color = Color::white();
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool bold = true;
};

}  // namespace engine
