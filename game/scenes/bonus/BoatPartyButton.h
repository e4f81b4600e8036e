#pragma once
// Shows the boat shop's party button only while the boat on show is owned (and no party is on).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class ShopScript;

class BoatPartyButton : public engine::Behaviour {
 public:
  engine::Ref<ShopScript> shop;
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::GameObject> party;  // the open party, if any

  void LateUpdate() override;
};
