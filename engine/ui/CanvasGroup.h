#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Alpha and input for a whole subtree.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
