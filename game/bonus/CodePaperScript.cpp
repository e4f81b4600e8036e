/*
 * Passes a press to the current OfficeManager, if there is one.
 */
#include "game/bonus/CodePaperScript.h"

#include "game/bonus/OfficeManager.h"

void CodePaperScript::OnPointerDown() {
  if (OfficeManager::officeManager) OfficeManager::officeManager->StopRotation();
}
