#pragma once
// The gift window with its prize wheel (the game controller's giftScript). Built with the gift
// box issue; until then its operations exist and do nothing.
#include "engine/core/Behaviour.h"

class SpinTheWheel : public engine::Behaviour {
 public:
  static bool AdState;

  void IncreaseAfterAd();
  void OpenGift();
  void CloseWindow();
  void UnlockGiftAfterAd();
  void ShowUnlockButton();
  void Spin();
  void SetRewards();
};
