#include "game/services/AdManager.h"

#include "engine/core/GameObject.h"

AdManager* AdManager::instance = nullptr;

void AdManager::Awake() {
  if (!instance) {
    instance = this;
    engine::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
  }
}

void AdManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdManager::Update() {}

void AdManager::StartLoadingAds() {}
void AdManager::LoadAds() {}
void AdManager::ShowRewarded(const std::string& placement) { (void)placement; }
void AdManager::GiveReward() {}
void AdManager::ShowInterstitial() {}
void AdManager::StopTime() {}
void AdManager::ContinueTime() {}
void AdManager::RewardedVideoAvailabilityChangedEvent(bool available) { (void)available; }
void AdManager::RewardedVideoAdOpenedEvent() {}
void AdManager::RewardedVideoAdRewardedEvent() {}
void AdManager::RewardedVideoAdShowFailedEvent() {}
void AdManager::RewardedVideoAdClosedEvent() {}
void AdManager::InterstitialAdShowSucceededEvent() {}
void AdManager::InterstitialAdShowFailedEvent() {}
void AdManager::InterstitialAdClosedEvent() {}
void AdManager::BannerAdLoadedEvent() {}
