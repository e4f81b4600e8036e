#include "game/scenes/GameplayScene.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/scenes/desk/DeskBuilder.h"
#include "game/trading/CameraScript.h"
#include "game/trading/ExchangeScript.h"
#include "game/trading/GameManager.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

// The tier the upgrade stop shows: the one offered on days 25, 50, 75 and 100, otherwise the
// next one after the tier in use.
int32_t OfferedTier() {
  int32_t level = PlayerPrefs::GetInt("level", 1);
  if (level % 25 == 0 && level >= 25 && level <= 100) return level / 25;
  // Widened: a damaged save may hold the largest int here.
  return static_cast<int32_t>(std::min<int64_t>(int64_t{PlayerPrefs::GetInt("pcselected", 0)} + 1, INT32_MAX));
}

}  // namespace

void BuildGameplayScene() {
  // The controller first: its Awake runs after the whole scene is built and wired.
  GameObject* controller = GameObject::Create("GameManager");
  auto* gm = controller->AddComponent<GameManager>();

  GameObject* desk = GameObject::Create(DeskPaths::kDesk);
  Desk::BuildRoom(desk->transform());
  gm->cameraScript = Desk::BuildCamera();

  Desk::ButtonMaterials materials{std::make_shared<Material>(UiKit::kGreen, "BuyButton"),
                                  std::make_shared<Material>(UiKit::kRed, "SellButton")};
  materials.buy->emission = UiKit::kGreen * 0.25f;
  materials.sell->emission = UiKit::kRed * 0.25f;
  gm->buyButtonMat = materials.buy;
  gm->sellButtonMat = materials.sell;
  gm->disabledGreen = Color::Hex(0x1F4D33);
  gm->disabledRed = Color::Hex(0x5A2620);

  Desk::BuildMachines(desk->transform(), *gm, materials);
  gm->exchangeScript = Desk::BuildExchangeMachine(desk->transform());
  Desk::BuildCharacters(desk->transform(), *gm);
  Desk::BuildEffects(desk->transform(), *gm);
  Desk::BuildShowroom(desk->transform(), OfferedTier());
  Desk::BuildOverlay(*gm);
}
