// Settings, review prompt, tutorial and notices.
#include "game/core/UIManager.h"

void UIManager::SetABValues(int32_t coolDown, int32_t interLevel, int32_t tutorialAB) {
  (void)coolDown;
  (void)interLevel;
  (void)tutorialAB;
}

void UIManager::OpenSettings() {}

void UIManager::ToggleHaptics() {}

void UIManager::Privacy() {}

void UIManager::ShowReviewPopup() {}

void UIManager::StarCount(int32_t stars) { (void)stars; }

void UIManager::RateButton() {}

void UIManager::ShowTutorialStep() {}

void UIManager::NextTutorialStep() {}

void UIManager::OpenStats() {}

void UIManager::OpenInvestMenu() {}

void UIManager::UpdateRentExclamations() {}

bool UIManager::CheckAvaialblePurchase(int32_t index) {
  (void)index;
  return false;
}

void UIManager::RegisterNewPurchases(int32_t index) { (void)index; }

void UIManager::CleanNewPurchases() {}
