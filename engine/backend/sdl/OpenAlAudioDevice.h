#pragma once
// Sound through OpenAL Soft: one buffer per clip (uploaded on first play and kept while the
// device lives), one source per voice. The audio clock counts seconds since the device opened,
// from a steady clock; a voice scheduled for later starts in the first Update at or after its
// time, skipping ahead by the lateness so scheduled music keeps its beat.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class OpenAlAudioDevice : public AudioDevice {
 public:
  // Opens the named output (empty: the system default). Null, with `error` saying why, when no
  // device or context can be created; the caller then plays through a NullAudioDevice.
  static std::unique_ptr<OpenAlAudioDevice> Open(const std::string& deviceName, std::string& error);
  ~OpenAlAudioDevice() override;
  OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
  OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const AudioClip& clip, const VoiceParams& p, double startAt) override;
  void Stop(int voice) override;
  void Pause(int voice, bool paused) override;
  void SetParams(int voice, const VoiceParams& p) override;
  bool IsPlaying(int voice) const override;
  float PlaybackTime(int voice) const override;
  double DspTime() const override;
  void Update(float unscaledDt) override;

  const std::string& deviceName() const { return name_; }

 private:
  struct Voice {
    uint32_t source = 0;
    bool used = false;
    bool pending = false;  // scheduled, waiting for its start time
    bool paused = false;
    double startAt = 0;
    float length = 0;
  };

  OpenAlAudioDevice(ALCdevice_struct* device, ALCcontext_struct* context, std::string name);
  Voice* Find(int voice);
  const Voice* Find(int voice) const;
  uint32_t BufferFor(const AudioClip& clip);
  void Apply(const Voice& v, const VoiceParams& p) const;
  void Start(Voice& v, double lateBy);

  ALCdevice_struct* device_;
  ALCcontext_struct* context_;
  std::string name_;
  std::chrono::steady_clock::time_point opened_;
  std::vector<Voice> voices_;
  // Buffers this device made, and the clip each belongs to: a clip's deviceBuffer only counts
  // when it names one of ours for that same clip (another device may have set it).
  std::unordered_map<uint32_t, const AudioClip*> buffers_;
};

}  // namespace engine
