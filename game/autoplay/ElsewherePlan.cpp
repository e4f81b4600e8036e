#include "game/autoplay/ElsewherePlan.h"

#include <string_view>

#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"
#include "game/ui/HomePaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/ShopPaths.h"

using Scenes = UIManager::Scenes;

bool ElsewherePlan::Away(const AutoplayScreen& screen) {
  const int scene = screen.scene();
  return scene != static_cast<int>(Scenes::ChooseCharacter) && scene != static_cast<int>(Scenes::Gameplay) &&
         !AutoplayScreen::IsBonusLevel(scene);
}

bool ElsewherePlan::Decide(AutoplayScreen& screen) {
  // The ways out share their names across the scenes: a back, a close, a continue, a play.
  for (std::string_view path :
       {ShopPaths::kBack, HomePaths::kStoreClose, PersistentUiPaths::kContinue, PersistentUiPaths::kPlay})
    if (screen.PressNamed(ObjectPath::Name(path))) break;
  return true;
}
