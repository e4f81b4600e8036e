/*
 * Runs one shop screen over several categories by swapping data into the shared base class.
 * Picking a category sets currentBling; LoadBling then copies that category's key, items and
 * display transforms into the fields the base works on and reopens the shop, so buying and
 * browsing act on whichever category was loaded last. The overridden hooks add the sold tag, the
 * purchase registration and the event name.
 */
#include "game/possessions/BlingShopUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/ExactAmount.h"
#include "game/core/UIManager.h"
#include "game/trading/CameraScript.h"
#include "game/ui/UiKit.h"

using namespace engine;

BlingShopUI::BlingShopUI() {
  rules.selected = SELECTED;
  rules.ownedCaption = "已购买";
  rules.logPrefix = "配饰：";
  rules.eventName = "universal_skin_click";
  rules.attributeKey = "bling";
  rules.baseBuy = BaseBuy::WithExtras;
}

void BlingShopUI::Start() {
  HideControllerUi();
  if (myMoneyText) ExactAmount::ShowDollars(myMoneyText, UIManager::instance ? UIManager::instance->longMoney : 0);
  // An index outside the list falls back to the first category. The list may still be empty, so
  // the next step tests for that again.
  if (currentBling < 0 || static_cast<size_t>(currentBling) >= itemList.size()) currentBling = 0;
  if (!itemList.empty() && !itemList[static_cast<size_t>(currentBling)].transfoms.empty() && cameraScript) {
    const Ref<Transform>& first = itemList[static_cast<size_t>(currentBling)].transfoms[0];
    if (first) delta = cameraScript->transform()->position() - first->position();
  }
  LoadBling();
}

void BlingShopUI::LoadBling() {
  if (currentBling < 0 || static_cast<size_t>(currentBling) >= itemList.size()) return;
  const ItemList& category = itemList[static_cast<size_t>(currentBling)];
  // Key, items and transforms must all be swapped before OpenShop, so that ownership marks and
  // items belong to the same category.
  myKey = category.key;
  MY_KEY = myKey;
  items = category.items;
  itemTransforms = category.transfoms;
  // The camera offset stays the one measured at start, so every category is framed alike.
  OpenShop(false);
  for (size_t i = 0; i < categoryTabs.size(); ++i) {
    if (!categoryTabs[i]) continue;
    const bool lit = static_cast<int32_t>(i) == currentBling;
    categoryTabs[i]->color = lit ? UiKit::kGold : UiKit::kPanel;
    // A tab's one text is its label.
    if (auto* t = categoryTabs[i]->gameObject()->GetComponentInChildren<Text>())
      t->color = lit ? UiKit::kDarkText : UiKit::kText;
  }
}

void BlingShopUI::ChangeBling(int32_t i) {
  Log::Debug("Change Bling");
  if (i < 0 || static_cast<size_t>(i) >= itemList.size()) return;
  currentBling = i;
  LoadBling();
}

void BlingShopUI::UpdateTexts() {
  // The base goes first, so for an owned piece the disabled buy button is the state that stays.
  ShopScript::UpdateTexts();
  const bool owned = ShownOwned();
  if (owned && buyButton) buyButton->SetInteractable(false);
  if (soldTag) soldTag->SetActive(owned);
}

void BlingShopUI::AfterPurchase() {
  if (soldTag) soldTag->SetActive(true);
  if (UIManager::instance) UIManager::instance->RegisterNewPurchases(currentBling);
}

void BlingShopUI::OnSelectOwned(const Item& item) { Log::Debug(rules.logPrefix + item.itemName); }

// Gives "category:object"; with no valid category the part before the colon is empty.
std::string BlingShopUI::DesignEventName(const Item& item) const {
  const std::string name = currentBling >= 0 && static_cast<size_t>(currentBling) < itemList.size()
                               ? itemList[static_cast<size_t>(currentBling)].name
                               : std::string();
  return name + ":" + item.itemObject.name();
}
