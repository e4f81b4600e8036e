/*
 * Drives one device voice for the assigned clip and takes a separate voice for each one-shot. The
 * main voice is created at the first play; setters store into params_ and reach the device only
 * once that voice exists, so earlier settings go along with the next Play. Stop, Pause and the
 * queries act on the main voice alone and do nothing, or report false or zero, before it exists.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Context.h"

namespace engine {

AudioSource::~AudioSource() {
  if (voice_ < 0) return;
  if (AudioDevice* device = context().Find<AudioDevice>()) device->DestroyVoice(voice_);
}

int AudioSource::Voice() {
  if (voice_ < 0) voice_ = context().Get<AudioDevice>().CreateVoice();
  return voice_;
}

void AudioSource::SetVolume(float v) {
  // Out-of-range volumes are pulled into [0, 1], so 1.5 is stored as 1.
  params_.volume = v < 0 ? 0 : (v > 1 ? 1 : v);
  if (voice_ >= 0) context().Get<AudioDevice>().SetParams(voice_, params_);
}
void AudioSource::SetPitch(float p) {
  params_.pitch = p;
  if (voice_ >= 0) context().Get<AudioDevice>().SetParams(voice_, params_);
}
void AudioSource::SetMute(bool m) {
  params_.mute = m;
  if (voice_ >= 0) context().Get<AudioDevice>().SetParams(voice_, params_);
}
void AudioSource::SetLoop(bool l) {
  params_.loop = l;
  if (voice_ >= 0) context().Get<AudioDevice>().SetParams(voice_, params_);
}

// Time 0 is never later than the audio clock, which the device takes as "now".
void AudioSource::Play() { PlayScheduled(0); }

void AudioSource::PlayScheduled(double dspTime) {
  if (!clip) return;
  context().Get<AudioDevice>().Play(Voice(), *clip, params_, dspTime);
}

void AudioSource::PlayOneShot(const AudioClipPtr& c, float volumeScale) {
  if (!c) return;
  auto& dev = context().Get<AudioDevice>();
  // One-shots overlap: each takes a fresh voice that the device frees when it ends.
  int v = dev.CreateVoice();
  // A copy, so later setter calls leave a ringing one-shot alone. Volume 0.5 with scale 0.5 plays
  // at 0.25, and looping is turned off because a looping voice would never be reclaimed.
  VoiceParams p = params_;
  p.volume *= volumeScale;
  p.loop = false;
  dev.Play(v, *c, p, 0);
  oneShots_.push_back(v);
  // Reclaim finished one-shot voices.
  std::erase_if(oneShots_, [&dev](int id) {
    if (dev.IsPlaying(id)) return false;
    dev.DestroyVoice(id);
    return true;
  });
}

void AudioSource::Stop() {
  if (voice_ >= 0) context().Get<AudioDevice>().Stop(voice_);
}
void AudioSource::Pause() {
  if (voice_ >= 0) context().Get<AudioDevice>().Pause(voice_, true);
}
void AudioSource::UnPause() {
  if (voice_ >= 0) context().Get<AudioDevice>().Pause(voice_, false);
}
bool AudioSource::isPlaying() const { return voice_ >= 0 && context().Get<AudioDevice>().IsPlaying(voice_); }
float AudioSource::time() const { return voice_ >= 0 ? context().Get<AudioDevice>().PlaybackTime(voice_) : 0; }

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

double AudioSettings::dspTime() { return Context::Current().Get<AudioDevice>().DspTime(); }

}  // namespace engine
