/*
 * Selects the layout in Awake, then in Start passes the test values to the managers if the
 * services are ready and requests the next scene. The managers are optional here, and each step
 * for a missing one is skipped.
 */
#include "game/core/Loader.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Consts.h"
#include "game/core/UIManager.h"
#include "game/services/AdManager.h"
#include "game/services/CoreManager.h"

using namespace engine;
using Zed::Constants::Consts;

void Loader::Awake() { CalculateAspect(); }

void Loader::Start() {
  // The desktop services are ready at once; elsewhere this would wait for their notice.
  if (Oru::CoreManager::Instance().IsReady()) OnMeridianReadyEvent();
  StartLoadingGame();
}

void Loader::CalculateAspect() {
  // One portrait layout serves the desktop window.
  for (size_t i = 0; i < uis.size(); ++i)
    if (uis[i]) uis[i]->SetActive(i == 1);
  if (UIManager::instance) UIManager::instance->SetAspectIndex(1);
}

void Loader::StartLoadingGame() {
  // An absent flag reads as 0, so a fresh install opens ChooseCharacter, and any non-zero value
  // opens Gameplay. Nothing here writes the flag.
  const int scene = PlayerPrefs::GetInt(Consts::FIRSTRUN, 0) != 0
                        ? static_cast<int>(UIManager::Scenes::Gameplay)
                        : static_cast<int>(UIManager::Scenes::ChooseCharacter);
  SceneManager::LoadScene(scene);
}

void Loader::OnMeridianReadyEvent() {
  if (UIManager::instance) UIManager::instance->SetABValues(ABcooldown, ABlevel, ABTutorial);
  if (AdManager::instance) AdManager::instance->StartLoadingAds();
}
