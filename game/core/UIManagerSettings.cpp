// Settings, review prompt, tutorial and notices.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TutorialScript.h"
#include "game/core/UIManager.h"
#include "game/possessions/DashboardManager.h"
#include "game/services/CoreManager.h"
#include "game/services/EventManager.h"
#include "game/services/HapticsManager.h"

using namespace engine;

namespace {

// The weekday on which settings, statistics and the invest menu refuse to open. FillDayBar uses
// that day to collect the rent and send the player home.
constexpr int32_t kWeekend = 6;
// Starting size only; RegisterNewPurchases grows the list for higher indices.
constexpr size_t kPurchaseSlots = 5;

// Reads the current state on each call. Without a haptics manager the label says off.
std::string HapticText() {
  bool on = HapticsManager::instance && HapticsManager::instance->GetHapticsActive();
  return on ? "震动  开" : "震动  关";
}

}  // namespace

// Mind the order: the second argument goes to ABlevel and the third to ABTutorial, while the first
// becomes the cooldown as a float.
void UIManager::SetABValues(int32_t coolDown, int32_t interLevel, int32_t tutorialAB) {
  ABlevel = interLevel;
  ABTutorial = tutorialAB;
  ABcooldown = static_cast<float>(coolDown);
}

void UIManager::OpenSettings() {
  if (weekDay == kWeekend) return;
  SetActive(settingObject, true);
  Vek::EventManager::eventManager.DispatchEvent("OPENYUANS");
  SetPopupOn();
  if (hapticSettingText) hapticSettingText->text = HapticText();
}

void UIManager::ToggleHaptics() {
  if (HapticsManager::instance) HapticsManager::instance->ToggleHapticsActive();
  // Read again after the toggle, so the label shows the new state.
  if (hapticSettingText) hapticSettingText->text = HapticText();
}

void UIManager::Privacy() { Oru::CoreManager::Instance().OpenPrivacyPolicy(); }

// Consulted on a Gameplay load of days 7 to 9; the review panel itself is shown by the scene.
void UIManager::ShowReviewPopup() {
  // Leaves before SetPopupOn: with no panel there would be no rate button to switch the popup
  // state off again.
  if (!reviewMenuObject) return;
  SetActive(reviewMenuObject, true);
  Vek::EventManager::eventManager.DispatchEvent("OPENYUANS");
  SetPopupOn();
}

void UIManager::StarCount(int32_t stars) {
  if (rateButton) rateButton->SetInteractable(true);
  starCount = stars;
  // All stars go dark first, so lowering the rating works too. A count of 3 then lights indices 0
  // to 2; zero or less lights none, and a count above the list size stops at its end.
  for (auto& star : starsLit) SetActive(star, false);
  for (int32_t i = 0; i < starCount && static_cast<size_t>(i) < starsLit.size(); ++i)
    SetActive(starsLit[static_cast<size_t>(i)], true);
}

void UIManager::RateButton() {
  // Saved at once, so the answer survives if the game closes right after.
  PlayerPrefs::SetInt("review", 1);
  PlayerPrefs::Save();
  SetActive(reviewMenuObject, false);
  SetPopupOff();
}

void UIManager::ShowTutorialStep() {
  if (tutorialScript) tutorialScript->StartTutorial();
}

void UIManager::NextTutorialStep() {
  if (tutorialScript) tutorialScript->NextTutorial();
}

void UIManager::OpenStats() {
  if (weekDay == kWeekend) return;
  SetActive(stats, true);
  SetPopupOn();
  if (dashboardManager) dashboardManager->Activate();
}

void UIManager::OpenInvestMenu() {
  if (weekDay == kWeekend) return;
  Vek::EventManager::eventManager.DispatchEvent("OPENYUANS");
  SetActive(investObject, true);
  Log::Debug(std::string("OpenInvestMenu:") + (CheckAvaialblePurchase(0) ? "True" : "False"));
  // Refreshed at each opening, because what the player can afford may have changed since the last
  // one.
  UpdateRentExclamations();
  SetPopupOn();
}

void UIManager::UpdateRentExclamations() {
  // The marker's position is also the item kind, from 0 to 2. A shorter list is fine: with two
  // markers only kinds 0 and 1 are checked.
  for (size_t i = 0; i < rentExclamations.size() && i < 3; ++i)
    SetActive(rentExclamations[i], CheckAvaialblePurchase(static_cast<int32_t>(i)));
}

// Affordable items of the kind that the player does not own yet, from the possession catalogue.
bool UIManager::CheckAvaialblePurchase(int32_t index) {
  // Without a dashboard nothing counts as available, so the markers stay hidden.
  return dashboardManager && dashboardManager->CheckAvailableUpgradeByType(index);
}

void UIManager::RegisterNewPurchases(int32_t index) {
  if (newPurchasesList.empty()) newPurchasesList.assign(kPurchaseSlots, false);
  if (index < 0) return;
  // Index 7 on an empty list first gets five slots, then grows to eight, with the slots in between
  // left false. Negative indices have already been turned away, so the cast cannot wrap.
  if (static_cast<size_t>(index) >= newPurchasesList.size())
    newPurchasesList.resize(static_cast<size_t>(index) + 1, false);
  newPurchasesList[static_cast<size_t>(index)] = true;
}

// Clears the flags but keeps the list's size, including any slots added for higher indices.
void UIManager::CleanNewPurchases() { std::fill(newPurchasesList.begin(), newPurchasesList.end(), false); }
