#pragma once
// Sound effects and music made in code: 44.1 kHz mono 16-bit clips built from enveloped tones
// and noise. Every clip is deterministic (the noise has its own fixed generator and never draws
// from the game's random source), so two calls give the same samples.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  enum class Wave { Sine, Square, Triangle, Saw, Noise };

  // Attack, decay and release in seconds; sustain is a level in [0, 1]. The release starts at the
  // end of the tone's length, so a tone rings for `seconds + release`.
  struct Envelope {
    constexpr Envelope(float a = 0.005f, float d = 0.05f, float s = 0.7f, float r = 0.05f)
        : attack(a), decay(d), sustain(s), release(r) {}
    float attack, decay, sustain, release;
  };

  // Short interface sounds.
  static AudioClipPtr Click();
  static AudioClipPtr Tick();
  static AudioClipPtr Pop();
  static AudioClipPtr Coin();
  static AudioClipPtr CashRegister();
  static AudioClipPtr Whoosh();
  static AudioClipPtr Success();
  static AudioClipPtr Fail();

  // A loop of bass, chords and hi-hat, `bars` bars of four beats: exactly bars * 4 beats long
  // (to the nearest sample), with note tails wrapped to the start so it repeats seamlessly.
  static AudioClipPtr MusicLoop(float bpm = 127, int bars = 4);

  // Building blocks: float samples in [-1, 1] at kSampleRate.
  static std::vector<float> Tone(float frequency, float seconds, Wave wave = Wave::Sine, Envelope env = {},
                                 float volume = 1);
  // A tone whose frequency glides exponentially from `fromHz` to `toHz` over its length.
  static std::vector<float> Sweep(float fromHz, float toHz, float seconds, Wave wave = Wave::Sine, Envelope env = {},
                                  float volume = 1);
  // Adds `part` into `into` starting at `atSeconds`, growing `into` as needed.
  static void Mix(std::vector<float>& into, const std::vector<float>& part, float atSeconds, float gain = 1);
  // Like Mix, but samples past the end of `into` wrap around to its start (for loops).
  static void MixWrapped(std::vector<float>& into, const std::vector<float>& part, double atSeconds, float gain = 1);
  // A one-pole low-pass filter over the samples, cutoff in Hz.
  static void LowPass(std::vector<float>& samples, float cutoffHz);
  // Converts to a clip; samples beyond [-1, 1] are softly limited instead of wrapping.
  static AudioClipPtr ToClip(std::string name, const std::vector<float>& samples);

  static int SamplesFor(double seconds);
  // Frequency of a MIDI note number (69 = A4 = 440 Hz).
  static float NoteHz(int midiNote);
};

}  // namespace engine
