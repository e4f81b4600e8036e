/*
 * Derives every figure and mark on the panel from two sources: the purchase-status strings in the
 * preference store and the cash, coins and day held by UIManager. Character k of a string belongs
 * to item k of its list, and loops stop at the shorter of the two. Awake pads the strings before
 * anything is totalled. Net worth and weekly income are cached by UpdateUI, so it has to run again
 * after a purchase or gift. The panel itself opens with a fade and a slide that share a remembered
 * rest position.
 */
#include "game/possessions/DashboardManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ExactAmount.h"
#include "game/core/Tr.h"
#include "game/core/UIManager.h"

using namespace engine;

namespace {

using Consts = Zed::Constants::Consts;

// Applies to net worth alone; the total for a single kind and the upgrade marks still read this
// list.
constexpr int32_t kNetWorthExcluded = 8;  // the list left out of net worth entirely
// With status "1110" only the third item adds its price to net worth.
constexpr size_t kFirstCounted = 2;       // the first two items of a kind never count

int64_t Cash() { return UIManager::instance ? UIManager::instance->longMoney : 0; }
double Coins() { return UIManager::instance ? UIManager::instance->myBTC : 0; }

}  // namespace

void DashboardManager::Awake() {
  SetDefaultStrings();
  UpdateUI();
}

// Enum values double as list positions here. A position outside the list gives null, which callers
// turn into 0, false or an empty prefab.
const DashboardManager::ItemList* DashboardManager::List(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= itemList.size()) return nullptr;
  return &itemList[static_cast<size_t>(index)];
}

void DashboardManager::UpdateValues() { UpdateUI(); }

// Income is the rent of three kinds only, whatever the rentable flag of a list says. The stored
// amount is what GetWeeklyProfitAmount returns, so that getter is as fresh as the last call here.
void DashboardManager::UpdateUI() {
  netValue = GetTotalValueOfItems();
  if (netWorth) netWorth->text = tr("资产净值: {}", GroupedWithDecimals(netValue));
  weeklyProfitAmount = GetRentValueOfType(RentableItemType::RealEstate) + GetRentValueOfType(RentableItemType::Ship) +
                       GetRentValueOfType(RentableItemType::Plane);
  ExactAmount::ShowNumberIn(weeklyProfit, "周收入: {}", weeklyProfitAmount);
}

// Makes each status string at least as long as its list without touching marks already there. A
// new house list of four becomes "1000", other new lists "0000", and a saved "11" for four items
// grows to "1100". A longer string is left as it is.
void DashboardManager::SetDefaultStrings() {
  for (const ItemList& list : itemList) {
    std::string s = PlayerPrefs::GetString(list.searchString, "");
    if (s.empty()) {
      const bool firstOwned = list.searchString == Consts::HOUSE || list.searchString == Consts::CHAR;
      for (size_t k = 0; k < list.items.size(); ++k) {
        s += (k == 0 && firstOwned) ? '1' : '0';
        PlayerPrefs::SetString(list.searchString, s);
      }
    } else if (s.size() < list.items.size()) {
      s.append(list.items.size() - s.size(), '0');
      PlayerPrefs::SetString(list.searchString, s);
    }
  }
  PlayerPrefs::Save();
}

namespace {

// Net worth never wraps: cash at its saturated maximum plus a house stays at the maximum.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t out = 0;
  // A sum can overflow only when both numbers have the same sign, so the sign of b tells which end
  // was passed.
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_MAX : INT64_MIN;
  return out;
}

}  // namespace

// Adds owned items from the third on in each counted list, then cash, then the coins' worth with
// its fraction dropped.
int64_t DashboardManager::GetTotalValueOfItems() {
  int64_t sum = 0;
  for (size_t i = 0; i < itemList.size(); ++i) {
    if (static_cast<int32_t>(i) == kNetWorthExcluded) continue;
    const ItemList& list = itemList[i];
    const std::string s = PlayerPrefs::GetString(list.searchString, "");
    const size_t n = std::min(s.size(), list.items.size());
    for (size_t k = kFirstCounted; k < n; ++k)
      if (s[k] == '1') sum = SaturatingAdd(sum, list.items[k].price);
  }
  sum = SaturatingAdd(sum, Cash());
  // Coins at the fixed price; the sale uplift of the mine does not count here.
  const double coins = Coins() * static_cast<double>(Consts::bitcoinPrice);
  // Beyond the 64-bit range (a huge balance from a damaged save) the worth stops at its end.
  if (std::isfinite(coins))
    sum = coins >= 9.2e18 ? INT64_MAX : SaturatingAdd(sum, static_cast<int64_t>(std::trunc(std::max(coins, -9.2e18))));
  // A balance that is NaN or infinite adds nothing, leaving items plus cash. The 9.2e18 limits lie
  // just inside the 64-bit range, which keeps the cast from double defined.
  return sum;
}

// Unlike net worth, rent counts from the first item of the list. With status "101" and rents 10,
// 20 and 30 the result is 40.
int64_t DashboardManager::GetRentValueOfType(RentableItemType rentableItem) {
  const ItemList* list = List(static_cast<int32_t>(rentableItem));
  if (!list) return 0;
  const std::string s = PlayerPrefs::GetString(list->searchString, "");
  int64_t sum = 0;
  for (size_t k = 0; k < std::min(s.size(), list->items.size()); ++k)
    if (s[k] == '1') sum += list->items[k].rent;
  return sum;
}

int64_t DashboardManager::GetTotalValueOfType(RentableItemType rentableItem) {
  const ItemList* list = List(static_cast<int32_t>(rentableItem));
  if (!list) return 0;
  const std::string s = PlayerPrefs::GetString(list->searchString, "");
  int64_t sum = 0;
  for (size_t k = 0; k < std::min(s.size(), list->items.size()); ++k)
    if (s[k] == '1') sum += list->items[k].price;
  return sum;
}

// Counts the owned marks in the string itself, so the first two items are included.
int64_t DashboardManager::GetAmountOfType(RentableItemType rentableItem) {
  const ItemList* list = List(static_cast<int32_t>(rentableItem));
  if (!list) return 0;
  const std::string s = PlayerPrefs::GetString(list->searchString, "");
  return static_cast<int64_t>(std::count(s.begin(), s.end(), '1'));
}

// Lists 0 to 2 drive the real estate mark and 4 to 8 the shop mark; list 3 lights neither. The
// shop loop ends at the first hit.
void DashboardManager::CheckAvailableUpgrades() {
  SetActive(exclamationRealEstate,
            CheckAvailableUpgradeByType(0) || CheckAvailableUpgradeByType(1) || CheckAvailableUpgradeByType(2));
  bool shop = false;
  for (int32_t i = 4; i <= 8 && !shop; ++i) shop = CheckAvailableUpgradeByType(i);
  SetActive(exclamationShop, shop);
  SetActive(exclamationPCUpgrade, CheckAvailablePCUpgrade());
}

// True when some unowned item costs no more than the cash at hand; a price equal to the cash
// counts.
bool DashboardManager::CheckAvailableUpgradeByType(int32_t index) {
  const ItemList* list = List(index);
  if (!list) return false;
  const std::string s = PlayerPrefs::GetString(list->searchString, "");
  if (index == 0) {
    Log::Debug("0");
    Log::Debug("获取数据名称：" + list->searchString);
    Log::Debug("获取数据：" + s);
  }
  if (s.empty()) return false;
  const int64_t cash = Cash();
  for (size_t k = 0; k < std::min(s.size(), list->items.size()); ++k)
    if (s[k] == '0' && static_cast<int64_t>(list->items[k].price) <= cash) return true;
  return false;
}

// Lit while a computer whose day has come is still locked.
bool DashboardManager::CheckAvailablePCUpgrade() {
  // Without a saved string the first computer is owned and the other four are locked.
  const std::string s = PlayerPrefs::GetString(Consts::PC, "10000");
  const int32_t level = UIManager::instance ? UIManager::instance->level : 1;
  // Counting stops at the first computer whose day is still ahead, so the list must be sorted by
  // day. With days 1, 5 and 10 at level 6 two are counted, and status "10000" lights the mark
  // because the second is '0'.
  size_t unlocked = 0;
  while (unlocked < computers.size() && computers[unlocked].price <= level) ++unlocked;
  unlocked = std::min(unlocked, s.size());
  Log::Debug("index:" + std::to_string(unlocked));
  Log::Debug("purchaseStatus:" + s);
  bool available = false;
  for (size_t k = 0; k < unlocked && !available; ++k) available = s[k] == '0';
  Log::Debug("index1:" + std::to_string(unlocked));
  return available;
}

// Takes the first '0' in list order regardless of price, so repeated gifts walk through the
// catalogue from its start.
DashboardManager::Template DashboardManager::GiftFrom(int32_t index) {
  const ItemList* list = List(index);
  if (!list) return {};
  std::string s = PlayerPrefs::GetString(list->searchString, "");
  if (s.empty()) return {};
  for (size_t k = 0; k < std::min(s.size(), list->items.size()); ++k) {
    if (s[k] != '0') continue;
    // This changes a local copy. It has to be stored before UpdateUI, which reads the string from
    // the store again.
    s[k] = '1';
    PlayerPrefs::SetString(list->searchString, s);
    PlayerPrefs::Save();
    if (UIManager::instance) UIManager::instance->RegisterNewPurchases(0);
    // A gifted boat pays rent from this weekend on, not from the next start.
    UpdateUI();
    return list->items[k].itemObject;
  }
  return {};
}

// List 7 is tried only when list 6 yields nothing, for example because all of it is owned.
DashboardManager::Template DashboardManager::GetGift() {
  Template t = GiftFrom(6);
  return t ? t : GiftFrom(7);
}

DashboardManager::Template DashboardManager::GetCarGift() { return GiftFrom(4); }
DashboardManager::Template DashboardManager::GetBoatGift() { return GiftFrom(1); }

// Puts the panel at its starting point, transparent and 200 units below rest, and leaves both
// movements to FadeIn.
void DashboardManager::Activate() {
  if (!canvas) return;
  canvas->alpha = 0;
  if (auto* rt = canvas->transform()->AsRect()) {
    // The open position is taken once, so a second open during the slide cannot drift it.
    if (!restKnown_) {
      restPosition_ = rt->anchoredPosition;
      restKnown_ = true;
    }
    // A slide still running would keep moving the panel away from the start position set next.
    if (moveTween_) moveTween_->Kill();
    rt->anchoredPosition = restPosition_ - Vector2{0, 200};
  }
  FadeIn();
  UpdateUI();
}

void DashboardManager::FadeIn() {
  if (!canvas) return;
  if (fadeTween_) fadeTween_->Kill();
  fadeTween_ = DOFade(*canvas, 1, 0.5f);
  if (auto* rt = canvas->transform()->AsRect()) {
    // Before the first Activate no rest position is known, so the target is 200 above the present
    // one: from y = -200 the panel slides to 0.
    const Vector2 end = restKnown_ ? restPosition_ : rt->anchoredPosition + Vector2{0, 200};
    moveTween_ = DOAnchorPosY(*rt, end.y, 0.35f);
  }
}

void DashboardManager::FadeOut() {
  if (!canvas) return;
  if (fadeTween_) fadeTween_->Kill();
  // The callback holds its own reference to the group instead of using this object, and tests it
  // because the group may be gone when the fade ends.
  Ref<CanvasGroup> group = canvas;
  fadeTween_ = DOFade(*canvas, 0, 0.25f);
  fadeTween_->OnComplete([group] {
    if (group) group->gameObject()->SetActive(false);
  });
}

std::string DashboardManager::GroupedWithDecimals(int64_t value) {
  const bool negative = value < 0;
  // Through the unsigned value so the most negative number has a magnitude too.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  // The first group takes the digits left over from threes, or a full three when none are left.
  // For -45000 the lead is "45", then ",000" follows, giving "-45,000.00".
  const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out.append(digits, 0, lead);
  for (size_t i = lead; i < digits.size(); i += 3) {
    out += ',';
    out.append(digits, i, 3);
  }
  return (negative ? "-" : "") + out + ".00";
}
