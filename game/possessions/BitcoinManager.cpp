/*
 * Turns elapsed real time into coins. Awake restores the start second, Update keeps the capped
 * elapsed time and the marker current, and GetBitcoinEarned multiplies that time by the hourly
 * rate read back from the preference store. The result stays in btcEarned until it is computed
 * again, so a payout takes two steps: SetTimeToNow restarts the clock, and CollectBtc hands the
 * amount computed earlier to the UI.
 */
#include "game/possessions/BitcoinManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Consts.h"
#include "game/core/NumberFormat.h"
#include "game/core/UIManager.h"
#include "game/possessions/BitcoinUpgradeManager.h"
#include "game/possessions/Epoch.h"

using namespace engine;
using Zed::Constants::Consts;

BitcoinManager* BitcoinManager::instance = nullptr;

BitcoinManager::~BitcoinManager() {
  // Cleared only by the object it points to, so the late end of an old object cannot wipe a newer
  // one's registration.
  if (instance == this) instance = nullptr;
}

void BitcoinManager::Awake() {
  instance = this;
  // Saves from before the mine kept its own start read the shared key.
  const int64_t saved = Epoch::Load(Consts::_SAVEDTIME).value_or(Epoch::Current());
  const std::optional<int64_t> start = Epoch::Load(Consts::BTCSTARTTIME);
  startTime = start.value_or(saved);
  // Written at once, so that the accrual of this first run survives a quit (which moves
  // "savedTime" to the quitting time).
  if (!start) Epoch::Store(Consts::BTCSTARTTIME, startTime);
  tutorialPassed = PlayerPrefs::GetInt(Consts::BTCTUTORIAL, 0) == 1;
}

void BitcoinManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BitcoinManager::Update() {
  timer += Time::deltaTime();
  if (timer <= 2) return;
  CalculateTime();
  // The equality test works because CalculateTime caps the value at exactly collectTimeInSecs.
  if (exclamation) exclamation->SetActive(timeElapsed == collectTimeInSecs || !tutorialPassed);
}

void BitcoinManager::CalculateTime() {
  // The minimum is taken in 64 bits before narrowing, so a very long absence cannot overflow the
  // 32-bit field.
  timeElapsed = static_cast<int32_t>(std::min<int64_t>(Epoch::SecondsElapsed(startTime), collectTimeInSecs));
}

double BitcoinManager::GetEarningRate() {
  const std::string text = PlayerPrefs::GetString(Consts::BTCRATE, "1");
  const std::optional<double> rate = NumberFormat::ParseDouble(text);
  // The rates the game writes are those of its levels; anything else (inf, nan, 1e308, a
  // negative rate that would drain the balance) would ruin the coins on the next visit.
  if (rate && std::isfinite(*rate) && *rate >= 0 && *rate <= RateOfLevel(BitcoinUpgradeManager::kLevels)) {
    btcEarnRate = *rate;
    return btcEarnRate;
  }
  // The clamp keeps the substitute within the range accepted above, since RateOfLevel grows with
  // the level.
  const int32_t level = std::clamp(PlayerPrefs::GetInt(Consts::MININGLEVEL, 0), 0, BitcoinUpgradeManager::kLevels);
  btcEarnRate = RateOfLevel(level);
  if (!rateReported_) {
    Log::Warn("saved mining rate \"" + text + "\" under \"" + Consts::BTCRATE +
              "\" is not a rate the mine can have; using the rate of level " + std::to_string(level) +
              " and keeping the value under \"" + Consts::BTCRATE + UIManager::kKeptAsideSuffix + "\"");
    UIManager::KeepAside(Consts::BTCRATE, text);
    PlayerPrefs::SetString(Consts::BTCRATE, NumberFormat::General(btcEarnRate));
    rateReported_ = true;
  }
  return btcEarnRate;
}

double BitcoinManager::GetBitcoinEarned() {
  GetEarningRate();
  CalculateTime();
  // Level 9 earns 18 coins an hour, so the default cap of 28800 seconds yields 18 * 8 = 144.
  btcEarned = btcEarnRate * (static_cast<double>(timeElapsed) / 3600.0);
  return btcEarned;
}

// Leaves btcEarned untouched; CollectBitcoins relies on this when it restarts the clock before
// paying.
void BitcoinManager::SetTimeToNow() {
  startTime = Epoch::Current();
  Epoch::Store(Consts::_SAVEDTIME, startTime);
  Epoch::Store(Consts::BTCSTARTTIME, startTime);
  PlayerPrefs::Save();
  CalculateTime();
}

std::string BitcoinManager::GetTimeElapsedText() const {
  // Whole minutes only, the remaining seconds are dropped: 5459 seconds give "01:30".
  const int32_t h = timeElapsed / 3600;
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

// The factor changes at level 10, so the rate jumps from 18 at level 9 to 50 there; level 0 gives
// 0.
double BitcoinManager::RateOfLevel(int32_t level) { return level < 10 ? level * 2.0 : level * 5.0; }
