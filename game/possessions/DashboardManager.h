#pragma once
// The possession catalogue on the game controller's object: every kind's items in one place,
// net worth, weekly income, the affordable-upgrade marks, the gifts and the statistics panel.
// Ownership lives in the purchase-status strings of the store ("1" owned, "0" not); this class
// reads them and writes them only for gifts and the start-up padding.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/Consts.h"
#include "game/possessions/Item.h"

namespace engine {
class GameObject;
class Text;
class CanvasGroup;
}  // namespace engine

class DashboardManager : public engine::Behaviour {
 public:
  using RentableItemType = Zed::Constants::Consts::RentableItemType;
  using Template = engine::Prefab;  // built with Instantiate semantics: Awake after the builder

  // One possession kind.
  struct ItemList {
    std::string itemName;  // display name of the kind
    RentableItemType itemType = RentableItemType::None;
    std::string searchString;  // key of the kind's purchase-status string
    std::vector<Item> items;   // in purchase-status order
    bool rentable = false;
  };

  std::vector<ItemList> itemList;  // positions fixed: see Catalogue::Position
  // The trading computers ("pc"), price = day of unlock; they have no money value, so they
  // stand outside the lists above and only drive the upgrade mark.
  std::vector<Item> computers;
  engine::Ref<engine::Text> netWorth;
  engine::Ref<engine::Text> weeklyProfit;
  engine::Ref<engine::CanvasGroup> canvas;
  engine::Ref<engine::GameObject> exclamationRealEstate;
  engine::Ref<engine::GameObject> exclamationShop;
  engine::Ref<engine::GameObject> exclamationPCUpgrade;
  engine::Ref<engine::GameObject> exclamationBitcoin;
  int64_t netValue = 0;
  int64_t weeklyProfitAmount = 0;

  void Awake() override;

  void UpdateValues();
  void UpdateUI();
  void SetDefaultStrings();
  void Activate();
  void FadeIn();
  void FadeOut();
  int64_t GetTotalValueOfItems();
  int64_t GetRentValueOfType(RentableItemType rentableItem);
  int64_t GetTotalValueOfType(RentableItemType rentableItem);
  int64_t GetAmountOfType(RentableItemType rentableItem);
  void CheckAvailableUpgrades();
  bool CheckAvailableUpgradeByType(int32_t index);
  bool CheckAvailablePCUpgrade();
  Template GetGift();
  Template GetCarGift();
  Template GetBoatGift();
  int64_t GetWeeklyProfitAmount() const { return weeklyProfitAmount; }

  // "{0:n}": group separators and two decimals (1234567 -> "1,234,567.00").
  static std::string GroupedWithDecimals(int64_t value);

 private:
  const ItemList* List(int32_t index) const;
  // The first unowned item of list `index`, granted and stored; none when all are owned.
  Template GiftFrom(int32_t index);

  engine::TweenPtr fadeTween_;
  engine::TweenPtr moveTween_;
  bool restKnown_ = false;
  engine::Vector2 restPosition_{};  // where the panel stands when open
};
