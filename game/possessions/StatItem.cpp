/*
 * Fills one statistics row each time it is shown. Refresh writes the title, then branches: the
 * coin row reads its balance from PlayerPrefs and its rate from the mine, while the other kinds
 * ask the dashboard for count, worth and weekly rent.
 */
#include "game/possessions/StatItem.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/ExactAmount.h"
#include "game/core/NumberFormat.h"
#include "game/core/Tr.h"
#include "game/possessions/BitcoinManager.h"
#include "game/possessions/DashboardManager.h"

using namespace engine;

namespace {
using Consts = Zed::Constants::Consts;

// A stored text that does not parse gives the fallback's number, and a fallback that does not
// parse gives 0, so callers need no check.
double StoredDouble(const char* key, const char* fallback) {
  return NumberFormat::ParseDouble(PlayerPrefs::GetString(key, fallback))
      .value_or(NumberFormat::ParseDouble(fallback).value_or(0));
}
}  // namespace

void StatItem::OnEnable() { Refresh(); }

void StatItem::Refresh() {
  if (titleText) titleText->text = title;
  if (rentType == RentableItemType::Bitcoin) {
    const double coins = StoredDouble(Consts::BTCAMOUNT, "0");
    if (amountText) amountText->text = NumberFormat::Fixed2(coins);
    if (valueText) valueText->text = "$" + AbbrevationUtility::AbbreviateNumber(coins * Consts::bitcoinPrice);
    // The live mine's rate; outside its scene the rate it keeps in the store.
    const double rate =
        BitcoinManager::instance ? BitcoinManager::instance->GetEarningRate() : StoredDouble("btcRate", "1");
    if (earningsText) earningsText->text = tr("${}/小时", NumberFormat::Fixed2(rate));
    return;
  }
  // The coin row has returned by now; without a dashboard the other rows keep the texts they had,
  // apart from the title.
  if (!dashboardManager) return;
  if (amountText) amountText->text = std::to_string(dashboardManager->GetAmountOfType(rentType));
  const int64_t value = dashboardManager->GetTotalValueOfType(rentType);
  ExactAmount::ShowPlain(valueText, "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(value)),
                         ExactAmount::FullDollars(value));
  const int64_t rent = dashboardManager->GetRentValueOfType(rentType);
  ExactAmount::ShowNumberIn(earningsText, "${}/周", rent);
}
