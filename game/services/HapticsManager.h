#pragma once
// Short vibration patterns for game events, unless the player switched vibration off.
// One live manager, created in the start-up scene.
#include "engine/core/Behaviour.h"

class HapticsManager : public engine::Behaviour {
 public:
  static HapticsManager* instance;
  bool hapticsActive = true;

  void Awake() override;
  void OnDestroy() override;

  void HapticButtonClick();    // medium impact
  void LightClick();           // light impact
  void HapticFail();           // failure
  void HapticCardEntered();    // heavy impact, then success
  void HapticCardEntering();   // 0.8 / 0.1 / 0.1 s
  void HapticMoneyWithdraw();  // 0.8 / 0.1 / 0.2 s
  void HapticBuyStuff();       // 0.6 / 0.1 / 0.75 s
  void HapticMoneyCollect();   // 0.4 / 0.1 / 1 s
  // Flips the switch and stores it under "haptics".
  void ToggleHapticsActive();
  bool GetHapticsActive() const { return hapticsActive; }

 private:
  bool CanPlay() const;
};
