/*
 * Keeps one sound switch in step across the stored preference, the label and the mute flag of each
 * source. SetMusic loads the stored state, SetMusicBut flips and saves it, and both end in SetM,
 * which applies it.
 */
#include "game/services/AudioSourceManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"

using namespace engine;

AudioSourceManager* AudioSourceManager::Inst = nullptr;

namespace {
constexpr const char* kMusicState = "MusicState";
}

void AudioSourceManager::Awake() {
  // An instance that is no longer alive may be replaced even if the pointer was not cleared.
  if (!Inst || !Inst->IsAlive()) {
    Inst = this;
    DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
  }
  SetMusic();
}

void AudioSourceManager::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void AudioSourceManager::Update() {
  if (Input::GetMouseButtonDown(0)) PlayAudio(AUDIONAME::CLICK_BTN);
}

void AudioSourceManager::PlayAudio(AUDIONAME name) {
  for (auto& entry : audioSource)
    if (entry.audioname == name && entry.audioSoure) entry.audioSoure->Play();
}

void AudioSourceManager::SetMusicBut() {
  MusicState = !MusicState;
  // Stored as "sound off": 1 right after switching off, 0 after switching on.
  PlayerPrefs::SetInt(kMusicState, MusicState ? 0 : 1);
  PlayerPrefs::Save();
  SetM();
}

void AudioSourceManager::SetMusic() {
  // A missing entry reads as 0, so sound is on at first start.
  MusicState = PlayerPrefs::GetInt(kMusicState, 0) == 0;
  SetM();
}

void AudioSourceManager::SetM() {
  if (MusicText) MusicText->text = MusicState ? "音乐 开" : "音乐 关";
  for (auto& entry : audioSource)
    if (entry.audioSoure) entry.audioSoure->SetMute(!MusicState);
}
