/*
 * Opens the tutorial and puts the manager into Trade, and hides the finger on request.
 */
#include "game/bonus/RotateGraphUI.h"

#include "engine/core/GameObject.h"
#include "game/bonus/RotateGraphManager.h"

void RotateGraphUI::StartSorting() {
  if (!tangleManager || tangleManager->gameStarted || startMenuClosed) return;
  OpenTutorial();
  // Rotate ignores taps until this is set.
  tangleManager->gameStarted = true;
  tangleManager->ChangeState(RotateGraphManager::GameState::Trade);
}

void RotateGraphUI::StartedClicking() { engine::SetActive(finger, false); }

void RotateGraphUI::NextTutorial() { engine::SetActive(finger, false); }
