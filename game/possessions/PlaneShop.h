#pragma once
// The plane shop: planes pay weekly rent; leaving returns to the trading day.
#include "game/possessions/ShopScript.h"

class PlaneShop : public ShopScript {
 public:
  static constexpr const char* SELECTED = "selected";
  PlaneShop();
  void Buy() override { BuyShown(); }
  void GoBack() override;
};
