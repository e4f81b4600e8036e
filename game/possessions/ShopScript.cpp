/*
 * Loads ownership, steps through the items, draws the panel and carries out a purchase or
 * selection. OpenShop fills boughtItems and picks currentIndex, NextPlane moves that index, and
 * both then call MoveCamera and UpdateTexts so that view and panel agree. BuyShown acts on the
 * same index and calls the derived shop's hooks at fixed points. Ownership is stored under MY_KEY
 * and the item in use under MY_KEY plus a suffix, so MY_KEY and rules must be set before Start.
 */
#include "game/possessions/ShopScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/ExactAmount.h"
#include "game/core/Tr.h"
#include "game/core/UIManager.h"
#include "game/services/AudioSourceManager.h"
#include "game/services/HapticsManager.h"
#include "game/services/TjManager.h"
#include "game/services/VekADManager.h"
#include "game/trading/CameraScript.h"

using namespace engine;

std::string ShopScript::Money() {
  return AbbrevationUtility::Dollars(UIManager::instance ? UIManager::instance->longMoney : 0);
}

int32_t ShopScript::Level() { return UIManager::instance ? UIManager::instance->level : 1; }

void ShopScript::LeaveTo(int32_t scene) {
  Vek::ADManager::Instance().OpenAd("game_out");
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  if (UIManager::instance) UIManager::instance->SelectScene(scene);
}

// The shop shows its own cash and buttons; the controller's menus, bars and day title stay
// hidden until the next Gameplay load shows them again.
void ShopScript::HideControllerUi() {
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  ui->TurnUIOff();
  if (ui->levelText) ui->levelText->gameObject()->SetActive(false);
}

void ShopScript::Start() {
  HideControllerUi();
  if (myMoneyText) myMoneyText->text = Money();
  OpenShop();
}

void ShopScript::OpenShop(bool measureDelta) {
  myItemIndex = PlayerPrefs::GetInt(MY_KEY + rules.selected, -1);
  std::string fallback(items.size(), '0');
  // The fallback counts only when no string is stored. Four items with this rule give "1000", so
  // the first one is owned from the beginning.
  if (rules.firstOwnedByDefault && !fallback.empty()) fallback[0] = '1';
  boughtItems = PlayerPrefs::GetString(MY_KEY, fallback);
  // A string shorter than the catalogue (saved before the catalogue grew) reads as unowned.
  if (boughtItems.size() < items.size()) boughtItems.append(items.size() - boughtItems.size(), '0');
  // Measured before MoveCamera below shifts the camera, since afterwards the offset would no
  // longer be the one laid out in the scene. Passing false keeps the offset measured earlier.
  if (measureDelta && !itemTransforms.empty() && itemTransforms[0] && cameraScript)
    delta = cameraScript->transform()->position() - itemTransforms[0]->position();
  currentIndex = myItemIndex >= 0 ? myItemIndex : 0;
  if (!itemTransforms.empty() && currentIndex >= static_cast<int32_t>(itemTransforms.size())) currentIndex = 0;
  MoveCamera();
  UpdateTexts();
}

void ShopScript::NextPlane(int32_t i) {
  const int32_t n = static_cast<int32_t>(itemTransforms.size());
  if (n == 0) return;
  currentIndex += i;
  // Steps wrap at both ends: with five positions, 4 + 1 becomes 0 and 0 - 1 becomes 4. The
  // negative case needs its own line because % keeps the sign in C++.
  if (currentIndex < 0) currentIndex = n - 1;
  currentIndex %= n;
  MoveCamera();
  UpdateTexts();
}

void ShopScript::MoveCamera() {
  if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= itemTransforms.size()) return;
  const Ref<Transform>& t = itemTransforms[static_cast<size_t>(currentIndex)];
  const size_t i = static_cast<size_t>(currentIndex);
  const float k = i < cameraDistances.size() ? cameraDistances[i] : 1.0f;
  // Scaling the offset moves the camera along the same line of sight: a factor of 2 doubles the
  // distance and leaves the viewing direction unchanged.
  if (t) CamToItem(t->position() + delta * k);
}

bool ShopScript::ShownOwned() const {
  const int32_t k = StatusIndex();
  return k >= 0 && static_cast<size_t>(k) < boughtItems.size() && boughtItems[static_cast<size_t>(k)] == '1';
}

bool ShopScript::CanAfford(const Item& item) const {
  // With dayForMoney the price holds a day number, so it is compared with the level and not with
  // cash. In the cash shops a missing UIManager means nothing can be afforded.
  if (rules.dayForMoney) return Level() >= item.price;
  return UIManager::instance && UIManager::instance->longMoney >= static_cast<int64_t>(item.price);
}

void ShopScript::UpdateTexts() {
  if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= items.size()) return;
  const Item& item = items[static_cast<size_t>(currentIndex)];
  if (nameText) nameText->text = item.itemName;
  if (rules.showsRent) ExactAmount::ShowNumberIn(rentIncome, "租金收入: ${}/周", item.rent);
  if (myMoneyText) myMoneyText->text = rules.dayForMoney ? tr("关卡 {}", Level()) : Money();
  // Looked up through StatusIndex because a derived shop may store its characters in another order
  // than it displays its items.
  const int32_t k = StatusIndex();
  const bool unowned =
      k >= 0 && static_cast<size_t>(k) < boughtItems.size() && boughtItems[static_cast<size_t>(k)] == '0';
  if (unowned) {
    if (rules.dayForMoney) {
      if (priceText) priceText->text = tr("关卡 {}", item.price);
    } else {
      ExactAmount::ShowDollars(priceText.Get(), static_cast<int64_t>(item.price));
    }
    if (buyButton) buyButton->SetInteractable(CanAfford(item));
    if (buyText) buyText->text = rules.dayForMoney ? "解锁" : "购买";
  } else {
    if (priceText) priceText->text = "";
    // Stays pressable for an owned item, since the same button then selects it.
    if (buyButton) buyButton->SetInteractable(true);
    if (buyText) buyText->text = rules.ownedCaption;
  }
  if (ownedMark) ownedMark->SetActive(ShownOwned());
}

// Handles both uses of the button. An owned item is only made the one in use and the method
// returns; an unowned one is checked against the price, paid for, granted and selected.
void ShopScript::BuyShown() {
  if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= items.size()) return;
  const Item& item = items[static_cast<size_t>(currentIndex)];
  const int32_t k = StatusIndex();
  if (k < 0) return;
  // Pads with '0' just far enough for index k to exist: a string of length 3 with k = 5 gains
  // three characters and ends at length 6.
  if (static_cast<size_t>(k) >= boughtItems.size())
    boughtItems.append(static_cast<size_t>(k) + 1 - boughtItems.size(), '0');

  if (boughtItems[static_cast<size_t>(k)] == '1') {
    // The item is now in use, so a second press has nothing to do. UpdateTexts enables the button
    // again when another item is shown.
    if (buyButton) buyButton->SetInteractable(false);
    if (buyText) buyText->text = "使用中";
    PlayerPrefs::SetInt(MY_KEY + rules.selected, k);
    PlayerPrefs::Save();
    OnSelectOwned(item);
    return;
  }
  // The button is the guard, but a press must never grant what the cash does not cover.
  if (!CanAfford(item)) {
    UpdateTexts();
    return;
  }
  // The payment, the item and its selection reach the disk in one save; a fault on the way
  // puts all of them back.
  // Undone last first: the cash is back before the texts and the button are drawn from it.
  PrefsTransaction tx;
  // The string is captured by value here, before the grant below changes it. This must stay
  // registered ahead of KeepForRollback: rollbacks run in reverse, and UpdateTexts needs the
  // restored cash.
  tx.OnRollback([this, before = boughtItems] {
    boughtItems = before;
    UpdateTexts();
  });
  if (UIManager::instance) UIManager::instance->KeepForRollback(tx);
  BeforeGrant();
  // A shop with spendsMoney off grants without charging, as a price that is really a day number
  // requires.
  if (rules.spendsMoney && UIManager::instance) UIManager::instance->SpendMoney(item.price);
  boughtItems[static_cast<size_t>(k)] = '1';
  PlayerPrefs::SetString(MY_KEY, boughtItems);
  PlayerPrefs::SetInt(MY_KEY + rules.selected, k);
  PlayerPrefs::Save();
  Celebrate();
  if (priceText) priceText->text = "";
  if (buyText) buyText->text = "使用中";
  if (myMoneyText && !rules.dayForMoney) myMoneyText->text = Money();
  if (buyButton) buyButton->SetInteractable(false);
  if (ownedMark) ownedMark->SetActive(true);
  RegisterDesignEvent(DesignEventName(item));
  AfterPurchase();
  // The qualified name bypasses the virtual call. Derived shops override Buy to call BuyShown, so
  // a plain Buy() here would start the purchase again.
  if (rules.baseBuy == BaseBuy::WithExtras) ShopScript::Buy();
  Log::Debug(rules.logPrefix + item.itemName);
  if (!rules.dayForMoney && AudioSourceManager::Inst) AudioSourceManager::Inst->PlayAudio(AUDIONAME::BUY_BTN_REV);
  Oru::TjManager::Instance().TJCustomEvent(rules.eventName,
                                           Oru::TjManager::Attributes{{rules.attributeKey, item.itemName}});
  if (rules.baseBuy == BaseBuy::AfterEvent) ShopScript::Buy();
}

// Holds the effects that follow a purchase, not the purchase itself. BuyShown runs it at the point
// chosen by rules.baseBuy, or not at all for No.
void ShopScript::Buy() {
  if (HapticsManager::instance) HapticsManager::instance->HapticBuyStuff();
  if (UIManager::instance) UIManager::instance->UpdateWeeklyEarnings();
}

void ShopScript::GoBack() { LeaveTo(static_cast<int32_t>(UIManager::Scenes::Home)); }

void ShopScript::CamToItem(Vector3 pos) {
  if (cameraScript) cameraScript->GoToPlane(pos);
}

void ShopScript::RegisterDesignEvent(const std::string& itemName) { (void)itemName; }

void ShopScript::Celebrate() {
  if (ps) ps->Play();
}
