#pragma once
// The boat shop: boats pay weekly rent; leaving returns to the trading day.
#include "game/possessions/ShopScript.h"

class BoatShop : public ShopScript {
 public:
  static constexpr const char* SELECTED = "selected";
  BoatShop();
  void Buy() override { BuyShown(); }
  void GoBack() override;
};
