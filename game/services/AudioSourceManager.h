#pragma once
// The game's sound sources: plays a named sound, clicks on every new press, and mutes or
// unmutes everything with the music switch ("MusicState": 0 sound on, 1 off).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/AUDIONAME.h"
#include "game/services/AudioType.h"

namespace engine {
class Text;
}

class AudioSourceManager : public engine::Behaviour {
 public:
  static AudioSourceManager* Inst;

  std::vector<AudioType> audioSource;   // filled by the scene
  engine::Ref<engine::Text> MusicText;  // the settings' music switch label
  bool MusicState = true;               // true while sound is on

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Plays every listed source named `name`.
  void PlayAudio(AUDIONAME name);
  // Bound to the music switch.
  void SetMusicBut();
  void SetMusic();
  void SetM();
};
