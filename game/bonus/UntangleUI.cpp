/*
 * Starts play as soon as the menu is created, by having Created call StartSorting, which also
 * tells the TangleManager. The hint texts come from the bonus family, and the first interaction
 * swaps them and hides the finger.
 */
#include "game/bonus/UntangleUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bonus/TangleManager.h"

void UntangleUI::Created() {
  engine::SetActive(endLevelMenu, false);
  StartSorting();
}

void UntangleUI::StartSorting() {
  startMenuClosed = true;
  engine::SetActive(startMenu, false);
  engine::SetActive(startButton, false);
  engine::SetActive(tutorialObject, true);
  if (tutorialText) tutorialText->text = family().startHint;
  engine::SetActive(finger, true);
  if (tangleManager) tangleManager->SetGameStarted();
}

void UntangleUI::StartedClicking() {
  if (tutorialText) tutorialText->text = family().placeHint;
  NextTutorial();
}

void UntangleUI::NextTutorial() { engine::SetActive(finger, false); }
