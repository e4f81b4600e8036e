#pragma once
// The sound output the engine talks to. Voices are numbered by the device. Times are on the
// audio clock (seconds since the device started), which keeps running while the game's time
// scale is 0.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct VoiceParams {
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  bool loop = false;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual int CreateVoice() = 0;
  virtual void DestroyVoice(int voice) = 0;
  // Starts `clip` on `voice` at audio time `startAt` (now when startAt <= DspTime()).
  virtual void Play(int voice, const AudioClip& clip, const VoiceParams& p, double startAt) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice, bool paused) = 0;
  virtual void SetParams(int voice, const VoiceParams& p) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual float PlaybackTime(int voice) const = 0;
  virtual double DspTime() const = 0;
  // Called once a frame with the real time that passed.
  virtual void Update(float unscaledDt) = 0;
};

}  // namespace engine
