#pragma once
// A pressable point of the currency match: a press fires EventClick (and the point gives a small
// punch), and every frame the pointer is over it fires EventOver.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

class SpriteClick : public engine::Behaviour {
 public:
  engine::Signal<> EventClick;
  engine::Signal<> EventOver;
  engine::Ref<engine::Object> exchangeScript;

  void OnPointerDown() override;
  void Update() override;
  // Whether a logical screen point lies on this object's rectangle.
  bool Contains(engine::Vector2 screenPoint) const;
};
