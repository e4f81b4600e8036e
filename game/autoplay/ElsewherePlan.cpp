#include "game/autoplay/ElsewherePlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"

using Scenes = UIManager::Scenes;

bool ElsewherePlan::Away(const AutoplayScreen& screen) {
  const int scene = screen.scene();
  return scene != static_cast<int>(Scenes::ChooseCharacter) && scene != static_cast<int>(Scenes::Gameplay) &&
         !AutoplayScreen::IsBonusLevel(scene);
}

bool ElsewherePlan::Decide(AutoplayScreen& screen) {
  for (const char* name : {"Back", "Close", "Continue", "Play"})
    if (screen.PressNamed(name)) break;
  return true;
}
