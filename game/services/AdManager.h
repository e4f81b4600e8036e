#pragma once
// The advertising controller: keeps the cooldown values received at start-up and grants the
// reward that belongs to a reward name. Lives for the whole run. Built with the advertising
// issue; until then its operations do nothing.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

class AdManager : public engine::Behaviour {
 public:
  static AdManager* instance;

  float ABcooldown = 0;
  int32_t ABlevel = 0;
  float timer = 0;
  bool hasRewarded = false;
  std::string returnedPlacement;
  int32_t rewardResultStatus = 0;  // 0 pending, 1 failed, 2 rewarded
  bool giveReward = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void StartLoadingAds();
  void LoadAds();
  void ShowRewarded(const std::string& placement);
  void GiveReward();
  void ShowInterstitial();
  void StopTime();
  void ContinueTime();
  bool CheckReadiness() const { return hasRewarded; }

  // Ad network events.
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdRewardedEvent();
  void RewardedVideoAdShowFailedEvent();
  void RewardedVideoAdClosedEvent();
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdShowFailedEvent();
  void InterstitialAdClosedEvent();
  void BannerAdLoadedEvent();
};
