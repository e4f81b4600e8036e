/*
 * Picks a character by path, falling back to a body found by name, and keeps the turn even if
 * neither can be pressed yet.
 */
#include "game/autoplay/CharacterPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"
#include "game/ui/CharacterChoicePaths.h"

bool CharacterPlan::AppliesTo(const AutoplayScreen& screen) const {
  return screen.InScene(static_cast<int>(UIManager::Scenes::ChooseCharacter));
}

bool CharacterPlan::Decide(AutoplayScreen& screen) {
  if (!screen.PressPath(CharacterChoicePaths::kManBody)) screen.PressNamed(CharacterChoicePaths::kFigureBody);
  return true;
}
