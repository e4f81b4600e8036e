#pragma once
// Plays clips on one device voice; volume, pitch, mute and loop apply at once.
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;
  AudioClipPtr clip;
  bool playOnAwake = false;

  float volume() const { return params_.volume; }
  void SetVolume(float v);
  float pitch() const { return params_.pitch; }
  void SetPitch(float p);
  bool mute() const { return params_.mute; }
  void SetMute(bool m);
  bool loop() const { return params_.loop; }
  void SetLoop(bool l);

  void Play();
  // Starts at `dspTime` on the audio clock.
  void PlayScheduled(double dspTime);
  void PlayOneShot(const AudioClipPtr& c, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  float time() const;

  void Awake() override;
  void OnDisable() override;

 private:
  int Voice();
  int voice_ = -1;
  std::vector<int> oneShots_;
  VoiceParams params_;
};

}  // namespace engine
