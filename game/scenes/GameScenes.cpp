/*
 * Maps build indices to scene names and builder functions in one constant table and feeds it row
 * by row to the scene manager. Each builder is handed over as a function pointer without being
 * called here. A new scene needs a Scenes value, a matching scene count and a row in the table.
 */
#include "game/scenes/GameScenes.h"

#include <iterator>

#include "engine/core/SceneManager.h"
#include "game/core/UIManager.h"
#include "game/scenes/ChooseCharacterScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/StartupScene.h"

using Scenes = UIManager::Scenes;

namespace {

struct SceneEntry {
  Scenes index;
  const char* name;
  // A plain function pointer, so a row can hold a free function or a lambda without captures. The
  // two lambdas drop whatever their Build returns.
  void (*build)();
};

// The scene list by build index (the Scenes values).
const SceneEntry kScenes[] = {
    {Scenes::None, "Start", [] { StartupScene::Build(); }},
    {Scenes::Gameplay, "Gameplay", BuildGameplayScene},
    {Scenes::Home, "Home", BuildHomeScene},
    {Scenes::HouseShop, "HouseShop", BuildHouseShopScene},
    {Scenes::CarShop, "CarShop", BuildCarShopScene},
    {Scenes::PlaneShop, "PlaneShop", BuildPlaneShopScene},
    {Scenes::InfoTheft, "InfoTheft", BuildInfoTheftScene},
    {Scenes::UploadVirus, "UploadVirus", BuildUploadVirusScene},
    {Scenes::CharShop, "CharShop", BuildCharShopScene},
    {Scenes::BlingShop, "BlingShop", BuildBlingShopScene},
    {Scenes::BoatShop, "BoatShop", BuildBoatShopScene},
    {Scenes::PcShop, "PcShop", BuildPcShopScene},
    {Scenes::BitcoinMining, "BitcoinMining", BuildBitcoinMiningScene},
    {Scenes::SortMoney, "SortMoney", BuildSortMoneyScene},
    {Scenes::CityView, "CityView", BuildCityViewScene},
    {Scenes::UntangleGraph, "UntangleGraph", BuildUntangleGraphScene},
    {Scenes::RotateGraph, "RotateGraph", BuildRotateGraphScene},
    {Scenes::GraphRace, "GraphRace", BuildGraphRaceScene},
    {Scenes::ChooseCharacter, "ChooseCharacter", [] { ChooseCharacterScene::Build(); }},
    {Scenes::SafeCrack, "SafeCrack", BuildSafeCrackScene},
    {Scenes::FakeMoney, "FakeMoney", BuildFakeMoneyScene},
};
// Compares the number of rows only; that each index appears exactly once has to be kept by hand.
static_assert(std::size(kScenes) == UIManager::kSceneCount, "one entry per build index");

}  // namespace

void RegisterGameScenes() {
  for (const SceneEntry& e : kScenes) {
    // The index comes from the row's own Scenes value, not from its position, so reordering rows
    // changes no build index.
    engine::SceneManager::RegisterScene(static_cast<int>(e.index), e.name, e.build);
  }
}
