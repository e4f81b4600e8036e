/*
 * Turns the bot's record of a run into text. Csv builds the per-day table by calling CsvRow for
 * each day, while Summary lays out the closing table through Line. Only OwnedByKind reads state
 * from elsewhere, the preference store; its counts reach Summary as an argument, so Summary itself
 * depends on nothing but what it is given. The counts describe the store at the moment OwnedByKind
 * is called.
 */
#include "game/autoplay/AutoplayReport.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/prefs/PlayerPrefs.h"

namespace {

// Kind keys with the names the summary prints.
const std::pair<const char*, const char*> kKinds[] = {
    {"house", "houses"},
    {"car", "cars"},
    {"boat", "boats"},
    {"plane", "planes"},
    {"char", "characters"},
    {"pc", "computers"},
    {"realestate", "real estate"},
    {"watch", "watches"},
    {"necklace", "necklaces"},
    {"ring", "rings"},
    {"glass", "glasses"},
};

// The label is left-aligned and padded to 18 characters so the values line up; a longer label
// pushes its value to the right.
std::string Line(const std::string& label, const std::string& value) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "  %-18s %s\n", label.c_str(), value.c_str());
  return buf;
}

}  // namespace

// The order of the fields must match kCsvHeader. Text is written without quoting, so a station
// name has to be free of commas, which is why several stations are joined with a plus sign.
std::string AutoplayReport::CsvRow(const AutoplayDay& d) {
  char coins[64];
  // Fixed six decimals, because a stream's default keeps six significant digits: 1234.56789 would
  // come out as 1234.57.
  std::snprintf(coins, sizeof coins, "%.6f", d.coins);
  std::ostringstream s;
  s << d.day << ',' << d.weekday << ',' << d.station << ',' << d.target << ',' << (d.won ? 1 : 0) << ',' << d.cash
    << ',' << d.netWorth << ',' << d.weeklyIncome << ',' << coins << ',' << d.possessions;
  return s.str();
}

std::string AutoplayReport::Csv(const std::vector<AutoplayDay>& days) {
  std::string out = std::string(kCsvHeader) + "\n";
  for (const AutoplayDay& d : days) out += CsvRow(d) + "\n";
  return out;
}

std::map<std::string, int32_t> AutoplayReport::OwnedByKind() {
  std::map<std::string, int32_t> owned;
  for (const auto& [key, name] : kKinds) {
    // Each '1' in the string is one owned item, so "0110" counts 2. A missing key reads as empty
    // and counts 0, which keeps every kind in the result. The map sorts by printed name, so the
    // summary lists boats first, not houses.
    const std::string s = engine::PlayerPrefs::GetString(key, "");
    // The first computer and the first character come with the game; they are counted as owned.
    owned[name] = static_cast<int32_t>(std::count(s.begin(), s.end(), '1'));
  }
  return owned;
}

std::string AutoplayReport::Summary(AutoplayStrategy strategy, const std::vector<AutoplayDay>& days,
                                    const AutoplayTotals& totals, const std::map<std::string, int32_t>& owned,
                                    const std::vector<AutoplayPurchase>& purchases, double seconds) {
  // The closing figures are those of the last recorded day; a run without days prints zeros.
  const AutoplayDay last = days.empty() ? AutoplayDay{} : days.back();
  char buf[96];
  std::string out = std::string("Autoplay summary (") + AutoplayStrategyName(strategy) + ")\n";
  out += Line("days played", std::to_string(days.size()));
  out += Line("days won / lost", std::to_string(totals.daysWon) + " / " + std::to_string(totals.daysLost));
  out += Line("last day", std::to_string(last.day));
  out += Line("cash", "$" + std::to_string(last.cash));
  out += Line("net worth", "$" + std::to_string(last.netWorth));
  out += Line("weekly income", "$" + std::to_string(last.weeklyIncome));
  std::snprintf(buf, sizeof buf, "%.4f", last.coins);
  out += Line("coins", buf);
  out += Line("ads watched", std::to_string(totals.adsWatched));
  out += Line("mini-games won", std::to_string(totals.bonusWon));
  out += Line("mini-games lost", std::to_string(totals.bonusLost));
  out += Line("purchases", std::to_string(totals.purchases));
  // When the money first bought a house and a car, and the last thing it bought.
  auto first = [&](const char* kind) {
    // The first match is the earliest purchase only as long as the list is in buying order. Kinds
    // are compared with the store's key ("house"), not the printed name ("houses").
    for (const AutoplayPurchase& p : purchases)
      if (p.kind == kind) return "day " + std::to_string(p.day) + " (" + p.item + ", $" + std::to_string(p.price) + ")";
    // Both returns must have the same type for the lambda's result to be deduced, hence the
    // explicit string.
    return std::string("never");
  };
  out += Line("first house", first("house"));
  out += Line("first car", first("car"));
  out += Line("first real estate", first("realestate"));
  out += Line("last purchase", purchases.empty()
                                   ? std::string("never")
                                   : "day " + std::to_string(purchases.back().day) + " (" + purchases.back().item +
                                         ", $" + std::to_string(purchases.back().price) + ")");
  out += "  possessions\n";
  for (const auto& [kind, n] : owned) out += Line("  " + kind, std::to_string(n));
  // Guards the division and drops the line when no duration is given. 30 days in 2 seconds print
  // "2.0 s, 15 days/s".
  if (seconds > 0) {
    std::snprintf(buf, sizeof buf, "%.1f s, %.0f days/s", seconds, static_cast<double>(days.size()) / seconds);
    out += Line("time", buf);
  }
  return out;
}
