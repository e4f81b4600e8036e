#pragma once
// Sizes an element to its content (a text's measured size, a layout group's preferred height).
#include "engine/core/Behaviour.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
 public:
  ~ContentSizeFitter() override;
  void OnAttach() override;
  bool fitHorizontal = false;
  bool fitVertical = true;
  void Fit();
};

}  // namespace engine
