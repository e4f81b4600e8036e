// Week cycle, rent collection and return bonus. Built with the week cycle; until then the
// operations exist and do nothing.
#include "game/core/UIManager.h"

void UIManager::FillDayBar() {}

void UIManager::ShowRentCollectionWindow() {}

void UIManager::CollectWeeklyIncome() {}

void UIManager::CollectIncreasedWeeklyIncome() {}

void UIManager::CountRentMoneyUp() {}

void UIManager::FinishIncreasedRentCollection() {}

void UIManager::CloseRentWindowDelayed() {}

void UIManager::AnimateShopImage() {}

void UIManager::OpenShop() {}

void UIManager::UpdateWeeklyEarnings() {}

void UIManager::OnApplicationPause(bool pauseStatus) { (void)pauseStatus; }

void UIManager::ReturnToGame() {}

void UIManager::CloseWelcomeScreen() {}

void UIManager::CloseWelcomeScreenWithDouble() {}
