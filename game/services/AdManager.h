#pragma once
// The advertising controller: keeps the cooldown values received at start-up, grants the reward
// that belongs to a reward name, and follows the ad network's events (availability, time scale
// while an ad is on screen). Lives for the whole run.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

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
  // Grants the reward of a reward name at once (the ad was watched).
  void ShowRewarded(const std::string& placement);
  void GiveReward();
  void ShowInterstitial();
  void StopTime();
  // Back to time scale 1, unless the exit panel holds the game paused.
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

 private:
  engine::Routine RewardWait();
  engine::RoutineId rewardWait_ = 0;
};
