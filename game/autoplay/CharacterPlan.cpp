#include "game/autoplay/CharacterPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"

bool CharacterPlan::AppliesTo(const AutoplayScreen& screen) const {
  return screen.InScene(static_cast<int>(UIManager::Scenes::ChooseCharacter));
}

bool CharacterPlan::Decide(AutoplayScreen& screen) {
  if (!screen.PressPath("Man/Body")) screen.PressNamed("Body");
  return true;
}
