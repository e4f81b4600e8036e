#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Behaviour {
 public:
  // In its engine's list of the kind, which the renderer walks instead of every behaviour.
  ~Light() override { ComponentList<Light>::Leave(this); }
  void OnAttach() override { ComponentList<Light>::Join(this); }
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
};

}  // namespace engine
