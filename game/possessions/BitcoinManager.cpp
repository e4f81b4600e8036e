/*
 * Turns the time since a stored start into coins at a stored hourly rate. Awake restores the
 * start, GetBitcoinEarned rereads the rate and clock and caches the result, and SetTimeToNow
 * begins a new period. CollectBtc pays out the cached amount, so GetBitcoinEarned has to run
 * before it.
 */
#include "game/possessions/BitcoinManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Consts.h"
#include "game/core/NumberFormat.h"
#include "game/core/UIManager.h"
#include "game/possessions/Epoch.h"

using namespace engine;
using Zed::Constants::Consts;

BitcoinManager* BitcoinManager::instance = nullptr;

// Clears the pointer only if it still refers to this object, so a newer instance stays registered.
// OnDestroy does the same.
BitcoinManager::~BitcoinManager() {
  if (instance == this) instance = nullptr;
}

void BitcoinManager::Awake() {
  instance = this;
  // Saves from before the mine kept its own start read the shared key.
  const int32_t saved = PlayerPrefs::GetInt(Consts::_SAVEDTIME, Epoch::ToStored(Epoch::Current()));
  // The mine's own key wins, then the shared one, then the present time, which starts a new player
  // at zero.
  startTime = PlayerPrefs::GetInt(Consts::BTCSTARTTIME, saved);
  // Written at once, so that the accrual of this first run survives a quit (which moves
  // "savedTime" to the quitting time).
  if (!PlayerPrefs::HasKey(Consts::BTCSTARTTIME)) PlayerPrefs::SetInt(Consts::BTCSTARTTIME, Epoch::ToStored(startTime));
  tutorialPassed = PlayerPrefs::GetInt(Consts::BTCTUTORIAL, 0) == 1;
}

void BitcoinManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BitcoinManager::Update() {
  timer += Time::deltaTime();
  if (timer <= 2) return;
  CalculateTime();
  // Equality is enough to detect a full mine, because CalculateTime caps the value at exactly this
  // limit.
  if (exclamation) exclamation->SetActive(timeElapsed == collectTimeInSecs || !tutorialPassed);
}

void BitcoinManager::CalculateTime() {
  // Capped in 64 bits before the narrowing cast, so a very long absence cannot overflow.
  timeElapsed = static_cast<int32_t>(std::min<int64_t>(Epoch::SecondsElapsed(startTime), collectTimeInSecs));
}

double BitcoinManager::GetEarningRate() {
  // A missing or unreadable rate counts as 1 coin per hour.
  btcEarnRate = NumberFormat::ParseDouble(PlayerPrefs::GetString(Consts::BTCRATE, "1")).value_or(1.0);
  return btcEarnRate;
}

double BitcoinManager::GetBitcoinEarned() {
  GetEarningRate();
  CalculateTime();
  // At a rate of 4, 5400 seconds give 4 * 1.5 = 6 coins.
  btcEarned = btcEarnRate * (static_cast<double>(timeElapsed) / 3600.0);
  return btcEarned;
}

void BitcoinManager::SetTimeToNow() {
  startTime = Epoch::Current();
  PlayerPrefs::SetInt(Consts::_SAVEDTIME, Epoch::ToStored(startTime));
  PlayerPrefs::SetInt(Consts::BTCSTARTTIME, Epoch::ToStored(startTime));
  PlayerPrefs::Save();
  CalculateTime();
}

std::string BitcoinManager::GetTimeElapsedText() const {
  const int32_t h = timeElapsed / 3600;
  // Leftover seconds are dropped: 5430 seconds show as 01:30.
  const int32_t m = (timeElapsed - h * 3600) / 60;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", h, m);
  return buf;
}

void BitcoinManager::CollectBtc() {
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  ui->SetBtcAmount(btcEarned);
  ui->CollectMoneyEffectBitcoin();
}

// The factor jumps at level 10: level 9 gives 18, level 10 gives 50.
double BitcoinManager::RateOfLevel(int32_t level) { return level < 10 ? level * 2.0 : level * 5.0; }
