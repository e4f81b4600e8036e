/*
 * Checks the synthesizer by measuring the samples it returns. Finished clips are judged by length,
 * peak, loudness and the size of the steps at their ends, while raw float buffers from the
 * lower-level calls are judged by counting sign changes, which gives pitch, and by peaks within
 * time windows, which give the envelope. Parameterized cases run the same checks over several
 * tempos and over the one-shot effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/audio/Synth.h"
#include "engine/core/Random.h"
#include "engine/core/RandomSource.h"

namespace engine {
namespace {

// Works in int because the magnitude of -32768 is 32768, which int16_t cannot hold.
int Peak(const AudioClip& c) {
  int m = 0;
  for (int16_t s : c.samples) m = std::max(m, std::abs(static_cast<int>(s)));
  return m;
}

// Counts sign changes between neighbours in [from, to), with zero taken as positive, so a sample
// landing exactly on zero is not counted twice. The caller must keep to within the buffer.
int ZeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
  return n;
}

struct LoopCase {
  float bpm;
  int bars;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.bars << " bars at " << c.bpm << " bpm"; }

class MusicLoopLength : public ::testing::TestWithParam<LoopCase> {};

TEST_P(MusicLoopLength, IsExactlyTheBeatsOfItsBars) {
  const LoopCase c = GetParam();
  AudioClipPtr clip = Synth::MusicLoop(c.bpm, c.bars);
  ASSERT_EQ(clip->sampleRate, 44100);
  ASSERT_EQ(clip->channels, 1);
  // Four beats to a bar: 4 bars at 127 bpm are 16 * 60 / 127 * 44100, about 333354.33 samples. The
  // exact length is seldom whole, so one sample of rounding is allowed.
  double expected = c.bars * 4 * 60.0 / c.bpm * 44100.0;
  EXPECT_LE(std::fabs(static_cast<double>(clip->samples.size()) - expected), 1.0)
      << c.bars << " bars at " << c.bpm << " bpm";
}

INSTANTIATE_TEST_SUITE_P(Tempos, MusicLoopLength,
                         ::testing::Values(LoopCase{127, 4}, LoopCase{127, 1}, LoopCase{127, 8}, LoopCase{127, 3},
                                           LoopCase{100, 2}, LoopCase{140, 4}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // tempo is cut to a whole number; two tempos differing only in the
                           // fraction would clash if their bars matched.
                           return "bpm" + std::to_string(static_cast<int>(info.param.bpm)) + "_bars" +
                                  std::to_string(info.param.bars);
                         });

TEST(MusicLoop, DefaultIsFourBarsAt127Bpm) {
  AudioClipPtr clip = Synth::MusicLoop();
  EXPECT_NEAR(static_cast<double>(clip->samples.size()), 16 * 60.0 / 127 * 44100, 1.0);
}

TEST(MusicLoop, WrapsWithoutAJump) {
  // Tails are mixed back into the start, so the seam is no steeper than the music itself.
  AudioClipPtr clip = Synth::MusicLoop(127, 2);
  const auto& s = clip->samples;
  int steepest = 0;
  // The largest step between neighbours inside the loop is the yardstick for the step from the
  // last sample back to the first.
  for (size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
  EXPECT_LE(std::abs(s.front() - s.back()), steepest);
}

TEST(MusicLoop, IsAudibleAndUnclipped) {
  AudioClipPtr clip = Synth::MusicLoop();
  int peak = Peak(*clip);
  EXPECT_GT(peak, 16000);
  EXPECT_LT(peak, 32767);
  // Energy in every beat: the loop has no dead stretch.
  const size_t beat = static_cast<size_t>(60.0 / 127 * 44100);
  // A beat is cut from about 20834.6 to 20834 samples, so the windows drift some 10 samples early
  // over 16 beats, too little to matter. The condition skips a partial window at the end.
  for (size_t b = 0; b + beat <= clip->samples.size(); b += beat) {
    double sum = 0;
    // Summed as double, since the squares of a whole beat would overflow an int.
    for (size_t i = b; i < b + beat; ++i) sum += static_cast<double>(clip->samples[i]) * clip->samples[i];
    EXPECT_GT(std::sqrt(sum / static_cast<double>(beat)), 1000.0) << "beat starting at sample " << b;
  }
}

struct EffectCase {
  // Serves both as the name the clip must carry and as the test's suffix, so it has to be unique
  // and a valid test name.
  const char* name;
  std::function<AudioClipPtr()> make;
  float maxSeconds;
};

void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

class Effect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(Effect, IsShortAudibleAndClickFree) {
  const EffectCase& c = GetParam();
  AudioClipPtr clip = c.make();
  ASSERT_FALSE(clip->samples.empty());
  EXPECT_EQ(clip->name, c.name);
  EXPECT_EQ(clip->sampleRate, 44100);
  EXPECT_EQ(clip->channels, 1);
  EXPECT_LE(clip->length(), c.maxSeconds);
  int peak = Peak(*clip);
  EXPECT_GT(peak, 4000) << "too quiet to hear";
  EXPECT_LT(peak, 32767) << "clipped";
  // Starting or stopping away from zero is heard as a click.
  EXPECT_LT(std::abs(clip->samples.front()), 800);
  EXPECT_LT(std::abs(clip->samples.back()), 800);
}

// Builds the clip twice in one process, so noise that carried on from one call to the next would
// show up as different samples.
TEST_P(Effect, IsTheSameEveryTime) { EXPECT_EQ(GetParam().make()->samples, GetParam().make()->samples); }

INSTANTIATE_TEST_SUITE_P(
    Clips, Effect,
    ::testing::Values(EffectCase{"click", Synth::Click, 0.1f}, EffectCase{"tick", Synth::Tick, 0.05f},
                      EffectCase{"pop", Synth::Pop, 0.2f}, EffectCase{"coin", Synth::Coin, 0.8f},
                      EffectCase{"cash_register", Synth::CashRegister, 1.5f}, EffectCase{"whoosh", Synth::Whoosh, 0.6f},
                      EffectCase{"success", Synth::Success, 1.0f}, EffectCase{"fail", Synth::Fail, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Synth, LeavesTheGameRandomSourceAlone) {
  // Both sources start from the same seed, and only one is installed while the clips are made. If
  // the synthesizer drew from it, its next value would no longer match the untouched one.
  RandomSource used(42), reference(42);
  RandomSource* previous = Random::SetCurrent(&used);
  Synth::Whoosh();
  Synth::CashRegister();
  Synth::MusicLoop(127, 1);
  // Restored before the local source goes out of scope, so later tests are not left with a
  // dangling pointer.
  Random::SetCurrent(previous);
  EXPECT_EQ(used.Value(), reference.Value());
}

TEST(Synth, ToneHasItsPitch) {
  // The envelope holds full level throughout and has no release, so one second gives exactly 44100
  // samples.
  std::vector<float> s = Synth::Tone(440, 1.0f, Synth::Wave::Sine, {0, 0, 1, 0});
  ASSERT_EQ(s.size(), 44100u);
  // 440 cycles cross zero twice each.
  EXPECT_NEAR(ZeroCrossings(s, 0, s.size()), 880, 2);
  s = Synth::Tone(220, 1.0f, Synth::Wave::Square, {0, 0, 1, 0});
  EXPECT_NEAR(ZeroCrossings(s, 0, s.size()), 440, 2);
}

TEST(Synth, SweepRisesFromItsStartToItsEnd) {
  std::vector<float> s = Synth::Sweep(200, 800, 1.0f, Synth::Wave::Sine, {0, 0, 1, 0});
  size_t tenth = s.size() / 10;
  int first = ZeroCrossings(s, 0, tenth);
  int last = ZeroCrossings(s, s.size() - tenth, s.size());
  EXPECT_NEAR(first, 2 * 200 * 0.1 * 1.07, 3);  // about 214 Hz over the first tenth
  // The bounds also pin the shape of the sweep. Rising by equal ratios, the last tenth averages
  // about 746 Hz and 149 crossings; a straight-line rise would average 770 Hz and 154 crossings,
  // outside the tolerance.
  EXPECT_NEAR(last, 2 * 800 * 0.1 * 0.93, 3);   // about 746 Hz over the last tenth
}

TEST(Synth, EnvelopeRingsForTheReleaseAndEndsSilent) {
  std::vector<float> s = Synth::Tone(440, 0.1f, Synth::Wave::Sine, {0.01f, 0.02f, 0.5f, 0.2f});
  // The release is added after the note: 0.1 s held plus 0.2 s ringing.
  EXPECT_EQ(s.size(), static_cast<size_t>(Synth::SamplesFor(0.3)));
  EXPECT_EQ(s.front(), 0.0f);
  float sustainPeak = 0, tailPeak = 0;
  for (size_t i = Synth::SamplesFor(0.05); i < static_cast<size_t>(Synth::SamplesFor(0.1)); ++i)
    sustainPeak = std::max(sustainPeak, std::fabs(s[i]));
  // A straight-line release from 0.5 would still be at 0.05 here, 0.02 s before the end, so the
  // limit requires a faster fall.
  for (size_t i = Synth::SamplesFor(0.28); i < s.size(); ++i) tailPeak = std::max(tailPeak, std::fabs(s[i]));
  EXPECT_NEAR(sustainPeak, 0.5f, 0.01f);
  EXPECT_LT(tailPeak, 0.01f);
}

TEST(Synth, MixWrappedFoldsTheOverhangToTheStart) {
  std::vector<float> loop(10, 0.0f);
  // The start time is given in seconds and equals sample 8, so the four ones land on 8, 9, 0 and
  // 1.
  Synth::MixWrapped(loop, std::vector<float>(4, 1.0f), 8.0 / Synth::kSampleRate);
  EXPECT_EQ(loop, (std::vector<float>{1, 1, 0, 0, 0, 0, 0, 0, 1, 1}));
}

TEST(Synth, ToClipLimitsSoftlyInsteadOfWrapping) {
  AudioClipPtr c = Synth::ToClip("t", {0.5f, -0.5f, 2.0f, -2.0f, 1.0f});
  // 0.5 * 32767 is 16383.5, so this expects rounding, not truncation.
  EXPECT_EQ(c->samples[0], 16384);
  EXPECT_EQ(c->samples[1], -16384);
  EXPECT_GT(c->samples[2], static_cast<int16_t>(0.95f * 32767));
  EXPECT_LE(c->samples[2], 32767);
  EXPECT_EQ(c->samples[3], -c->samples[2]);
  // A hard clamp would turn 1.0 and 2.0 into the same value; the limiter has to keep louder input
  // louder.
  EXPECT_LT(c->samples[4], c->samples[2]);
  EXPECT_GT(c->samples[4], static_cast<int16_t>(0.8f * 32767));
}

}  // namespace
}  // namespace engine
