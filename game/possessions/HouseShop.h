#pragma once
// The house shop: the player starts with house 0.
#include "game/possessions/ShopScript.h"

class HouseShop : public ShopScript {
 public:
  static constexpr const char* SELECTED = "selected";
  HouseShop();
  void Buy() override { BuyShown(); }
};
