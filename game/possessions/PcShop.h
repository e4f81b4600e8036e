#pragma once
// The computer shop: each trading computer unlocks free of charge from its day on.
#include "game/possessions/ShopScript.h"

class PcShop : public ShopScript {
 public:
  static constexpr const char* SELECTED = "selected";
  PcShop();
  void Buy() override { BuyShown(); }
  void GoBack() override;

 protected:
  void AfterPurchase() override;
};
