#include "game/scenes/GameScenes.h"

#include <algorithm>
#include <array>

#include "engine/core/Scene.h"
#include "game/core/UIManager.h"
#include "game/scenes/ChooseCharacterScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/PlaceholderScene.h"
#include "game/scenes/StartupScene.h"

using Scenes = UIManager::Scenes;

namespace {

// Scene names by build index (the Scenes values).
constexpr std::array<const char*, UIManager::kSceneCount> kNames = {
    "Start",       "Gameplay",      "Home",        "HouseShop", "CarShop",         "PlaneShop",     "InfoTheft",
    "UploadVirus", "CharShop",      "BlingShop",   "BoatShop",  "PcShop",          "BitcoinMining", "SortMoney",
    "CityView",    "UntangleGraph", "RotateGraph", "GraphRace", "ChooseCharacter", "SafeCrack",     "FakeMoney",
};

bool IsBonusLevel(int index) {
  static const Scenes bonus[] = {Scenes::UploadVirus, Scenes::InfoTheft,   Scenes::UntangleGraph, Scenes::SortMoney,
                                 Scenes::GraphRace,   Scenes::RotateGraph, Scenes::SafeCrack,     Scenes::FakeMoney};
  return std::any_of(std::begin(bonus), std::end(bonus), [index](Scenes s) { return static_cast<int>(s) == index; });
}

}  // namespace

void RegisterGameScenes() {
  using engine::SceneManager;
  for (int i = 0; i < UIManager::kSceneCount; ++i) {
    const std::string name = kNames[static_cast<size_t>(i)];
    switch (static_cast<Scenes>(i)) {
      case Scenes::None:
        SceneManager::RegisterScene(i, name, [] { StartupScene::Build(); });
        break;
      case Scenes::Gameplay:
        SceneManager::RegisterScene(i, name, [] { BuildGameplayScene(); });
        break;
      case Scenes::ChooseCharacter:
        SceneManager::RegisterScene(i, name, [] { ChooseCharacterScene::Build(); });
        break;
      default:
        SceneManager::RegisterScene(i, name, [i, name] { PlaceholderScene::Build(i, name, IsBonusLevel(i)); });
        break;
    }
  }
}
