#pragma once
// A lamp of the hacker's computers: blinks green and back to its own colour forever, at a pace
// drawn once per lamp so a rack of them never blinks in step.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class MeshRenderer;
}

class ProcessBlink : public engine::Behaviour {
 public:
  engine::Ref<engine::MeshRenderer> rend;
  engine::Color startColor;
  float waitDuration = 0;

  void Start() override;

 private:
  engine::Routine Blink();
};
