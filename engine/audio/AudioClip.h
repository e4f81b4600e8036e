#pragma once
// PCM sound made in code (16-bit, mono or stereo).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
 public:
  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = 44100, int channels = 1)
      : name(std::move(name)), samples(std::move(samples)), sampleRate(sampleRate), channels(channels) {}
  std::string name;
  std::vector<int16_t> samples;
  int sampleRate;
  int channels;
  float length() const {
    return sampleRate > 0 && channels > 0
               ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels)
               : 0;
  }
  // Voice slot the device may attach to the clip (a buffer handle); 0 until uploaded.
  mutable uint32_t deviceBuffer = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
