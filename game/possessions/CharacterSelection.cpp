/*
 * Turns a press into a saved starting character. Click translates the button value into a
 * character position, Grant writes ownership, selection and the first-run flag, and a delayed
 * GoBack opens the gameplay scene.
 */
#include "game/possessions/CharacterSelection.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animator.h"
#include "game/core/Consts.h"
#include "game/core/UIManager.h"
#include "game/services/AudioSourceManager.h"
#include "game/services/HapticsManager.h"

using namespace engine;
using Zed::Constants::Consts;

void CharacterSelection::Start() {
  // Without a saved string, eleven zeros stand for eleven characters, none owned.
  boughtItems = PlayerPrefs::GetString(Consts::CHAR, std::string(kDefaultCharCount, '0'));
  if (UIManager::instance) UIManager::instance->TurnUIOff();
}

void CharacterSelection::Click(int i) {
  Log::Debug("点击角色");
  if (!selected) {
    if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
    // Set before granting, so a second press during the delay can neither grant the other
    // character nor schedule another GoBack.
    selected = true;
    if (i == -1) {
      // The button value is not the position: -1 stores position 1, and 1 stores position 0.
      Grant(1);
      if (animWoman) animWoman->SetTrigger("Excited");
    } else if (i == 1) {
      if (animMan) animMan->SetTrigger("Excited");
      Grant(0);
    }
  }
  if (AudioSourceManager::Inst) AudioSourceManager::Inst->PlayAudio(AUDIONAME::SELECT_ROLE);
}

void CharacterSelection::Grant(int k) {
  // A stored string too short for the position is padded rather than failing.
  if (boughtItems.size() <= static_cast<size_t>(k)) boughtItems.resize(static_cast<size_t>(k) + 1, '0');
  // Starting from eleven zeros, k = 1 gives "01000000000".
  boughtItems[static_cast<size_t>(k)] = '1';
  PlayerPrefs::SetString(Consts::CHAR, boughtItems);
  PlayerPrefs::SetInt(std::string(Consts::CHAR) + Consts::SELECTED, k);
  Log::Debug("SetBoughtItem");
  PlayerPrefs::SetInt(Consts::FIRSTRUN, 1);
  // Saves before the delayed scene change, so the choice does not depend on GoBack being reached.
  PlayerPrefs::Save();
  Invoke("GoBack", 1.5f, [this] { GoBack(); });
}

void CharacterSelection::GoBack() {
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  if (UIManager::instance) UIManager::instance->SelectScene(UIManager::Scenes::Gameplay);
}
