#pragma once
// The base of every shop: the camera flies over a row of models, a panel names the shown item
// with its price, and one button buys it or, when owned, makes it the item in use. Each
// purchase writes the kind's purchase-status string and the item-in-use index at once and
// flushes the store, so a shop never holds unsaved state.
//
// The derived shops differ in their camera rule, captions, log prefix, purchase event and
// extra steps; they set those in `rules` and override the hooks below.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/possessions/Item.h"

namespace engine {
class Text;
class Button;
class ParticleSystem;
class Transform;
class GameObject;
}  // namespace engine

class CameraScript;

class ShopScript : public engine::Behaviour {
 public:
  engine::Ref<CameraScript> cameraScript;
  engine::Ref<engine::Text> myMoneyText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Text> buyText;
  engine::Ref<engine::ParticleSystem> ps;
  std::string MY_KEY;

  // Shared by the derived shops (same names and meaning in each).
  std::vector<Item> items;                                     // in display order
  std::vector<engine::Ref<engine::Transform>> itemTransforms;  // one display position per item
  int32_t myItemIndex = -1;
  int32_t currentIndex = 0;
  engine::Vector3 delta{};  // camera offset from item 0, measured at start
  // How far back the camera stands from each item, as a multiple of `delta` (none: 1 for all),
  // so a big item fits the view as a small one does.
  std::vector<float> cameraDistances;
  std::string boughtItems;
  engine::Ref<engine::Text> rentIncome;  // the rent-paying shops only
  // The "owned" badge on the panel: on while the shown item is owned.
  engine::Ref<engine::GameObject> ownedMark;

  void Start() override;
  virtual void Buy();
  virtual void GoBack();
  virtual void CamToItem(engine::Vector3 pos);
  virtual void RegisterDesignEvent(const std::string& itemName);
  virtual void NextPlane(int32_t i);
  void Celebrate();

  // The cash, or in the computer shop the day, against the shown item's price.
  bool CanAfford(const Item& item) const;
  bool ShownOwned() const;

 protected:
  struct Rules {
    std::string selected = "selected";  // suffix of the item-in-use key
    bool firstOwnedByDefault = false;   // a missing string reads "1" then "0"s
    std::string ownedCaption = "选择";
    std::string logPrefix;
    std::string eventName;
    std::string attributeKey;
    bool spendsMoney = true;  // the computer shop unlocks by day
    bool showsRent = false;
    bool dayForMoney = false;  // money line and price as "关卡 " + day
    enum class BaseBuy { No, WithExtras, AfterEvent };
    BaseBuy baseBuy = BaseBuy::No;  // when a purchase runs the base Buy (weekly income)
  };
  using BaseBuy = Rules::BaseBuy;
  Rules rules;

  // Position of the shown item's character in the status string.
  virtual int32_t StatusIndex() const { return currentIndex; }
  // Moves the camera to the shown item (the kind's camera rule).
  virtual void MoveCamera();
  virtual void UpdateTexts();
  // Extra steps of a purchase, after the texts and the design event.
  virtual void AfterPurchase() {}
  // Just before an item is granted, and when an owned item is selected.
  virtual void BeforeGrant() {}
  virtual void OnSelectOwned(const Item& item) { (void)item; }
  virtual std::string DesignEventName(const Item& item) const { return item.itemObject.name(); }
  // The whole purchase or selection of the shown item.
  void BuyShown();
  // Reads the selection and the status string, places the camera and fills the panel.
  void OpenShop(bool measureDelta = true);

  static std::string Money();
  static int32_t Level();
  static void LeaveTo(int32_t scene);
  static void HideControllerUi();
};
