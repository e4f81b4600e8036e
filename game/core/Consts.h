#pragma once
// Key names of the preference store, the coin price and the reward names.
#include <cstdint>

namespace Zed::Constants {

class Consts {
 public:
  // Possession kinds that pay weekly rent; the value is a position in the catalogue's lists.
  enum class RentableItemType : int32_t { RealEstate = 0, Ship = 1, Plane = 2, Bitcoin = 3, None = 4 };

  // Purchase-status keys.
  static constexpr const char* HOUSE = "house";
  static constexpr const char* CAR = "car";
  static constexpr const char* PLANE = "plane";
  static constexpr const char* CHAR = "char";
  static constexpr const char* BOAT = "boat";
  static constexpr const char* PC = "pc";
  static constexpr const char* REALESTATE = "realestate";
  static constexpr const char* SELECTED = "selected";
  static constexpr const char* MININGLEVEL = "mining";

  static constexpr int32_t bitcoinPrice = 12000;

  // Core progress and flags.
  static constexpr const char* LEVEL = "level";
  static constexpr const char* LONGMONEY = "longmoney";
  static constexpr const char* WEEKDAY = "weekday";
  static constexpr const char* BTCAMOUNT = "btcAmount";
  static constexpr const char* _SAVEDTIME = "savedTime";
  // The mine's accrual start. "savedTime" also records when the app went away, so the mine
  // keeps its own copy: a quit must not throw away coins mined before it.
  static constexpr const char* BTCSTARTTIME = "btcStartTime";
  static constexpr const char* BTCRATE = "btcRate";
  static constexpr const char* BTCTUTORIAL = "btctutorial";
  static constexpr const char* FIRSTRUN = "firstrun";
  static constexpr const char* GIFT = "gift";
  static constexpr const char* BTCPRICEUPLIFT = "btcPriceUplift";
  static constexpr const char* HAPTICS = "haptics";
  static constexpr const char* REVIEW = "review";

  // Reward names of the rewarded placements.
  static constexpr const char* RVLevelComplete = "Level_Complete";
  static constexpr const char* RVBoosterGift = "booster_Gift_RV";
  static constexpr const char* RVUnlockGift = "unlock_gift_RV";
  static constexpr const char* RVLevelFail = "level_fail_RV";
  static constexpr const char* RVRepeatMini = "Repeat_mini_RV";
  static constexpr const char* RVWelcomeBack = "welcome_back_RV";
  static constexpr const char* RVStoreCoins = "store_coins_RV";
  static constexpr const char* RVAllIn = "All_In_RV";
  static constexpr const char* RVBtcPriceIncrease = "btc_price_increase";
  static constexpr const char* RVRentIncrease = "rent_increase";
  static constexpr const char* RVSkipBonusLevel = "skip_bonus_level";
  static constexpr const char* RVTripleBonus = "bonustriple";
};

}  // namespace Zed::Constants
