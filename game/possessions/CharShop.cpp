/*
 * Works in two modes, chosen by UIManager's isChoosingChar each time it is asked: ordinary buying
 * through ShopScript, or a free grant of the shown character. UpdateTexts lets the base write its
 * captions and then overwrites them in the free mode. Buy picks the route and switches the free
 * mode off afterwards.
 */
#include "game/possessions/CharShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"

using namespace engine;

CharShop::CharShop() {
  MY_KEY = "char";
  rules.logPrefix = "角色名称：";
  rules.eventName = "universal_skin_click";
  rules.attributeKey = "avatars";
}

bool CharShop::Choosing() { return UIManager::instance && UIManager::instance->isChoosingChar; }

void CharShop::Start() {
  ShopScript::Start();
  if (avatarNote) avatarNote->SetActive(Choosing());
}

void CharShop::UpdateTexts() {
  ShopScript::UpdateTexts();
  if (!Choosing()) return;
  // Every character is free to choose.
  if (priceText) priceText->text = "";
  if (buyButton) buyButton->SetInteractable(true);
  if (buyText) buyText->text = rules.ownedCaption;
  if (ownedMark) ownedMark->SetActive(false);
}

void CharShop::OnSelectOwned(const Item& item) {
  (void)item;
  const std::string key = MY_KEY + rules.selected;
  Log::Debug("储存名称：" + key);
  Log::Debug("储存数据：" + std::to_string(currentIndex));
  // Only logs the stored selection. The default -1 tells a missing entry from position 0, which is
  // a valid character.
  Log::Debug("结果：" + std::to_string(PlayerPrefs::GetInt(key, -1)));
}

void CharShop::GrantChosen() {
  if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= items.size()) return;
  const Item& item = items[static_cast<size_t>(currentIndex)];
  // Pads a short status string so that the write below stays in range: length 3 and position 5
  // append three zeros, making length 6.
  if (static_cast<size_t>(currentIndex) >= boughtItems.size())
    boughtItems.append(static_cast<size_t>(currentIndex) + 1 - boughtItems.size(), '0');
  boughtItems[static_cast<size_t>(currentIndex)] = '1';
  PlayerPrefs::SetString(MY_KEY, boughtItems);
  // Ownership and selection are separate entries; the granted character needs both to be owned and
  // in use.
  PlayerPrefs::SetInt(MY_KEY + rules.selected, currentIndex);
  PlayerPrefs::Save();
  Celebrate();
  if (priceText) priceText->text = "";
  if (buyText) buyText->text = "使用中";
  if (buyButton) buyButton->SetInteractable(false);
  if (UIManager::instance) UIManager::instance->SetChoosingCharacterOff();
  // Locks paging during the 1.5 seconds before GoBack, so the player cannot page away from the
  // character just granted.
  for (auto& b : nextPrevButtons)
    if (b) b->SetInteractable(false);
  RegisterDesignEvent("ChosenChar:" + item.itemObject.name());
  Log::Debug(rules.logPrefix + item.itemName);
  Invoke("GoBack", 1.5f, [this] { GoBack(); });
}

void CharShop::Buy() {
  // The mode has to be read before it is switched off below; the other order would send a free
  // choice to BuyShown.
  if (Choosing()) {
    GrantChosen();
  } else {
    BuyShown();
  }
  if (UIManager::instance) UIManager::instance->SetChoosingCharacterOff();
  // The animator list is separate from the items, so its length and entry are checked on their
  // own.
  if (currentIndex >= 0 && static_cast<size_t>(currentIndex) < charAnimators.size() &&
      charAnimators[static_cast<size_t>(currentIndex)])
    charAnimators[static_cast<size_t>(currentIndex)]->SetTrigger("Excited");
}
