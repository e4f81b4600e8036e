#pragma once
// The mine's accrual clock: coins accrue at the stored hourly rate from the start time, up to
// `collectTimeInSecs`, also while the game is closed. Lives on the game controller's object for
// the whole run; the trading day (return bonus, statistics) and the mining scene reach it
// through `instance`. It also drives the marker on the start menu's mining button.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class BitcoinManager : public engine::Behaviour {
 public:
  static constexpr int32_t kDefaultCollectSeconds = 8 * 3600;

  static BitcoinManager* instance;

  engine::Ref<engine::GameObject> exclamation;  // marker on the mining button
  int64_t startTime = 0;                        // Unix second from which coins accrue
  bool rateReported_ = false;                   // an unusable stored rate is reported and kept aside once
  int32_t timeElapsed = 0;                      // seconds accrued, capped
  double btcEarned = 0;                         // coins at the last computation
  double btcEarnRate = 1;                       // coins per hour, as last read from the store
  int32_t collectTimeInSecs = kDefaultCollectSeconds;
  float timer = 2;
  bool tutorialPassed = false;

  ~BitcoinManager() override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void CalculateTime();
  int32_t GetTimeElapsed() const { return timeElapsed; }
  double GetBitcoinEarned();
  double GetEarningRate();
  // Accrual restarts now; stored under "savedTime" too, as the return check reads it.
  void SetTimeToNow();
  std::string GetTimeElapsedText() const;
  void CollectBtc();
  void SetTutorialPassed() { tutorialPassed = true; }
  // The rate of mine level `level` in coins per hour.
  static double RateOfLevel(int32_t level);
};
