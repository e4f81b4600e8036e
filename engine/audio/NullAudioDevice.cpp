/*
 * Simulates playback against a clock that only Update advances. A voice number is an index into
 * voices_; Play stamps the slot with a start and a length, and Update ends it once the clock
 * passes both. Calls with a number outside the vector do nothing or return defaults.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

// Takes the first free slot before growing, so numbers are reused: after creating 0, 1 and 2 and
// destroying 1, the next voice is 1. A number must not be kept after DestroyVoice.
int NullAudioDevice::CreateVoice() {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].used) {
      voices_[i] = Voice{};
      voices_[i].used = true;
      return static_cast<int>(i);
    }
  voices_.push_back(Voice{});
  voices_.back().used = true;
  return static_cast<int>(voices_.size() - 1);
}

void NullAudioDevice::DestroyVoice(int v) {
  if (v >= 0 && static_cast<size_t>(v) < voices_.size()) voices_[static_cast<size_t>(v)] = Voice{};
}

void NullAudioDevice::Play(int v, const AudioClip& clip, const VoiceParams& p, double startAt) {
  if (v < 0 || static_cast<size_t>(v) >= voices_.size()) return;
  Voice& voice = voices_[static_cast<size_t>(v)];
  voice.playing = true;
  voice.paused = false;
  // A start time in the past becomes now.
  voice.startAt = startAt > clock_ ? startAt : clock_;
  // A 2 s clip at pitch 2 lasts 1 s; the 0.01 floor keeps a zero or negative pitch from breaking
  // the division. The length is fixed here, so a later SetParams does not move the end.
  voice.length = clip.length() / (p.pitch > 0.01f ? p.pitch : 0.01f);
  voice.params = p;
  // The oldest half goes at twice the bound: a play costs the same on average, and the last
  // kRecordKept are always there.
  if (played_.size() >= 2 * kRecordKept) played_.erase(played_.begin(), played_.end() - kRecordKept);
  played_.push_back({clip.name, p, voice.startAt, clock_});
}

void NullAudioDevice::Stop(int v) {
  if (v >= 0 && static_cast<size_t>(v) < voices_.size()) voices_[static_cast<size_t>(v)].playing = false;
}

void NullAudioDevice::Pause(int v, bool paused) {
  if (v >= 0 && static_cast<size_t>(v) < voices_.size()) voices_[static_cast<size_t>(v)].paused = paused;
}

void NullAudioDevice::SetParams(int v, const VoiceParams& p) {
  if (v >= 0 && static_cast<size_t>(v) < voices_.size()) voices_[static_cast<size_t>(v)].params = p;
}

VoiceParams NullAudioDevice::ParamsOf(int v) const {
  if (v >= 0 && static_cast<size_t>(v) < voices_.size()) return voices_[static_cast<size_t>(v)].params;
  return {};
}

// Also true for a voice that is paused or scheduled but not yet started.
bool NullAudioDevice::IsPlaying(int v) const {
  if (v < 0 || static_cast<size_t>(v) >= voices_.size()) return false;
  const Voice& voice = voices_[static_cast<size_t>(v)];
  return voice.playing;
}

float NullAudioDevice::PlaybackTime(int v) const {
  if (v < 0 || static_cast<size_t>(v) >= voices_.size()) return 0;
  const Voice& voice = voices_[static_cast<size_t>(v)];
  return voice.playing && clock_ > voice.startAt ? static_cast<float>(clock_ - voice.startAt) : 0;
}

// Loop is read live: clearing it on a voice already past its length ends that voice at the next
// Update.
void NullAudioDevice::Update(float dt) {
  clock_ += dt;
  for (Voice& v : voices_)
    if (v.playing && !v.params.loop && !v.paused && clock_ >= v.startAt + v.length) v.playing = false;
}

}  // namespace engine
