// Saved progress: the day, cash, coins and weekday in the preference store.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Consts.h"
#include "game/core/NumberFormat.h"
#include "game/core/UIManager.h"

using namespace engine;
using Zed::Constants::Consts;

namespace {
constexpr int64_t kCashFloor = 100;
// The most coins a balance may hold: their sale at any price stays far inside 64 bits.
constexpr double kMaxCoins = 1e12;
}  // namespace

void UIManager::KeepAside(const std::string& key, const std::string& text) {
  // The first unusable value stays: it is the one the player may want back.
  const std::string aside = key + kKeptAsideSuffix;
  if (!PlayerPrefs::HasKey(aside)) PlayerPrefs::SetString(aside, text);
}

void UIManager::SaveGameInfo() {
  PlayerPrefs::SetInt(Consts::LEVEL, level);
  PlayerPrefs::SetString(Consts::LONGMONEY, std::to_string(longMoney));
  PlayerPrefs::SetString(Consts::BTCAMOUNT, NumberFormat::General(myBTC));
  PlayerPrefs::SetInt(Consts::WEEKDAY, weekDay);
  PlayerPrefs::Save();
}

void UIManager::KeepForRollback(PrefsTransaction& tx) {
  tx.OnRollback([this, day = level, cash = longMoney, coins = myBTC, wd = weekDay] {
    level = day;
    longMoney = cash;
    myBTC = coins;
    weekDay = wd;
    SetMoneyText();
  });
}

void UIManager::ConvertOldCharString() {
  std::string chars = PlayerPrefs::GetString(Consts::CHAR, "");
  if (chars.empty()) return;
  // The starting character always counts as owned.
  chars[0] = '1';
  PlayerPrefs::SetString(Consts::CHAR, chars);
  PlayerPrefs::Save();
}

void UIManager::LoadGameInfo() {
  ConvertOldCharString();
  level = PlayerPrefs::GetInt(Consts::LEVEL, 1);
  if (level < 1 || level > kLastDay) {
    const int32_t clamped = level < 1 ? 1 : kLastDay;
    Log::Warn("saved day " + std::to_string(level) + " under \"" + Consts::LEVEL + "\" is outside 1.." +
              std::to_string(kLastDay) + "; using " + std::to_string(clamped));
    level = clamped;
  }

  const std::string cashText = PlayerPrefs::GetString(Consts::LONGMONEY, "0");
  if (auto cash = NumberFormat::ParseInt64(cashText)) {
    longMoney = *cash;
  } else {
    Log::Warn(std::string("saved cash \"") + cashText + "\" under \"" + Consts::LONGMONEY +
              "\" is not a whole number; using 0 and keeping the value under \"" + Consts::LONGMONEY +
              kKeptAsideSuffix + "\"");
    KeepAside(Consts::LONGMONEY, cashText);
    longMoney = 0;
  }

  weekDay = PlayerPrefs::GetInt(Consts::WEEKDAY, 1);
  if (weekDay < 1 || weekDay > 6) {
    Log::Warn("saved weekday " + std::to_string(weekDay) + " under \"" + Consts::WEEKDAY +
              "\" is outside 1..6; using 1");
    weekDay = 1;
  }

  const std::string btcText = PlayerPrefs::GetString(Consts::BTCAMOUNT, "0");
  auto btc = NumberFormat::ParseDouble(btcText);
  if (btc && std::isfinite(*btc) && *btc >= 0 && *btc <= kMaxCoins) {
    myBTC = *btc;
  } else {
    Log::Warn(std::string("saved coin balance \"") + btcText + "\" under \"" + Consts::BTCAMOUNT +
              "\" is not a number from 0 to 1e12; using 0 and keeping the value under \"" + Consts::BTCAMOUNT +
              kKeptAsideSuffix + "\"");
    KeepAside(Consts::BTCAMOUNT, btcText);
    myBTC = 0;
  }

  // Corrected in memory only; the store follows at the next save.
  if (longMoney < kCashFloor) longMoney = kCashFloor;

  // The game closed on a won day's result window: that purse is the player's.
  if (PlayerPrefs::HasKey(kWonPurseKey)) {
    const std::string purseText = PlayerPrefs::GetString(kWonPurseKey, "");
    auto purse = NumberFormat::ParseInt64(purseText);
    if (purse && *purse > 0) {
      longMoney = *purse > INT64_MAX - longMoney ? INT64_MAX : longMoney + *purse;
      Log::Info("paid the purse of the last won day (" + purseText + ") that was not collected before the game closed");
    } else if (!purse) {
      Log::Warn(std::string("saved purse under \"") + kWonPurseKey + "\" is not a whole number; dropped");
    }
    // Cash and the cleared key reach the store in one save, so the purse is paid once.
    PlayerPrefs::SetString(Consts::LONGMONEY, std::to_string(longMoney));
    PlayerPrefs::DeleteKey(kWonPurseKey);
    PlayerPrefs::Save();
  }
}
