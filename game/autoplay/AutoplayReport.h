#pragma once
// What an autoplay run shows: one CSV row per day and the summary table at the end. Pure
// formatting of the bot's record, so that the same run always writes the same bytes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/autoplay/AutoplayRecord.h"

class AutoplayReport {
 public:
  static constexpr const char* kCsvHeader =
      "day,weekday,station,target,won,cash,net_worth,weekly_income,coins,possessions";

  static std::string CsvRow(const AutoplayDay& d);
  // The header and every row, each line ending in a newline.
  static std::string Csv(const std::vector<AutoplayDay>& days);

  // Owned items per kind, read from the purchase-status strings of the running game.
  static std::map<std::string, int32_t> OwnedByKind();

  // The table printed when the run ends.
  static std::string Summary(AutoplayStrategy strategy, const std::vector<AutoplayDay>& days,
                             const AutoplayTotals& totals, const std::map<std::string, int32_t>& owned,
                             const std::vector<AutoplayPurchase>& purchases, double seconds);
};
