#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays nothing; records what was asked, for tests and for machines without a sound card. The
// record keeps the most recent plays (at least kRecordKept), so a long headless run stays flat.
class NullAudioDevice : public AudioDevice {
 public:
  struct Played {
    std::string clip;
    VoiceParams params;
    double startAt;
    double requestedAt;
  };
  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const AudioClip& clip, const VoiceParams& p, double startAt) override;
  void Stop(int voice) override;
  void Pause(int voice, bool paused) override;
  void SetParams(int voice, const VoiceParams& p) override;
  bool IsPlaying(int voice) const override;
  float PlaybackTime(int voice) const override;
  double DspTime() const override { return clock_; }
  void Update(float unscaledDt) override;

  static constexpr size_t kRecordKept = 1024;
  const std::vector<Played>& played() const { return played_; }
  void ClearRecord() { played_.clear(); }
  // Params of a voice as last set (mute switches land here).
  VoiceParams ParamsOf(int voice) const;

 private:
  struct Voice {
    bool used = false;
    bool playing = false;
    bool paused = false;
    double startAt = 0;
    float length = 0;
    VoiceParams params;
  };
  std::vector<Voice> voices_;
  std::vector<Played> played_;
  double clock_ = 0;
};

}  // namespace engine
