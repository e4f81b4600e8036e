#pragma once
// The jewellery shop: four categories, each with its own purchase-status key, catalogue and
// display positions. A bought piece is simply owned ("已购买"); the shelves at home show it.
#include <string>
#include <vector>

#include "game/possessions/ShopScript.h"

namespace engine {
class Image;
}  // namespace engine

class BlingShopUI : public ShopScript {
 public:
  static constexpr const char* SELECTED = "使用中";
  struct ItemList {
    std::string name;  // category name
    std::string key;   // purchase-status key
    std::vector<Item> items;
    std::vector<engine::Ref<engine::Transform>> transfoms;
  };

  engine::Ref<engine::GameObject> soldTag;
  int32_t currentBling = 0;  // category position
  std::vector<ItemList> itemList;
  std::string myKey;
  // The category buttons; the shown category's is lit.
  std::vector<engine::Ref<engine::Image>> categoryTabs;

  BlingShopUI();
  void Start() override;
  void Buy() override { BuyShown(); }
  void ChangeBling(int32_t i);
  void NextItem(int32_t i) { NextPlane(i); }
  void LoadBling();

 protected:
  void UpdateTexts() override;
  void AfterPurchase() override;
  void OnSelectOwned(const Item& item) override;
  std::string DesignEventName(const Item& item) const override;
};
