#pragma once
// A pressable spot (the exchange machine's card slot) that only runs its click event.
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"

class ClickSlot : public engine::Behaviour {
 public:
  engine::Signal<> myClickEvent;

  void OnPointerDown() override { myClickEvent.Invoke(); }
};
