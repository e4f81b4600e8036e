#pragma once
// The possession catalogue on the game controller's object: net worth, weekly income, the
// affordable-upgrade marks and the gifts. Built with the possessions issue; until then its
// operations exist and answer nothing (0, false, no gift).
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/core/Consts.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DashboardManager : public engine::Behaviour {
 public:
  using RentableItemType = Zed::Constants::Consts::RentableItemType;
  using Template = engine::Prefab;  // built with Instantiate semantics: Awake after the builder

  engine::Ref<engine::GameObject> exclamationRealEstate;
  engine::Ref<engine::GameObject> exclamationShop;
  engine::Ref<engine::GameObject> exclamationPCUpgrade;
  engine::Ref<engine::GameObject> exclamationBitcoin;
  int64_t netValue = 0;
  int64_t weeklyProfitAmount = 0;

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
};
