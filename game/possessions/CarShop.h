#pragma once
// The car shop: the camera both moves and turns to each car's stop; a car's status character
// is found through its catalogue index, not its display position.
#include <vector>

#include "game/possessions/ShopScript.h"

class CarShop : public ShopScript {
 public:
  static constexpr const char* SELECTED = "selected";
  std::vector<engine::Ref<engine::Transform>> cars;  // the car models

  CarShop();
  void Buy() override { BuyShown(); }

 protected:
  int32_t StatusIndex() const override;
  void MoveCamera() override;
};
