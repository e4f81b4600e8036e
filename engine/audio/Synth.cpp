/*
 * Builds sounds as float buffers: Render multiplies a wave by an envelope sample by sample, Mix
 * and MixWrapped layer such buffers at time offsets, and ToClip turns the sum into 16-bit samples.
 * The named sounds are recipes over these steps. Their order matters, because LowPass works in
 * place on everything mixed so far and leaves later layers untouched. Levels may pass 1 while
 * mixing, since the limiting comes last, in ToClip.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Fixed-seed xorshift: sound generation must not consume the game's random draws.
class NoiseSource {
 public:
  // A xorshift state that starts non-zero never becomes zero, where it would stick. Dividing by
  // 2^31 gives 0 to 2, and subtracting 1 centres that on zero.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_ = 0x9E3779B9u;
};

// Level at time t of a tone that lasts `seconds`. With attack 0.002, decay 0.02 and sustain 0.8, t
// = 0.012 is halfway through the decay and gives 1 - 0.2 * 0.5 = 0.9.
float EnvelopeAt(const Synth::Envelope& env, float seconds, float t) {
  auto held = [&env](float at) {
    if (env.attack > 0 && at < env.attack) return at / env.attack;
    float d = at - env.attack;
    if (env.decay > 0 && d < env.decay) return 1.0f - (1.0f - env.sustain) * (d / env.decay);
    return env.sustain;
  };
  if (t < seconds) return held(t);
  if (env.release <= 0) return 0.0f;
  // The release falls from the level reached at the end of the tone, even when attack or decay was
  // cut short. Halfway through, r is 0.5 and a quarter of that level is left. Past the end r is
  // negative and its square would rise again, hence the test below.
  float r = 1.0f - (t - seconds) / env.release;
  // A squared fall sounds like a natural ring-out rather than a linear fade.
  return r > 0 ? held(seconds) * r * r : 0.0f;
}

// Expects phase in [0, 1). The caller keeps held and lastPhase between samples; only the noise
// wave uses them.
float WaveAt(Synth::Wave wave, float phase, NoiseSource& noise, float& held, float& lastPhase) {
  switch (wave) {
    case Synth::Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Synth::Wave::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Synth::Wave::Triangle:
      return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Synth::Wave::Saw:
      return 2.0f * phase - 1.0f;
    case Synth::Wave::Noise:
      // Sample and hold at the tone's frequency: high frequencies hiss, low ones rumble.
      if (phase < lastPhase) held = noise.Next();
      // The phase drops only when it wraps into a new cycle, so at 3000 Hz a value is held for 14
      // or 15 samples.
      lastPhase = phase;
      return held;
  }
  return 0.0f;
}

// Shared by Tone and Sweep. The buffer covers the tone and its release: 0.06 s plus 0.03 s gives
// 3969 samples. A negative length counts as zero and leaves just the release.
std::vector<float> Render(float fromHz, float toHz, float seconds, Synth::Wave wave, Synth::Envelope env,
                          float volume) {
  seconds = std::max(0.0f, seconds);
  int n = Synth::SamplesFor(seconds + std::max(0.0f, env.release));
  std::vector<float> out(static_cast<size_t>(n));
  NoiseSource noise;
  float held = noise.Next();
  float lastPhase = 0;
  // The phase is summed step by step instead of being computed from t, so the wave has no jumps
  // while the frequency changes.
  double phase = 0;
  // Gliding by a ratio needs two positive ends; otherwise the tone stays at fromHz. From 300 to
  // 1000 Hz the halfway point is 300 * sqrt(3.33), about 548 Hz.
  const float glide = (fromHz > 0 && toHz > 0) ? toHz / fromHz : 1.0f;
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / Synth::kSampleRate;
    // Progress stops at 1, so the release rings on at toHz.
    float progress = seconds > 0 ? std::min(1.0f, t / seconds) : 1.0f;
    float hz = glide == 1.0f ? fromHz : fromHz * std::pow(glide, progress);
    out[static_cast<size_t>(i)] =
        volume * EnvelopeAt(env, seconds, t) * WaveAt(wave, static_cast<float>(phase), noise, held, lastPhase);
    phase += static_cast<double>(hz) / Synth::kSampleRate;
    phase -= std::floor(phase);
  }
  return out;
}

// A bell-like strike: inharmonic partials that die away at different rates.
std::vector<float> Bell(float hz, float seconds, float volume) {
  // The tone itself is 1 ms long and its attack is over by then, so nearly all that is heard is
  // the release from full level. The two higher partials get a half and a quarter of that release.
  std::vector<float> out = Synth::Tone(hz, 0.001f, Synth::Wave::Sine, {0.001f, 0, 1, seconds}, volume);
  Synth::Mix(out, Synth::Tone(hz * 2.76f, 0.001f, Synth::Wave::Sine, {0.001f, 0, 1, seconds * 0.5f}, volume * 0.4f), 0);
  Synth::Mix(out, Synth::Tone(hz * 5.4f, 0.001f, Synth::Wave::Sine, {0.001f, 0, 1, seconds * 0.25f}, volume * 0.2f), 0);
  return out;
}

// Noise with the low end taken out, for hats and clicks.
std::vector<float> Hiss(float seconds, Synth::Envelope env, float volume, float highPassHz) {
  std::vector<float> n = Synth::Tone(static_cast<float>(Synth::kSampleRate), seconds, Synth::Wave::Noise, env, volume);
  // LowPass overwrites its input, so it runs on a copy; subtracting the copy leaves what the
  // filter took out.
  std::vector<float> low = n;
  Synth::LowPass(low, highPassHz);
  for (size_t i = 0; i < n.size(); ++i) n[i] -= low[i];
  return n;
}

// Scales up as well as down until the loudest sample is at `peak`. A silent buffer is left alone,
// as there is nothing to divide by.
void Normalize(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m <= 0) return;
  for (float& v : s) v *= peak / m;
}

}  // namespace

int Synth::SamplesFor(double seconds) { return seconds > 0 ? static_cast<int>(std::lround(seconds * kSampleRate)) : 0; }

// Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
float Synth::NoteHz(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

std::vector<float> Synth::Tone(float frequency, float seconds, Wave wave, Envelope env, float volume) {
  return Render(frequency, frequency, seconds, wave, env, volume);
}

std::vector<float> Synth::Sweep(float fromHz, float toHz, float seconds, Wave wave, Envelope env, float volume) {
  return Render(fromHz, toHz, seconds, wave, env, volume);
}

// A negative time counts as 0, and any gap before the part is filled with silence.
void Synth::Mix(std::vector<float>& into, const std::vector<float>& part, float atSeconds, float gain) {
  size_t at = static_cast<size_t>(SamplesFor(atSeconds));
  if (into.size() < at + part.size()) into.resize(at + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) into[at + i] += gain * part[i];
}

// The length of `into` is fixed here: with 100 samples, a 20-sample part placed at 90 fills 90 to
// 99 and then 0 to 9. An empty target returns early because the modulo would divide by zero.
void Synth::MixWrapped(std::vector<float>& into, const std::vector<float>& part, double atSeconds, float gain) {
  if (into.empty()) return;
  size_t at = static_cast<size_t>(SamplesFor(atSeconds)) % into.size();
  for (size_t i = 0; i < part.size(); ++i) into[(at + i) % into.size()] += gain * part[i];
}

// Each output moves a fraction `a` of the way to the input; a cutoff of 6000 Hz gives a of about
// 0.46. Zero or a negative cutoff means no filtering.
void Synth::LowPass(std::vector<float>& samples, float cutoffHz) {
  if (cutoffHz <= 0) return;
  float dt = 1.0f / kSampleRate;
  float rc = 1.0f / (kTwoPi * cutoffHz);
  float a = dt / (rc + dt);
  float y = 0;
  for (float& s : samples) {
    y += a * (s - y);
    s = y;
  }
}

AudioClipPtr Synth::ToClip(std::string name, const std::vector<float>& samples) {
  // Levels up to the knee pass unchanged. A level of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95,
  // and no input gets past 1, so the product with 32767 fits 16 bits.
  constexpr float kKnee = 0.8f;
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    float v = samples[i];
    float a = std::fabs(v);
    // Above the knee the level bends smoothly towards full scale instead of clipping.
    if (a > kKnee) a = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    pcm[i] = static_cast<int16_t>(std::lround(std::copysign(a, v) * 32767.0f));
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(pcm), kSampleRate, 1);
}

AudioClipPtr Synth::Click() {
  std::vector<float> s = Hiss(0.003f, {0.0005f, 0.003f, 0, 0.008f}, 0.6f, 1500);
  // The tone ends 3 ms into a 10 ms decay, so its release starts from level 0.7.
  Mix(s, Tone(1800, 0.004f, Wave::Sine, {0.001f, 0.01f, 0, 0.015f}, 0.5f), 0);
  return ToClip("click", s);
}

AudioClipPtr Synth::Tick() {
  std::vector<float> s = Tone(2400, 0.005f, Wave::Square, {0.0005f, 0.005f, 0, 0.006f}, 0.25f);
  LowPass(s, 5000);
  return ToClip("tick", s);
}

AudioClipPtr Synth::Pop() {
  return ToClip("pop", Sweep(300, 1000, 0.06f, Wave::Sine, {0.002f, 0.05f, 0.2f, 0.03f}, 0.8f));
}

AudioClipPtr Synth::Coin() {
  std::vector<float> s = Tone(NoteHz(83), 0.07f, Wave::Square, {0.002f, 0.02f, 0.8f, 0.005f}, 0.35f);
  // The second note enters as the first begins its 5 ms release, so the two overlap briefly. The
  // filter then softens both square waves together.
  Mix(s, Tone(NoteHz(88), 0.05f, Wave::Square, {0.002f, 0.3f, 0.0f, 0.25f}, 0.35f), 0.07f);
  LowPass(s, 6000);
  return ToClip("coin", s);
}

AudioClipPtr Synth::CashRegister() {
  // The drawer's rattle, then the two strikes of the bell.
  std::vector<float> s = Tone(3000, 0.05f, Wave::Noise, {0.002f, 0.05f, 0, 0.02f}, 0.35f);
  // Filtered before the bell is mixed in, so only the rattle is dulled.
  LowPass(s, 4000);
  Mix(s, Bell(NoteHz(91), 0.35f, 0.35f), 0.06f);
  Mix(s, Bell(NoteHz(96), 0.6f, 0.4f), 0.14f);
  return ToClip("cash_register", s);
}

AudioClipPtr Synth::Whoosh() {
  constexpr float kSeconds = 0.45f;
  std::vector<float> s = Tone(static_cast<float>(kSampleRate), 0.2f, Wave::Noise, {0.2f, 0.2f, 0, 0.05f}, 0.9f);
  // The filter opens and closes with the swell, as air rushing past would.
  float y = 0;
  // Written out here because LowPass has one fixed cutoff, while this one changes with each
  // sample; y carries the filter state across.
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate / kSeconds;
    float cutoff = 300.0f + 2700.0f * std::sin(std::numbers::pi_v<float> * std::min(1.0f, t));
    float rc = 1.0f / (kTwoPi * cutoff);
    float a = (1.0f / kSampleRate) / (rc + 1.0f / kSampleRate);
    y += a * (s[i] - y);
    s[i] = y;
  }
  Normalize(s, 0.6f);
  return ToClip("whoosh", s);
}

AudioClipPtr Synth::Success() {
  std::vector<float> s;
  // A rising C major arpeggio, one note every 0.09 s, with the last one held longer. A quieter
  // sine an octave below doubles each note.
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    float len = i == 3 ? 0.3f : 0.08f;
    Mix(s, Tone(NoteHz(notes[i]), len, Wave::Triangle, {0.004f, 0.06f, 0.6f, 0.2f}, 0.35f), 0.09f * i);
    Mix(s, Tone(NoteHz(notes[i] - 12), len, Wave::Sine, {0.004f, 0.06f, 0.6f, 0.2f}, 0.2f), 0.09f * i);
  }
  return ToClip("success", s);
}

AudioClipPtr Synth::Fail() {
  std::vector<float> s = Tone(NoteHz(67), 0.14f, Wave::Square, {0.005f, 0.05f, 0.7f, 0.03f}, 0.3f);
  // The first note is over at 0.14 + 0.03 = 0.17 s, so 10 ms of silence separate it from the
  // falling one.
  Mix(s, Sweep(NoteHz(66), NoteHz(62), 0.4f, Wave::Square, {0.005f, 0.1f, 0.6f, 0.12f}, 0.3f), 0.18f);
  LowPass(s, 1800);
  return ToClip("fail", s);
}

AudioClipPtr Synth::MusicLoop(float bpm, int bars) {
  bpm = std::clamp(bpm, 30.0f, 300.0f);
  bars = std::max(1, bars);
  const double beat = 60.0 / bpm;
  const double eighth = beat / 2;
  // Sized before anything is mixed, because MixWrapped wraps at this length. At 120 bpm and 4 bars
  // that is 8 s, or 352800 samples.
  std::vector<float> s(static_cast<size_t>(SamplesFor(beat * 4 * bars)), 0.0f);

  // C, G, Am, F: roots for the bass, triads (close voicings around middle C) for the chords.
  struct Chord {
    int root;
    int notes[3];
  };
  const Chord progression[] = {{36, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}};
  // The hat and the kick are the same at each hit, so they are rendered once and only their gain
  // is set when mixed.
  const std::vector<float> hat = Hiss(0.01f, {0.001f, 0.02f, 0.0f, 0.02f}, 0.5f, 7000);
  const std::vector<float> kick = Sweep(140, 45, 0.12f, Wave::Sine, {0.002f, 0.1f, 0.3f, 0.06f}, 0.9f);

  for (int bar = 0; bar < bars; ++bar) {
    const Chord& c = progression[bar % 4];
    double barStart = bar * beat * 4;
    // Each chord stops 0.1 s before the bar ends but rings for 0.25 s, so it overlaps the next bar
    // by 0.15 s; the last bar's tail wraps to the start.
    for (int n : c.notes)
      MixWrapped(s,
                 Tone(NoteHz(n), static_cast<float>(beat * 4 - 0.1), Wave::Triangle, {0.08f, 0.3f, 0.6f, 0.25f}, 0.07f),
                 barStart);
    for (int e = 0; e < 8; ++e) {
      double at = barStart + e * eighth;
      // Bass in eighths: root, with the octave on the last offbeat of each half bar.
      int note = c.root + ((e % 4) == 3 ? 12 : 0);
      std::vector<float> bass =
          Tone(NoteHz(note), static_cast<float>(eighth * 0.55), Wave::Saw, {0.004f, 0.08f, 0.5f, 0.04f}, 0.22f);
      // The bass is filtered on its own, which leaves the chords and the hat bright.
      LowPass(bass, 900);
      MixWrapped(s, bass, at);
      // Even eighths fall on the beats and get the kick, odd ones get the hat and the plucks.
      if (e % 2 == 0) {
        MixWrapped(s, kick, at, 0.5f);
      } else {
        MixWrapped(s, hat, at, 0.6f);
        // Offbeat chord plucks give the loop its bounce.
        for (int n : c.notes)
          MixWrapped(s, Tone(NoteHz(n + 12), 0.02f, Wave::Sine, {0.003f, 0.12f, 0, 0.08f}, 0.06f), at);
      }
    }
  }
  // Done once the whole loop is summed. The peak of 0.8 equals ToClip's knee, so the mix passes
  // through it practically unbent.
  Normalize(s, 0.8f);
  return ToClip("music_loop", s);
}

}  // namespace engine
