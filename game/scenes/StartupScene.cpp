/*
 * Assembles the objects the game needs before its first real scene: a camera, haptics, audio and
 * ad services, then the controller with its UI, and last the loader. Build runs straight through
 * once, and the UIManager returned by PersistentUi::Build links the later steps, as both the
 * keyboard component and the loader's list need its object.
 */
#include "game/scenes/StartupScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/AmountTooltip.h"
#include "game/core/KeyboardControls.h"
#include "game/core/Loader.h"
#include "game/core/UIManager.h"
#include "game/scenes/ExitPanelUi.h"
#include "game/scenes/PersistentUi.h"
#include "game/services/AdManager.h"
#include "game/services/AdMarks.h"
#include "game/services/AudioSourceManager.h"
#include "game/services/HapticsManager.h"

using namespace engine;

namespace {

// Each table row becomes a child object with its own source, so every sound keeps its own clip and
// volume. The manager's list pairs the AUDIONAME with that source; a name without a row gets no
// entry here.
void BuildAudio() {
  GameObject* root = GameObject::Create("AudioSourceManager");
  auto* manager = root->AddComponent<AudioSourceManager>();
  // The sounds that something plays; the rest of the names need no clip.
  struct Sound {
    AUDIONAME name;
    const char* object;
    AudioClipPtr clip;
    float volume;
  };
  const Sound sounds[] = {
      {AUDIONAME::SELECT_ROLE, "SelectRole", Synth::Success(), 0.8f},
      {AUDIONAME::CLICK_BTN, "Click", Synth::Click(), 0.6f},
      {AUDIONAME::GET_MONEY, "GetMoney", Synth::Coin(), 0.7f},
      {AUDIONAME::SPIN_TABLE, "SpinTable", Synth::Whoosh(), 0.8f},
      {AUDIONAME::BUY_BTN_REV, "Buy", Synth::CashRegister(), 0.8f},
  };
  for (const Sound& s : sounds) {
    GameObject* go = GameObject::Create(s.object, root->transform());
    auto* source = go->AddComponent<AudioSource>();
    source->clip = s.clip;
    source->SetVolume(s.volume);
    manager->audioSource.push_back({s.name, source});
  }
}

}  // namespace

void StartupScene::Build() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();

  // Services first: the controller takes the haptics instance when it is created.
  GameObject* haptics = GameObject::Create("HapticsManager");
  haptics->AddComponent<HapticsManager>();
  DontDestroyOnLoad(haptics);
  BuildAudio();
  GameObject* ads = GameObject::Create("AdManager");
  ads->AddComponent<AdManager>();

  UIManager* ui = PersistentUi::Build();
  ui->gameObject()->AddComponent<KeyboardControls>();
  ExitPanelUi::Build();
  AmountTooltip::Build();
  AdMarks::Build();

  GameObject* loaderGo = GameObject::Create("Loader");
  auto* loader = loaderGo->AddComponent<Loader>();
  // Slot 0 is deliberately filled with null, so the controller's object sits at index 1. Keep that
  // position when adding entries.
  loader->uis = {nullptr, ui->gameObject()};
}
