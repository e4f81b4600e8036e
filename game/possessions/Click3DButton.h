#pragma once
// The exchange machine's button: while the machine takes the exchange it runs its click event
// and sinks, then comes back up.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

class ExchangeScript;

class Click3DButton : public engine::Behaviour {
 public:
  engine::Signal<> myClickEvent;
  engine::Ref<ExchangeScript> exchangeScript;

  void OnPointerDown() override;
  void ReturnButton();
};
