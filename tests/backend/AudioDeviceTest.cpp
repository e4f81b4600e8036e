#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/OpenAlAudioDevice.h"

namespace engine {
namespace {

// OpenAL Soft picks its backends once per process, at the first call. Its "null" backend mixes in
// real time to nowhere, so the device's behaviour can be checked on machines without a sound card.
const bool kNullBackend = [] {
  setenv("ALSOFT_DRIVERS", "null", 0);
  return true;
}();

void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

AudioClip SilentClip(const std::string& name, float seconds) {
  return AudioClip(name, std::vector<int16_t>(static_cast<size_t>(seconds * 44100), 0));
}

class OpenAlDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kNullBackend);
    std::string error;
    device = OpenAlAudioDevice::Open("", error);
    if (!device) GTEST_SKIP() << "OpenAL has no output here: " << error;
  }
  std::unique_ptr<OpenAlAudioDevice> device;
};

TEST(OpenAlDeviceOpen, UnknownDeviceFailsCleanlyWithAReason) {
  std::string error;
  std::unique_ptr<OpenAlAudioDevice> d = OpenAlAudioDevice::Open("no-such-sound-card-42", error);
  EXPECT_EQ(d, nullptr);
  EXPECT_NE(error.find("no-such-sound-card-42"), std::string::npos) << error;
}

TEST_F(OpenAlDevice, PlaysAClipToItsEnd) {
  AudioClip clip = SilentClip("short", 0.05f);
  int v = device->CreateVoice();
  device->Play(v, clip, {}, 0);
  EXPECT_TRUE(device->IsPlaying(v));
  EXPECT_NE(clip.deviceBuffer, 0u);
  Wait(0.4);
  device->Update(0.4f);
  EXPECT_FALSE(device->IsPlaying(v));
}

TEST_F(OpenAlDevice, LoopingVoiceKeepsPlayingUntilStopped) {
  AudioClip clip = SilentClip("loop", 0.05f);
  int v = device->CreateVoice();
  VoiceParams p;
  p.loop = true;
  device->Play(v, clip, p, 0);
  Wait(0.3);
  EXPECT_TRUE(device->IsPlaying(v));
  device->Stop(v);
  EXPECT_FALSE(device->IsPlaying(v));
}

TEST_F(OpenAlDevice, ScheduledVoiceWaitsForItsTimeOnTheAudioClock) {
  AudioClip clip = SilentClip("music", 2.0f);
  int v = device->CreateVoice();
  double start = device->DspTime() + 0.2;
  device->Play(v, clip, {}, start);
  device->Update(0);
  // Waiting counts as playing, but nothing has been heard yet.
  EXPECT_TRUE(device->IsPlaying(v));
  EXPECT_EQ(device->PlaybackTime(v), 0.0f);
  Wait(0.3);
  device->Update(0.3f);
  double late = device->DspTime() - start;
  // The start skips what it missed, so the clip runs as if it had started on time.
  EXPECT_NEAR(device->PlaybackTime(v), late, 0.06);
  EXPECT_GT(device->PlaybackTime(v), 0.05f);
}

TEST_F(OpenAlDevice, PausedVoiceHoldsItsPlace) {
  AudioClip clip = SilentClip("long", 3.0f);
  int v = device->CreateVoice();
  device->Play(v, clip, {}, 0);
  Wait(0.15);
  device->Pause(v, true);
  float at = device->PlaybackTime(v);
  Wait(0.2);
  EXPECT_EQ(device->PlaybackTime(v), at);
  EXPECT_TRUE(device->IsPlaying(v));
  device->Pause(v, false);
  Wait(0.15);
  EXPECT_GT(device->PlaybackTime(v), at);
}

TEST_F(OpenAlDevice, ClipIsUploadedOncePerDevice) {
  AudioClip clip = SilentClip("shared", 0.1f);
  int a = device->CreateVoice();
  int b = device->CreateVoice();
  device->Play(a, clip, {}, 0);
  uint32_t buffer = clip.deviceBuffer;
  device->Play(b, clip, {}, 0);
  EXPECT_EQ(clip.deviceBuffer, buffer);
  EXPECT_NE(a, b);
}

TEST_F(OpenAlDevice, BufferOfAnEarlierDeviceIsNotTrusted) {
  AudioClip first = SilentClip("first", 1.0f);
  device->Play(device->CreateVoice(), first, {}, 0);
  device.reset();
  // A new device may hand out the same buffer numbers for other sounds; the clip must be uploaded
  // again rather than play whatever now sits under its old number.
  std::string error;
  device = OpenAlAudioDevice::Open("", error);
  ASSERT_NE(device, nullptr) << error;
  AudioClip other = SilentClip("other", 0.5f);
  device->Play(device->CreateVoice(), other, {}, 0);
  int v = device->CreateVoice();
  device->Play(v, first, {}, 0);
  EXPECT_NE(first.deviceBuffer, other.deviceBuffer);
  EXPECT_TRUE(device->IsPlaying(v));
}

TEST_F(OpenAlDevice, DestroyedVoiceIsSilencedAndItsSlotReused) {
  AudioClip clip = SilentClip("x", 1.0f);
  int v = device->CreateVoice();
  device->Play(v, clip, {}, 0);
  device->DestroyVoice(v);
  EXPECT_FALSE(device->IsPlaying(v));
  int again = device->CreateVoice();
  EXPECT_EQ(again, v);
  EXPECT_FALSE(device->IsPlaying(again));
}

TEST_F(OpenAlDevice, AudioClockFollowsRealTime) {
  double t0 = device->DspTime();
  Wait(0.1);
  double t1 = device->DspTime();
  EXPECT_GE(t1 - t0, 0.1);
  EXPECT_LT(t1 - t0, 1.0);
}

TEST_F(OpenAlDevice, UnknownVoicesAreIgnored) {
  AudioClip clip = SilentClip("x", 0.1f);
  device->Play(7, clip, {}, 0);
  device->Stop(-1);
  device->SetParams(99, {});
  EXPECT_FALSE(device->IsPlaying(7));
  EXPECT_EQ(device->PlaybackTime(7), 0.0f);
}

}  // namespace
}  // namespace engine
