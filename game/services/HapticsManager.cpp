/*
 * Plays a preset or a continuous buzz for each game event, provided the player's switch is on and
 * the device supports vibration. Each play method asks CanPlay first and looks the device up again
 * at every call, so a newly installed device is used at once. Toggling saves the switch, and the
 * next Awake reads it back.
 */
#include "game/services/HapticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Consts.h"
#include "game/services/HapticsDevice.h"

using namespace engine;
using Zed::Constants::Consts;

HapticsManager* HapticsManager::instance = nullptr;

void HapticsManager::Awake() {
  if (instance && instance != this && instance->IsAlive()) {
    Log::Error("Destoying duplicate Haptics Manager");
    // Destroys the whole game object, including its other components; the earlier manager stays in
    // place.
    Destroy(gameObject());
  } else {
    instance = this;
  }
  // With nothing saved, the default of 1 leaves vibration on.
  hapticsActive = PlayerPrefs::GetInt(Consts::HAPTICS, 1) == 1;
}

void HapticsManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the surviving manager.
  if (instance == this) instance = nullptr;
}

bool HapticsManager::CanPlay() const { return hapticsActive && HapticsDevice::Current().IsSupported(); }

void HapticsManager::HapticButtonClick() {
  if (CanPlay()) HapticsDevice::Current().PlayPreset(HapticPattern::MediumImpact);
}

void HapticsManager::LightClick() {
  if (CanPlay()) HapticsDevice::Current().PlayPreset(HapticPattern::LightImpact);
}

void HapticsManager::HapticFail() {
  if (CanPlay()) HapticsDevice::Current().PlayPreset(HapticPattern::Failure);
}

void HapticsManager::HapticCardEntered() {
  if (!CanPlay()) return;
  HapticsDevice::Current().PlayPreset(HapticPattern::HeavyImpact);
  HapticsDevice::Current().PlayPreset(HapticPattern::Success);
}

void HapticsManager::HapticCardEntering() {
  if (CanPlay()) HapticsDevice::Current().PlayContinuous(0.8f, 0.1f, 0.1f);
}

void HapticsManager::HapticMoneyWithdraw() {
  if (CanPlay()) HapticsDevice::Current().PlayContinuous(0.8f, 0.1f, 0.2f);
}

void HapticsManager::HapticBuyStuff() {
  if (CanPlay()) HapticsDevice::Current().PlayContinuous(0.6f, 0.1f, 0.75f);
}

void HapticsManager::HapticMoneyCollect() {
  if (CanPlay()) HapticsDevice::Current().PlayContinuous(0.4f, 0.1f, 1.0f);
}

void HapticsManager::ToggleHapticsActive() {
  hapticsActive = !hapticsActive;
  PlayerPrefs::SetInt(Consts::HAPTICS, hapticsActive ? 1 : 0);
  PlayerPrefs::Save();
}
