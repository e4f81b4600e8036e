#pragma once
// On the paper with the code: a press on it ends the search.
#include "engine/core/Behaviour.h"

class CodePaperScript : public engine::Behaviour {
 public:
  void OnPointerDown() override;
};
