#pragma once
// On a rewarded-offer button: each time the button is shown, it stays shown only when the
// offer's placement can be played now, so no button promises an ad that cannot come.
#include "engine/core/Behaviour.h"
#include "game/core/UIManager.h"

class AdButtonActivator : public engine::Behaviour {
 public:
  UIManager::RewardedAds AdType = UIManager::RewardedAds::NO;

  void OnEnable() override;
};
