/*
 * An AudioSource plays into a NullAudioDevice, which records plays and their parameters, so the
 * tests can check what would be heard without hearing it. A play on the source shows up in the
 * device's record at once, while the clip's progress is moved on by stepping the engine. The
 * fixture gives each test its own engine, device and source.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

AudioClipPtr Clip(const std::string& name, float seconds) {
  // The samples are all zero; their number sets the length. Half a second gives 22050 samples,
  // which at 44100 Hz on one channel last 0.5 s.
  return std::make_shared<AudioClip>(name, std::vector<int16_t>(static_cast<size_t>(44100 * seconds)), 44100, 1);
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    auto dev = std::make_unique<NullAudioDevice>();
    // Taken before the move, since dev is null afterwards. The engine owns the device, so this
    // pointer holds only as long as the engine keeps it.
    device = dev.get();
    eng.SetAudio(std::move(dev));
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  }
  Engine eng;
  NullAudioDevice* device;
  AudioSource* source;
};

TEST_F(AudioTest, RecordsWhatPlayedWithPitchAndMute) {
  source->clip = Clip("music", 1);
  source->SetPitch(1.25f);
  source->SetMute(true);
  source->Play();
  ASSERT_EQ(device->played().size(), 1u);
  EXPECT_EQ(device->played()[0].clip, "music");
  EXPECT_FLOAT_EQ(device->played()[0].params.pitch, 1.25f);
  EXPECT_TRUE(device->played()[0].params.mute);
  EXPECT_TRUE(source->isPlaying());
  // Unmuting while playing reaches the voice at once.
  source->SetMute(false);
  EXPECT_FALSE(device->ParamsOf(0).mute);
}

TEST_F(AudioTest, ClipEndsAfterItsLengthOverPitchUnlessLooping) {
  source->clip = Clip("click", 0.5f);
  source->SetPitch(2);  // twice as fast: 0.25 s
  source->Play();
  // Twelve steps make 0.2 s, short of the 0.25 s end; the six that follow make 0.3 s, past it.
  for (int i = 0; i < 12; ++i) eng.Step(1.0f / 60);
  EXPECT_TRUE(source->isPlaying());
  for (int i = 0; i < 6; ++i) eng.Step(1.0f / 60);
  EXPECT_FALSE(source->isPlaying());
  source->SetLoop(true);
  source->Play();
  // Two seconds are eight passes of 0.25 s, so a source still playing has wrapped round.
  for (int i = 0; i < 120; ++i) eng.Step(1.0f / 60);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ScheduledStartWaitsForTheAudioClockEvenAtTimeScaleZero) {
  source->clip = Clip("beat", 1);
  Time::SetTimeScale(0);
  double at = AudioSettings::dspTime() + 0.5;
  source->PlayScheduled(at);
  // The play is recorded when it is scheduled, with its start time, not when the sound begins.
  ASSERT_EQ(device->played().size(), 1u);
  EXPECT_DOUBLE_EQ(device->played()[0].startAt, at);
  // Twenty steps reach 0.33 s of the 0.5 s wait. Twenty more reach 0.67 s, about 0.17 s into the
  // clip.
  for (int i = 0; i < 20; ++i) eng.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(source->time(), 0);  // not started yet
  for (int i = 0; i < 20; ++i) eng.Step(1.0f / 60);
  EXPECT_GT(source->time(), 0.1f);  // the audio clock runs on unscaled time
}

TEST_F(AudioTest, OneShotsOverlapOnTheirOwnVoices) {
  auto coin = Clip("coin", 0.2f);
  source->PlayOneShot(coin);
  source->PlayOneShot(coin, 0.5f);
  ASSERT_EQ(device->played().size(), 2u);
  EXPECT_FLOAT_EQ(device->played()[1].params.volume, 0.5f);
  source->clip = Clip("music", 2);
  source->Play();
  EXPECT_EQ(device->played().size(), 3u);
}

// A long headless run plays clips for hours: the record keeps the latest plays, in order, and
// stays bounded.
TEST_F(AudioTest, TheRecordKeepsTheLatestPlaysAndStaysBounded) {
  auto coin = Clip("coin", 0.01f);
  const size_t plays = NullAudioDevice::kRecordKept * 5 + 7;
  // The volume marks the play: it runs from 0.01 to 1.00 and starts over after 100 plays, so an
  // entry lost or out of order shows as a wrong volume.
  for (size_t i = 0; i < plays; ++i) source->PlayOneShot(coin, static_cast<float>(i % 100 + 1) / 100.0f);
  const auto& played = device->played();
  ASSERT_GE(played.size(), NullAudioDevice::kRecordKept);
  EXPECT_LE(played.size(), 2 * NullAudioDevice::kRecordKept);
  // The newest plays are the last entries, oldest first.
  for (size_t k = 0; k < NullAudioDevice::kRecordKept; ++k) {
    // The play number behind the k-th of the last kRecordKept entries: k = 0 is the oldest of
    // them, and the last k gives plays - 1.
    const size_t i = plays - NullAudioDevice::kRecordKept + k;
    EXPECT_FLOAT_EQ(played[played.size() - NullAudioDevice::kRecordKept + k].params.volume,
                    static_cast<float>(i % 100 + 1) / 100.0f)
        << k;
  }
}

}  // namespace
