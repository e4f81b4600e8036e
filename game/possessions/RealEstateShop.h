#pragma once
// The real-estate shop in the city view: lots for sale carry a billboard, bought lots their
// building. The camera flies in from above before the panel shows; a purchase raises a burst of
// dust where the billboard stood.
#include <vector>

#include "game/possessions/ShopScript.h"

class RealEstateShop : public ShopScript {
 public:
  static constexpr const char* SELECTED = "selected";
  std::vector<engine::Ref<engine::GameObject>> billboards;  // one per lot
  std::vector<engine::Ref<engine::GameObject>> buildings;   // one per lot
  std::vector<engine::Ref<engine::GameObject>> uiToBeHidden;
  engine::Ref<engine::ParticleSystem> buildingDust;
  bool showSmoke = false;

  static constexpr float kFlyInDelay = 1.0f;
  static constexpr float kFlyInDuration = 3.5f;
  static constexpr float kPanelDelay = 3.0f;  // after the fly-in starts

  RealEstateShop();
  void Start() override;
  void Buy() override { BuyShown(); }
  void GoBack() override;
  void ActivateLots();

 protected:
  void MoveCamera() override;
  void BeforeGrant() override { showSmoke = true; }
  void AfterPurchase() override { ActivateLots(); }

 private:
  bool flyInDone_ = false;
};
